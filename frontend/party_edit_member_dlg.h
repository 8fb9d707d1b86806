// The member editor (dialog 14) on the current-hero record: name, species
// and class typed or picked, the six base stats spent from 400 points on
// their scroll bars, gender and picture; and the explanation of the derived
// stats (dialog 16).
#pragma once

#include "w32/controls.h"

// Ends with 1 once the member passed the checks (it is then alive), with 2
// on Cancel, which restores the record as it was when the dialog opened.
w32::INT_PTR EditMemberDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                               w32::LPARAM lParam);
// Dialog 16: OK and Esc end it with their id.
w32::INT_PTR DetailsDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                            w32::LPARAM lParam);
