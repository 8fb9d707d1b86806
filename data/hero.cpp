/*
 * Carries out the rules on a hero record. An equipped slot holds an inventory position, the
 * position holds an item id, and GetItem turns the id into the stat words that the bonus methods
 * add to the creature part. Bonuses are kept inside the stats, so each one put on has to come off
 * once with the same id; the Equip methods do this pairing, while ResetEquipment leaves the stats
 * alone.
 */
#include "data/hero.h"

#include "data/item_table.h"

#include <cstdint>

namespace {

std::int16_t Wrap(int v) {
    return std::int16_t(v);
}

bool IsPosition(int p) {
    return p >= 0 && p < kInventorySize;
}

} // namespace

HERO::HERO() {
    ResetEquipped();
    ResetNothingItems();
}

void HERO::ResetEquipped() {
    for (int k = 0; k < kSlotCount; ++k)
        equipped[k] = kNothingPosition[k];
}

// Position and id differ for 2 and 3: position 2 holds item 3 and position 3 holds item 2. The
// pack from position 5 up is not touched.
void HERO::ResetNothingItems() {
    for (int p = 0; p < kFirstPackPosition; ++p)
        inventory[p] = kNothingItemAt[p];
}

void HERO::ResetEquipment() {
    ResetEquipped();
    ResetNothingItems();
}

void HERO::Init(std::int16_t dp, std::int16_t apMod, std::int16_t range, std::int16_t resist,
                std::int16_t hitMod, std::int16_t endurance, std::int16_t dexterity,
                std::int16_t intelligence, std::int16_t strength, std::int16_t agility,
                std::int16_t mana, std::int16_t picture) {
    SetAbilities(dp, apMod, range, resist, hitMod);
    SetBaseStats(endurance, dexterity, intelligence, strength, agility, mana, picture);
    SetGender(kGenderNone);
    ResetEquipment();
}

void HERO::SetAbilities(std::int16_t dp, std::int16_t apMod, std::int16_t range,
                        std::int16_t resist, std::int16_t hitMod) {
    creature.SetDP(dp);
    creature.SetAPMod(apMod);
    creature.SetRange(range);
    creature.SetResist(resist);
    creature.SetHitMod(hitMod);
}

void HERO::SetBaseStats(std::int16_t endurance, std::int16_t dexterity, std::int16_t intelligence,
                        std::int16_t strength, std::int16_t agility, std::int16_t mana,
                        std::int16_t picture) {
    SetEndurance(endurance);
    SetDexterity(dexterity);
    SetIntelligence(intelligence);
    SetStrength(strength);
    SetAgility(agility);
    SetMana(mana);
    SetPicture(picture);
}

void HERO::ResetForBattle() {
    RefillHP();
    RefillMP();
    // RefillHP does not touch alive, so a fallen hero needs it set here.
    alive = 1;
    creature.ClearActed();
}

std::uint16_t HERO::GetInventoryItem(int i) const {
    return IsPosition(i) ? inventory[i] : 0;
}

std::uint16_t HERO::GetEquippedItem(int k) const {
    if (k < 0 || k >= kSlotCount) return 0;
    int p = equipped[k];
    // A shield slot with a stored position of 40 falls back to position 3 and reads the item
    // there, normally id 2.
    if (!IsPosition(p)) p = kNothingPosition[k];
    return inventory[p];
}

void HERO::AddEndurance(std::int16_t n) {
    SetEndurance(Wrap(creature.GetEndurance() + n));
}
void HERO::AddDexterity(std::int16_t n) {
    SetDexterity(Wrap(creature.GetDexterity() + n));
}
void HERO::AddIntelligence(std::int16_t n) {
    SetIntelligence(Wrap(creature.GetIntelligence() + n));
}
void HERO::AddStrength(std::int16_t n) {
    SetStrength(Wrap(creature.GetStrength() + n));
}
void HERO::AddAgility(std::int16_t n) {
    SetAgility(Wrap(creature.GetAgility() + n));
}
void HERO::AddMana(std::int16_t n) {
    SetMana(Wrap(creature.GetMana() + n));
}

void HERO::SetGender(std::int16_t v) {
    gender = v;
    SetSounds();
}

void HERO::SetSounds() {
    creature.SetHurtSound(gender == kGenderFemale ? kHurtSoundFemale : kHurtSoundMale);
    creature.SetDefaultAttackSound();
}

