// The genie choice (dialog 6): one of two genies joins the party to sell
// supplies between battles.
#pragma once

#include "w32/controls.h"

#include <cstdint>

// The chosen genie: the x offset of its 32x32 picture in the "Town" sheet
// (row 360): 0 for "Jinn", 32 for "Jinni". Saved games store it.
extern std::int16_t nChosenGenie;
constexpr std::int16_t kGenieJinn = 0;
constexpr std::int16_t kGenieJinni = 32;
constexpr int kGeniePictureRow = 360;

extern const char kGenieText[];

// Ends with IDOK once a genie is chosen, IDCANCEL leaves the choice as it was.
w32::INT_PTR GenieChoiceDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                                w32::LPARAM lParam);
