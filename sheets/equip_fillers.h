// The fillers of the two equip dialogs: the equip character dialog's five
// worn-item names, and the equip item dialog's header, candidate list and the
// selected item's requirements. All read the current-hero record; the slot is
// the shop-or-slot field of the game flags.
#pragma once

#include "w32/base.h"

// Controls of the equip dialogs.
constexpr int kWornNameIds = 220;     // 220 + slot: the worn item's name
constexpr int kEquipFigureId = 2000;  // the figure placeholder
constexpr int kEquipNameId = 2001;    // the hero's name
constexpr int kEffectTextId = 2003;   // the selected item's effect
constexpr int kBaseStatIds = 2010;    // 2010 + k: base stat k (0 to 5)
constexpr int kRequirementIds = 2020; // 2020 + k: the item's requirement k

// Controls 220 to 224: the names of the items in the five slots.
void FillEquippedNames(w32::HWND dialog);
// The six base stats (unsigned), the name and the figure.
void FillEquipHeroSheet(w32::HWND dialog, w32::HDC dc);
// Combo box 202: every inventory position whose item is of a kind the slot
// lists (position 0, the nothing body armour, is looked at although its id is
// 0; other empty places are not), the list map holding the positions, and the
// line of the item worn in the slot selected.
void FillEquipList(w32::HWND dialog);
// The item of the line: its six requirements (unsigned) and its effect text.
void ShowItemRequirements(w32::HWND dialog, int line);
// Six numbers into controls first to first + 5, unsigned as the sheets show
// them (a negative value shows as its 32-bit two's complement).
void SetSixNumbers(w32::HWND dialog, int first, const short* values);
