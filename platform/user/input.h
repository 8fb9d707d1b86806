// Raw input from a backend. The backend queues events in screen pixels
// (800x600) as they arrive; each one becomes a message only when the message
// loop takes it (hit-testing, WM_SETCURSOR, focus and enabling are decided
// then, as Win32 does), so input that arrives during a busy wait is
// delivered afterwards and nothing is dispatched meanwhile.
#pragma once

#include "w32/user.h"

namespace w32::plat {

enum class MouseButton { Left, Right };

struct RawInput {
    enum class Kind { MouseMove, MouseDown, MouseUp, Key, AppFocus, Close } kind;
    int x = 0, y = 0;
    MouseButton button = MouseButton::Left;
    UINT vk = 0;
    bool down = false;
    bool alt = false;
    unsigned char typed = 0; // the character the key types, 0 for none
};

void QueueMouseMove(int x, int y);
void QueueMouseButton(int x, int y, MouseButton button, bool down);
// `typed` is the character the key produces with the current shift state
// (TranslateMessage turns it into WM_CHAR), or 0.
void QueueKey(UINT vk, bool down, bool alt, unsigned char typed);
// The screen gained or lost the desktop's focus (WM_ACTIVATEAPP and the rest).
void QueueAppFocus(bool gained);
// The window manager asks to close the screen: WM_CLOSE to the active window.
void QueueCloseRequest();

// Mouse capture, for the controls (a pressed button, a dragged thumb): all
// mouse messages go to `hwnd` until released. Not part of the game's interface.
HWND SetCaptureWindow(HWND hwnd);
void ReleaseCaptureWindow();
HWND CaptureWindow();

// The window under a screen point that would receive a click, after
// WM_NCHITTEST (HTTRANSPARENT windows are passed over); null over nothing.
HWND WindowAtScreenPoint(int x, int y);
POINT LastMousePosition();

} // namespace w32::plat
