// The information dialog (dialog 2) and the two it opens: About (dialog 3)
// and the music switch (dialog 4). The battle's game menu opens the
// information dialog too.
#pragma once

#include "w32/controls.h"

w32::INT_PTR InformationDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                                w32::LPARAM lParam);
w32::INT_PTR AboutDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam, w32::LPARAM lParam);
// Switches the music on or off for the rest of the run: switching it on
// after it was off starts the current song from its beginning.
w32::INT_PTR MusicDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam, w32::LPARAM lParam);
