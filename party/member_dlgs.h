// Dialog 29, the member dialog, as the inventory and the equipment reach it
// (the shops run the same dialog with their own procedure), and what every
// procedure on it does the same way.
#pragma once

#include "w32/controls.h"

// Whose inventory: a member with an unequipped item gets the inventory (24);
// the giver is that member. Ends with 1 (Exit or Esc).
w32::INT_PTR WhoInventoryDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                                 w32::LPARAM lParam);
// Who equips: the member gets the equip character dialog (30) and, on its OK,
// the changes. Ends with 1 (Exit) or 2 (Esc).
w32::INT_PTR WhoEquipDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                             w32::LPARAM lParam);

// WM_INITDIALOG of every procedure on dialog 29: centred, no member
// selected, the buttons of missing members hidden.
void InitMemberDialog(w32::HWND dialog);
// WM_PAINT of every procedure on dialog 29: the members' figures and names
// and the title.
void PaintMemberDialog(w32::HWND dialog, int titleId);
// The member index of a command id 210 to 215 of an existing member, or -1.
int MemberOfCommand(int id);
