// HERO: the 264-byte record of one party member, as it is stored in the hero
// files, the party file and the saved games. The rules keep the derived stats
// (HP, AP, MP, Movement, Hit %) equal to what the base stats and the worn
// items give; the equipment slots hold inventory positions, not item ids.
#pragma once

#include "data/creature.h"
#include "data/record_image.h"

#include <cstdint>
#include <string_view>

constexpr int kInventorySize = 30;
constexpr int kFirstPackPosition = 5; // positions 0 to 4 hold the nothing items
constexpr int kSlotCount = 5;
constexpr std::uint16_t kStatPointsTotal = 400;

// Equipment slots (indices of the equipped words).
enum EquipSlot : int {
    SLOT_HELMET = 0,
    SLOT_ARMOR = 1,
    SLOT_WEAPON = 2,
    SLOT_SHIELD = 3,
    SLOT_MISC = 4,
};

// The inventory position that holds each slot's nothing item, and that item's id.
constexpr std::int16_t kNothingPosition[kSlotCount] = {1, 0, 2, 3, 4};
constexpr std::uint16_t kNothingItemAt[kSlotCount] = {0, 1, 3, 2, 4}; // by position 0..4

#pragma pack(push, 2)
struct HERO {
    CREATURE creature; // tag "PMEM"
    std::uint16_t inventory[kInventorySize] = {};
    std::int16_t equipped[kSlotCount] = {};
    char species[kNameWidth] = {};
    char heroClass[kNameWidth] = {};
    char reserved[38] = {};
    std::int16_t gender = 0;
    std::uint16_t statPointsLeft = 0;
    std::int16_t alive = 0;
    std::int16_t hitPoints = 0;
    std::int16_t magicPoints = 0;

    HERO();

    void ResetEquipped();
    void ResetNothingItems();
    // Puts the nothing items back in their slots without taking any bonus off.
    void ResetEquipment();
    void Init(std::int16_t dp, std::int16_t apMod, std::int16_t range, std::int16_t resist,
              std::int16_t hitMod, std::int16_t endurance, std::int16_t dexterity,
              std::int16_t intelligence, std::int16_t strength, std::int16_t agility,
              std::int16_t mana, std::int16_t picture);
    void SetAbilities(std::int16_t dp, std::int16_t apMod, std::int16_t range, std::int16_t resist,
                      std::int16_t hitMod);
    void SetBaseStats(std::int16_t endurance, std::int16_t dexterity, std::int16_t intelligence,
                      std::int16_t strength, std::int16_t agility, std::int16_t mana,
                      std::int16_t picture);
    // Full HP and MP, alive, not yet acted.
    void ResetForBattle();

    std::int16_t GetHitPoints() const { return hitPoints; }
    std::int16_t GetMagicPoints() const { return magicPoints; }
    std::int16_t IsAlive() const { return alive; }
    std::int16_t GetGender() const { return gender; }
    // The points left read signed: below 0 when the base stats sum above 400
    // (a record from a file, or stats raised by a worn item).
    std::int16_t GetStatPointsLeft() const { return static_cast<std::int16_t>(statPointsLeft); }
    std::string_view GetSpecies() const { return FieldText(species, kNameWidth); }
    std::string_view GetClass() const { return FieldText(heroClass, kNameWidth); }
    // Writable 32-byte fields for the member editor, which stores at most 30
    // characters and a terminator.
    char* GetNameBuffer() { return creature.name; }
    char* GetSpeciesBuffer() { return species; }
    char* GetClassBuffer() { return heroClass; }
    void SetSpecies(std::string_view text) { CopyBoundedText(species, kNameWidth, text); }
    void SetClass(std::string_view text) { CopyBoundedText(heroClass, kNameWidth, text); }

    // The id at inventory position i; 0 for a position outside 0..29.
    std::uint16_t GetInventoryItem(int i) const;
    std::int16_t GetHelmetSlot() const { return equipped[SLOT_HELMET]; }
    std::int16_t GetArmorSlot() const { return equipped[SLOT_ARMOR]; }
    std::int16_t GetWeaponSlot() const { return equipped[SLOT_WEAPON]; }
    std::int16_t GetShieldSlot() const { return equipped[SLOT_SHIELD]; }
    std::int16_t GetMiscItemSlot() const { return equipped[SLOT_MISC]; }
    // The id of the item worn in slot k (0 to 4). A slot whose position lies
    // outside the inventory (a damaged record) wears the slot's nothing item.
    std::uint16_t GetEquippedItem(int k) const;

