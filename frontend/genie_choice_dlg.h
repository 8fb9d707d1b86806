// The genie choice (dialog 6): one of two genies joins the party to sell
// supplies between battles.
#pragma once

#include "data/game_records.h"
#include "w32/controls.h"

#include <cstdint>

// The genies' pictures are in row 360 of the "Town" sheet, at x nChosenGenie.
constexpr int kGeniePictureRow = 360;

extern const char kGenieText[];

// Ends with IDOK once a genie is chosen, IDCANCEL leaves the choice as it was.
w32::INT_PTR GenieChoiceDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                                w32::LPARAM lParam);
