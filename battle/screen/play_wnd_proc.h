// The play screen's procedure: it owns the main window while the play-screen
// flag is not 0. It paints the framed battle view (or the dotted background
// between battles), drives the battle from the 100 ms timer, takes the mouse
// and the keys, and answers the battle's WM_COMMAND ids. WM_CLOSE (Alt+F4,
// the window manager's close) only opens the game menu.
#pragma once

#include "w32/user.h"

w32::LRESULT PlayWndProc(w32::HWND hwnd, w32::UINT msg, w32::WPARAM wParam, w32::LPARAM lParam);
