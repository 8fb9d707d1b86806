// The start-up screen (dialog 0): the intro pictures and the town music; OK
// or Esc reads every data file the game needs.
#pragma once

#include "w32/controls.h"

// Ends with 1 after a complete load. A failed load has shown its message and
// destroyed the main window, which takes the dialog with it.
w32::INT_PTR StartupDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                            w32::LPARAM lParam);
