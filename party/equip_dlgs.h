// The equipment dialogs on the current-hero record: equip a character (30),
// with its stats sheet and the five worn items, and equip an item (31) in
// one slot.
#pragma once

#include "w32/controls.h"

// Ends with 1 (OK) or 2 (Esc). Every equipping marks the game unsaved; the
// caller keeps the changes only on 1.
w32::INT_PTR EquipCharacterDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                                   w32::LPARAM lParam);
// Ends with 1 after equipping the selected line, 2 on Cancel. The slot is the
// shop-or-slot field of the game flags.
w32::INT_PTR EquipItemDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                              w32::LPARAM lParam);

// The battle's Equip: dialog 30 on the current-hero record; 1 when accepted.
int RunEquipDialog(w32::HWND owner);
