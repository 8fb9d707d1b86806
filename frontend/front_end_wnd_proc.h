// The front end's screen procedure: it owns the main window while the
// play-screen flag is 0.
#pragma once

#include "w32/user.h"

// The arrow and wait cursors, loaded when the main window is created; the
// current cursor starts as the arrow.
extern w32::HCURSOR hArrowCursor;
extern w32::HCURSOR hWaitCursor;
extern w32::HCURSOR hCurrentCursor;
// The white stock brush of every table dialog's background.
extern w32::HBRUSH hWhiteBrush;

// WM_CREATE: the cursors, the interface fonts, the white brush. WM_PAINT: the
// dotted background (the start-up screen, which the first paint will run,
// comes with the front end's screens). WM_DESTROY: the shutdown. Everything
// else, WM_CLOSE included (which closes the window and ends the game), goes
// to DefWindowProcA.
w32::LRESULT FrontEndWndProc(w32::HWND hwnd, w32::UINT msg, w32::WPARAM wParam, w32::LPARAM lParam);
