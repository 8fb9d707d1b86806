// What the controls need of the window manager beyond the game's interface:
// styles, the child list, mouse capture, coordinates and the Shift key. The
// one place the controls reach into the window manager's model.
#pragma once

#include "w32/user.h"

#include <vector>

namespace w32::plat {

DWORD StyleOf(HWND h);
void SetStyleOf(HWND h, DWORD style);
// Direct children in creation order (top of the z-order first).
std::vector<HWND> ChildrenOf(HWND parent);
// True when `h` is `ancestor` or lies below it (children of children).
bool IsWithin(HWND ancestor, HWND h);
// The top-level window that holds `h` (h itself for a top-level window).
HWND TopLevelHandle(HWND h);
// Screen position of the window's client (0, 0).
POINT ClientOriginOnScreenOf(HWND h);

void CaptureMouse(HWND h);
void ReleaseMouse();
HWND MouseCapture();

// The Shift key, as seen in the key messages that passed the dialog manager.
bool ShiftDown();
void NoteKeyMessage(const MSG& msg);

} // namespace w32::plat