void HERO::UpdateStatPointsLeft() {
    int sum = 0;
    for (int i = 0; i < kBaseStatCount; ++i)
        sum += creature.stat[i];
    int left = int(kStatPointsTotal) - sum;
    // Six stats of 32767 sum to 196602 and leave -196202, which is held to -32768. Narrowing it
    // without these limits would give 406, a false surplus of points.
    if (left < INT16_MIN) left = INT16_MIN;
    if (left > INT16_MAX) left = INT16_MAX;
    statPointsLeft = std::uint16_t(std::int16_t(left));
}

// Leaves alive as it is: HP added to a fallen hero does not raise him, which takes Revive,
// SetAlive or ResetForBattle.
std::int16_t HERO::AddHP(std::int16_t n) {
    hitPoints = Wrap(hitPoints + n);
    if (hitPoints > creature.GetMaxHP()) hitPoints = creature.GetMaxHP();
    return hitPoints;
}

std::int16_t HERO::AddMP(std::int16_t n) {
    magicPoints = Wrap(magicPoints + n);
    if (magicPoints > creature.GetMaxMP()) magicPoints = creature.GetMaxMP();
    return magicPoints;
}

std::int16_t HERO::SubHP(std::int16_t n) {
    hitPoints = Wrap(hitPoints - n);
    if (hitPoints <= 0) {
        hitPoints = 0;
        alive = 0;
    }
    return hitPoints;
}

std::int16_t HERO::SubMP(std::int16_t n) {
    magicPoints = Wrap(magicPoints - n);
    if (magicPoints <= 0) magicPoints = 0;
    return magicPoints;
}

int HERO::AddItem(std::uint16_t id) {
    // Id 0 marks an empty position. Position 0 is skipped because its nothing item has id 0 and
    // would look empty, and because 0 is the answer for a full inventory. Positions 1 to 4
    // normally hold ids other than 0, so the first item lands at 5.
    for (int p = 1; p < kInventorySize; ++p) {
        if (inventory[p] == 0) {
            inventory[p] = id;
            return p;
        }
    }
    return 0;
}

// Changes neither the equipped slots nor the bonuses, so a worn item has to be swapped off before
// it is taken.
std::uint16_t HERO::TakeItem(int i) {
    if (!IsPosition(i)) return 0;
    std::uint16_t id = inventory[i];
    inventory[i] = 0;
    return id;
}

int HERO::CountFreeSlots() const {
    int n = 0;
    for (int p = kFirstPackPosition; p < kInventorySize; ++p)
        n += inventory[p] == 0;
    return n;
}

bool HERO::IsWorn(int p) const {
    for (int k = 0; k < kSlotCount; ++k)
        if (equipped[k] == p) return true;
    return false;
}

int HERO::FindUnequippedItem(std::int16_t category) const {
    // IsWorn compares positions, not ids, so a second copy of a worn item can still be found.
    for (int p = kFirstPackPosition; p < kInventorySize; ++p)
        if (!IsWorn(p) && GetItem(inventory[p]).GetCategory() == category) return p;
    return 0;
}

int HERO::FindUnequippedPotion(std::int16_t category) const {
    for (int p = kFirstPackPosition; p < kInventorySize; ++p) {
        const ITEM& item = GetItem(inventory[p]);
        bool potion = item.GetKind() == KIND_HEALING_POTION || item.GetKind() == KIND_MAGIC_POTION;
        if (!IsWorn(p) && item.GetCategory() == category && potion) return p;
    }
    return 0;
}

// The old id is read through the slot, so its bonus must come off before the slot changes;
// otherwise the new item's bonus would be removed instead. Replacing a shield of DP 3 with one of
// DP 5 passes -3 and then 5 to AddDP.
int HERO::EquipArmorPiece(int slot, int p) {
    RemoveArmorBonus(GetEquippedItem(slot));
    ApplyArmorBonus(GetInventoryItem(p));
    equipped[slot] = std::int16_t(p);
    return p;
}

int HERO::EquipHelmet(int p) {
    return EquipArmorPiece(SLOT_HELMET, p);
}
int HERO::EquipArmor(int p) {
    return EquipArmorPiece(SLOT_ARMOR, p);
}
int HERO::EquipShield(int p) {
    return EquipArmorPiece(SLOT_SHIELD, p);
}

