// The front end's screen procedure: it owns the main window while the
// play-screen flag is 0, runs the start-up screen on the first paint and
// chains the front-end screens by the commands 111 to 115.
#pragma once

#include "w32/user.h"

// The arrow and wait cursors, loaded when the main window is created; the
// current cursor, set on every WM_SETCURSOR, starts as the arrow.
extern w32::HCURSOR hArrowCursor;
extern w32::HCURSOR hWaitCursor;
extern w32::HCURSOR hCurrentCursor;
// The white stock brush of every table dialog's background.
extern w32::HBRUSH hWhiteBrush;
// 1 until the front end's first WM_PAINT, which runs the start-up screen.
extern int bFirstPaint;

// WM_CREATE: cursors, interface fonts, white brush, the front end's dialog
// rows and the text-pane classes. WM_PAINT: the dotted background, and on the
// first paint the start-up screen followed by the main menu. WM_ACTIVATEAPP:
// the music follows the game's activation. WM_SETCURSOR: the current cursor.
// WM_COMMAND 111 to 115: the screen chain. WM_DESTROY: the shutdown.
// Everything else goes to DefWindowProcA.
w32::LRESULT FrontEndWndProc(w32::HWND hwnd, w32::UINT msg, w32::WPARAM wParam, w32::LPARAM lParam);
