// The play screen's procedure: it owns the main window while the play-screen
// flag is not 0.
#pragma once

#include "w32/user.h"

// WM_PAINT outside a battle: the dotted background. WM_CLOSE (Alt+F4, the
// window manager's close) opens the game menu instead of closing the window:
// it posts the game-menu command. WM_DESTROY: the shutdown. Everything else
// goes to DefWindowProcA, which ignores the commands this screen does not
// act on yet.
w32::LRESULT PlayWndProc(w32::HWND hwnd, w32::UINT msg, w32::WPARAM wParam, w32::LPARAM lParam);
