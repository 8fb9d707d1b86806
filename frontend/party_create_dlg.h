// The party's six slots (dialog 9): View shows slot 0, the quest's own hero;
// an Edit button under a slot opens the party member dialog (10) for a filled
// slot and the new member dialog (11) for an empty one.
#pragma once

#include "w32/controls.h"

// What the create party dialog ends with: Continue on a complete party. A
// party of no members ends it with 1, and Cancel with 2.
constexpr int kPartyComplete = 118;

// The statistics dialog that View runs on dialog 12 (it shows slot 0), set by
// InstallGameSeams. Absent: View does nothing (and says so once in the log).
void SetMemberStatsDlgProc(w32::DLGPROC proc);

// Dialog 9, on the player's party as it was started.
w32::INT_PTR CreatePartyDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                                w32::LPARAM lParam);