int HERO::EquipInSlot(int slot, int p) {
    switch (slot) {
    case SLOT_HELMET:
        return EquipHelmet(p);
    case SLOT_ARMOR:
        return EquipArmor(p);
    case SLOT_WEAPON:
        return EquipWeapon(p);
    case SLOT_SHIELD:
        return EquipShield(p);
    case SLOT_MISC:
        return EquipMiscItem(p);
    default:
        return -1;
    }
}

int HERO::EquipWeapon(int p) {
    RemoveWeaponBonus(GetEquippedItem(SLOT_WEAPON));
    ApplyWeaponBonus(GetInventoryItem(p));
    equipped[SLOT_WEAPON] = std::int16_t(p);
    return p;
}

int HERO::EquipMiscItem(int p) {
    RemoveMiscItem(GetEquippedItem(SLOT_MISC));
    ApplyMiscItem(GetInventoryItem(p));
    // The limits are applied only after both bonus steps. With 48 HP and a maximum of 50 that
    // drops to 40 without the item, a check between the steps would cost 8 HP even when the new
    // item gives the same bonus.
    if (magicPoints > creature.GetMaxMP()) magicPoints = creature.GetMaxMP();
    if (hitPoints > creature.GetMaxHP()) hitPoints = creature.GetMaxHP();
    equipped[SLOT_MISC] = std::int16_t(p);
    return p;
}

// The sign is 1 to put a bonus on and -1 to take it off, so both directions read the same stat
// words.
void HERO::AddArmorBonus(std::uint16_t id, int sign) {
    const ITEM& item = GetItem(id);
    creature.AddDP(Wrap(sign * item.GetStat(ITEMSTAT_DP)));
    creature.AddResist(Wrap(sign * item.GetStat(ITEMSTAT_RESIST)));
}

void HERO::AddWeaponBonus(std::uint16_t id, int sign) {
    const ITEM& item = GetItem(id);
    creature.AddRange(Wrap(sign * item.GetStat(ITEMSTAT_RANGE)));
    creature.AddHitMod(Wrap(sign * item.GetStat(ITEMSTAT_HITMOD)));
    creature.AddAPMod(Wrap(sign * item.GetStat(ITEMSTAT_APMOD)));
}

void HERO::AddMiscItem(std::uint16_t id, int sign) {
    const ITEM& item = GetItem(id);
    auto s = [&](int i) { return Wrap(sign * item.GetStat(i)); };
    // The kind picks which words count. Base stats go through the hero's adders so that the stats
    // derived from them follow.
    switch (item.GetKind()) {
    case KIND_MISC_STATS:
        AddEndurance(s(STAT_ENDURANCE));
        AddDexterity(s(STAT_DEXTERITY));
        AddIntelligence(s(STAT_INTELLIGENCE));
        AddStrength(s(STAT_STRENGTH));
        AddAgility(s(STAT_AGILITY));
        AddMana(s(STAT_MANA));
        break;
    case KIND_MISC_RANGE:
        creature.AddRange(s(ITEMSTAT_RANGE));
        break;
    case KIND_MISC_APMOD:
        creature.AddAPMod(s(ITEMSTAT_APMOD));
        break;
    case KIND_MISC_DP:
        creature.AddDP(s(ITEMSTAT_DP));
        break;
    case KIND_MISC_RESIST:
        creature.AddResist(s(ITEMSTAT_RESIST));
        break;
    // Other kinds, such as 0 in the all-zero item, change nothing in either direction.
    default:
        break;
    }
}

void HERO::ApplyArmorBonus(std::uint16_t id) {
    AddArmorBonus(id, 1);
}
void HERO::RemoveArmorBonus(std::uint16_t id) {
    AddArmorBonus(id, -1);
}
void HERO::ApplyWeaponBonus(std::uint16_t id) {
    AddWeaponBonus(id, 1);
}
void HERO::RemoveWeaponBonus(std::uint16_t id) {
    AddWeaponBonus(id, -1);
}
void HERO::ApplyMiscItem(std::uint16_t id) {
    AddMiscItem(id, 1);
}
void HERO::RemoveMiscItem(std::uint16_t id) {
    AddMiscItem(id, -1);
}
