/*
 * Decides whether a hero may wear the item at an inventory position, and equips it. CheckEquip
 * only answers; EquipPosition changes the hero but tests just the slot, the position and the
 * item's kind, so stats and hands must be checked before it is called. CanEquip and EquipSelected
 * both take the slot from the game flags and the position from the list map, so neither may change
 * between the two calls.
 */
#include "sheets/equip_rules.h"

#include "sheets/item_lists.h"

#include "data/game_flags.h"
#include "data/game_records.h"
#include "data/item_table.h"

#include "ui/message_box.h"
#include "ui/res_strings.h"

#include <initializer_list>
#include <string>

using namespace w32;

namespace {

bool IsWearSlot(int slot) {
    return slot >= SLOT_HELMET && slot <= SLOT_MISC;
}

bool MeetsMinimums(const HERO& hero, const ITEM& item) {
    // A stat equal to its minimum passes: 12 against 12 is enough, 11 is not, and one failing stat
    // refuses the item.
    for (int k = 0; k < kBaseStatCount; ++k)
        if (hero.creature.GetStat(k) < item.GetRequirement(k)) return false;
    return true;
}

const ITEM& ItemAt(const HERO& hero, int p) {
    return GetItem(hero.GetInventoryItem(p));
}

int CheckWeapon(const HERO& hero, const ITEM& item) {
    // The shield slot is compared by inventory position, not by item id: anything but the slot's
    // nothing position counts as a worn shield.
    if (item.IsTwoHanded() && hero.GetShieldSlot() != kNothingPosition[SLOT_SHIELD])
        return kShieldWornText;
    return kEquipAllowed;
}

int CheckShield(const HERO& hero, int line) {
    if (line != 0 && GetItem(hero.GetEquippedItem(SLOT_WEAPON)).IsTwoHanded())
        return kTwoHandedWornText;
    return kEquipAllowed;
}

// Tries the misc item on a copy of the hero: allowed when the four other worn
// items still fit the stats it changes.
int CheckMiscItem(const HERO& wearer, int p) {
    HERO hero = wearer;
    // The copy wears the new item before the four tests run, so an item that lowers a stat below
    // what the worn armour needs is refused, and the real hero stays as he was.
    EquipPosition(hero, SLOT_MISC, p);
    for (int slot : {SLOT_HELMET, SLOT_ARMOR, SLOT_WEAPON, SLOT_SHIELD}) {
        if (!HeroMeetsRequirements(hero, slot, hero.GetEquippedItem(slot))) return kMiscNeededText;
    }
    return kEquipAllowed;
}

// The slot the equip item dialog lists: the shop-or-slot field of the flags.
int DialogSlot() {
    return GameFlags.Get(flags::ShopKind);
}

} // namespace

bool SlotListsKind(int slot, std::int16_t kind) {
    switch (slot) {
    case SLOT_HELMET:
        return kind == KIND_HELMET;
    case SLOT_ARMOR:
        return kind == KIND_BODY_ARMOR;
    case SLOT_WEAPON:
        return kind == KIND_WEAPON;
    case SLOT_SHIELD:
        return kind == KIND_SHIELD;
    case SLOT_MISC:
        return kind == KIND_MISC_STATS || kind == KIND_MISC_RANGE || kind == KIND_MISC_APMOD ||
               kind == KIND_MISC_DP || kind == KIND_MISC_RESIST;
    default:
        return false;
    }
}

bool HeroMeetsRequirements(const HERO& hero, int slot, std::uint16_t id) {
    if (slot < SLOT_HELMET || slot > SLOT_SHIELD) return false;
    return MeetsMinimums(hero, GetItem(id));
}

int MeetsRequirements(int slot, std::int16_t id) {
    // The cast keeps the id's 16 bits, so an id stored as -1 is looked up as 65535.
    return HeroMeetsRequirements(CurrentHero, slot, static_cast<std::uint16_t>(id)) ? 1 : 0;
}

void EquipPosition(HERO& hero, int slot, int p) {
    // The range test must stand before the kind test, because ItemAt reads the inventory at p.
    if (!IsWearSlot(slot) || p < 0 || p >= kInventorySize) return;
    if (!SlotListsKind(slot, ItemAt(hero, p).GetKind())) return;
    hero.EquipInSlot(slot, p);
}

int CheckEquip(const HERO& hero, int slot, int line, int p) {
    if (!IsWearSlot(slot)) return kEquipRefusedSilently;
    if (line < 0 || p < 0 || p >= kInventorySize || !SlotListsKind(slot, ItemAt(hero, p).GetKind()))
        return kEquipRefusedSilently;
    const ITEM& item = ItemAt(hero, p);
    // The stats are tested before the hand and misc rules, so a hero who fails both is told only
    // about the stats.
    if (!MeetsMinimums(hero, item)) return kNoBaseStatsText;
    switch (slot) {
    case SLOT_WEAPON:
        return CheckWeapon(hero, item);
    case SLOT_SHIELD:
        return CheckShield(hero, line);
    case SLOT_MISC:
        return CheckMiscItem(hero, p);
    default:
        return kEquipAllowed;
    }
}

int CanEquip(HWND dialog, int line) {
    const int answer = CheckEquip(CurrentHero, DialogSlot(), line, ListMapEntry(line));
    if (answer == kEquipAllowed) return 1;
    // kEquipRefusedSilently is -1 and no string id, so it must not reach LoadResString; the caller
    // still gets 0.
    if (answer != kEquipRefusedSilently) {
        const std::string text = LoadResString(answer, 0);
        ShowMessageBox(dialog, text.c_str(), LoadResString(kEquipCaption, 1), kBoxOk);
    }
    return 0;
}

void EquipSelected(int line) {
    if (line < 0) return;
    EquipPosition(CurrentHero, DialogSlot(), ListMapEntry(line));
}
