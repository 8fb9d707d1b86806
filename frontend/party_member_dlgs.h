// The dialogs that choose what goes into one slot, on the current-hero
// record: delete or edit a member (10), a premade or a new member (11), and
// the premade member list (18).
#pragma once

#include "w32/controls.h"

// Dialog 10: 131 when the member is to be deleted, 132 when it was edited
// and accepted, 2 otherwise.
w32::INT_PTR PartyMemberDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                                w32::LPARAM lParam);
// Dialog 11: 1 when a member was made and accepted, 2 otherwise.
w32::INT_PTR NewMemberDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                              w32::LPARAM lParam);
// Dialog 18: one of the 21 premade heroes of either gender, taken as it is or
// edited; 1 when accepted, 2 otherwise.
w32::INT_PTR PremadeMemberDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                                  w32::LPARAM lParam);
