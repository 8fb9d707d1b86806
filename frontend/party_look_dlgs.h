// The member's looks, on the current-hero record: the gender (dialog 15),
// which goes on to the picture, and the picture (dialog 17), 25 bare
// figures of the member's gender on buttons with a radio button each.
#pragma once

#include "w32/controls.h"

// Dialog 15: 1 once a gender and then a picture were chosen; Cancel puts the
// gender back and ends with 2. Cancelling the picture keeps this one open.
w32::INT_PTR GenderDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam, w32::LPARAM lParam);
// Dialog 17: 1 on OK; Cancel puts the picture back and ends with 2.
w32::INT_PTR PictureDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                            w32::LPARAM lParam);
