// What a hero may wear: the kinds each equipment slot lists, the base-stat
// requirements of an item, and the rules that allow or refuse the item of a
// line of the equip item dialog. The slot is the shop-or-slot field of the
// game flags (0 helmet, 1 body armour, 2 weapon, 3 shield, 4 misc item; 5 to
// 7 list and allow nothing).
#pragma once

#include "data/hero.h"

#include "w32/base.h"

#include <cstdint>

// String ids of the refusals.
constexpr int kNoBaseStatsText = 566;
constexpr int kShieldWornText = 524;
constexpr int kTwoHandedWornText = 565;
constexpr int kMiscNeededText = 578;
constexpr int kEquipCaption = 549;

// The answer of CheckEquip: allowed, refused without a word, or the string id
// of the refusal.
constexpr int kEquipAllowed = 0;
constexpr int kEquipRefusedSilently = -1;

// True when an item of this kind is listed for the slot.
bool SlotListsKind(int slot, std::int16_t kind);
// True when the hero's six base stats are at least the item's six minimums
// (signed), for slots 0 to 3; false for any other slot.
bool HeroMeetsRequirements(const HERO& hero, int slot, std::uint16_t id);
// The same on the current-hero record; the id is an item id as the records
// hold it (one past the table is the all-zero item).
int MeetsRequirements(int slot, std::int16_t id);

// Equips inventory position p in the slot through the hero's own operation.
// Does nothing for slots 5 to 7, or for a position whose item is not of a kind
// the slot lists (a line that no list showed).
void EquipPosition(HERO& hero, int slot, int p);

// The rules for line `line` showing position p in the slot; the hero is not
// changed (EquipPosition equips an allowed line).
int CheckEquip(const HERO& hero, int slot, int line, int p);

// The dialog's forms on the current-hero record, the slot of the game flags
// and the list map: CanEquip answers 1, or 0 after the refusal's message box
// owned by the dialog; EquipSelected equips the line.
int CanEquip(w32::HWND dialog, int line);
void EquipSelected(int line);
