// The main window's procedure: it hands every message to the screen that
// owns the window, by the play-screen flag, and handles none itself.
#pragma once

#include "w32/user.h"

w32::LRESULT MainWndProc(w32::HWND hwnd, w32::UINT msg, w32::WPARAM wParam, w32::LPARAM lParam);

// The rule itself: flag 0 gives the message to frontEnd, any other value to play.
w32::LRESULT RouteByPlayScreen(w32::WNDPROC frontEnd, w32::WNDPROC play, w32::HWND hwnd,
                               w32::UINT msg, w32::WPARAM wParam, w32::LPARAM lParam);
