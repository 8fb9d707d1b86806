// The table dialogs party/ owns: the member dialog (29) that the shops share,
// the inventory (24, and read-only 33), give to whom (25), the equipment
// dialogs (30, 31) and the statistics (12, 13), with their control ids.
#pragma once

#include "ui/dialog_table.h"
#include "ui/text_pane.h"

constexpr int kStatsDialog = 12;
constexpr int kStatsBrowseDialog = 13;
constexpr int kInventoryDialog = 24;
constexpr int kGiveToWhomDialog = 25;
constexpr int kMemberDialog = 29;
constexpr int kEquipCharacterDialog = 30;
constexpr int kEquipItemDialog = 31;
constexpr int kReadOnlyInventoryDialog = 33;

// Controls.
constexpr int kMemberButtons = 210; // 210 + i: member i (give to whom: the i-th other member)
constexpr int kMemberCells = 2000;  // 2000 + i: that member's figure
constexpr int kGiveButton = 218;
constexpr int kDiscardButton = 219;
constexpr int kFirstSlotButton = 239; // 239 + slot: Head Armor, Body Armor, Weapon, Shield, Misc
constexpr int kLastSlotButton = 243;
constexpr int kNextMemberButton = 204;     // ">"
constexpr int kPreviousMemberButton = 205; // "<"
constexpr int kHelpButton = 105;

// Gives dialogs 12, 13, 24, 25, 29, 30, 31 and 33 their rows.
void RegisterPartyDialogs();