    // Base-stat setters and adders keep the stat derived from them in step
    // (the setters are the creature part's).
    void SetEndurance(std::int16_t v) { creature.SetEndurance(v); }
    void SetDexterity(std::int16_t v) { creature.SetDexterity(v); }
    void SetIntelligence(std::int16_t v) { creature.SetIntelligence(v); }
    void SetStrength(std::int16_t v) { creature.SetStrength(v); }
    void SetAgility(std::int16_t v) { creature.SetAgility(v); }
    void SetMana(std::int16_t v) { creature.SetMana(v); }
    void AddEndurance(std::int16_t n);
    void AddDexterity(std::int16_t n);
    void AddIntelligence(std::int16_t n);
    void AddStrength(std::int16_t n);
    void AddAgility(std::int16_t n);
    void AddMana(std::int16_t n);
    void SetPicture(std::int16_t v) { creature.picture = v; }
    // Sets the gender and the sounds that go with it.
    void SetGender(std::int16_t v);
    void SetSounds();
    void SetAlive(std::int16_t v) { alive = v; }
    void Revive() { alive = 1; }
    // 400 minus the sum of the base stats, stored in the record's 16-bit word
    // as a signed value (held to -32768..32767).
    void UpdateStatPointsLeft();

    // Current hit and magic points; each returns the new value. Adding stops
    // at the maximum; taking HP to 0 or below kills.
    std::int16_t AddHP(std::int16_t n);
    std::int16_t AddMP(std::int16_t n);
    std::int16_t SubHP(std::int16_t n);
    std::int16_t SubMP(std::int16_t n);
    std::int16_t RefillHP() { return hitPoints = creature.GetMaxHP(); }
    std::int16_t RefillMP() { return magicPoints = creature.GetMaxMP(); }

    // Stores id in the first empty position from 1 to 29 and returns it; 0
    // when there is none.
    int AddItem(std::uint16_t id);
    // Empties position i and returns the id that was there (0 outside 0..29).
    std::uint16_t TakeItem(int i);
    int CountFreeSlots() const;
    // The first pack position that no slot wears and whose item is of the
    // category (and, for the potion search, a healing or magic potion); 0 when
    // there is none. An empty position counts as item 0.
    int FindUnequippedItem(std::int16_t category) const;
    int FindUnequippedPotion(std::int16_t category) const;

    // Equipping takes the old item's bonus off, puts the new one's on and
    // stores the position; each returns p. The misc item also lowers current
    // MP and then current HP to the new maxima.
    int EquipHelmet(int p);
    int EquipArmor(int p);
    int EquipWeapon(int p);
    int EquipShield(int p);
    int EquipMiscItem(int p);
    // Equips position p in the given slot with the slot's own rule above; a
    // slot outside SLOT_HELMET..SLOT_MISC changes nothing and answers -1.
    int EquipInSlot(int slot, int p);

    // Bonus rules by item id (the item table is read through GetItem).
    void ApplyArmorBonus(std::uint16_t id);
    void RemoveArmorBonus(std::uint16_t id);
    void ApplyWeaponBonus(std::uint16_t id);
    void RemoveWeaponBonus(std::uint16_t id);
    void ApplyMiscItem(std::uint16_t id);
    void RemoveMiscItem(std::uint16_t id);

  private:
    int EquipArmorPiece(int slot, int p);
    void AddArmorBonus(std::uint16_t id, int sign);
    void AddWeaponBonus(std::uint16_t id, int sign);
    void AddMiscItem(std::uint16_t id, int sign);
    bool IsWorn(int p) const;
};
#pragma pack(pop)

static_assert(sizeof(HERO) == 264);
static_assert(offsetof(HERO, creature) == 0x00);
static_assert(offsetof(HERO, inventory) == 0x52);
static_assert(offsetof(HERO, equipped) == 0x8e);
static_assert(offsetof(HERO, species) == 0x98);
static_assert(offsetof(HERO, heroClass) == 0xb8);
static_assert(offsetof(HERO, reserved) == 0xd8);
static_assert(offsetof(HERO, gender) == 0xfe);
static_assert(offsetof(HERO, statPointsLeft) == 0x100);
static_assert(offsetof(HERO, alive) == 0x102);
static_assert(offsetof(HERO, hitPoints) == 0x104);
static_assert(offsetof(HERO, magicPoints) == 0x106);
