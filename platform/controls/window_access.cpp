/*
 * Looks up the window behind a handle and reads or changes it for the controls. A handle with no
 * window gives a neutral answer: style 0, an empty list, false, null or the point (0, 0). Shift is
 * a single flag, set and cleared by the key messages handed to NoteKeyMessage.
 */
#include "controls/window_access.h"

#include "user/input.h"
#include "user/window.h"

namespace w32::plat {
namespace {
bool g_shift = false;
} // namespace

DWORD StyleOf(HWND h) {
    Window* w = FindWindowOf(h);
    return w ? w->style : 0;
}

void SetStyleOf(HWND h, DWORD style) {
    if (Window* w = FindWindowOf(h)) w->style = style;
}

std::vector<HWND> ChildrenOf(HWND parent) {
    std::vector<HWND> out;
    Window* w = FindWindowOf(parent);
    if (!w) return out;
    // Skips children no longer alive but still listed.
    for (Window* c : w->children)
        if (c->alive) out.push_back(c->handle);
    return out;
}

// Walks up from `h` to the root; an unknown ancestor gives false at once.
bool IsWithin(HWND ancestor, HWND h) {
    Window* a = FindWindowOf(ancestor);
    for (Window* w = FindWindowOf(h); a && w; w = w->parent)
        if (w == a) return true;
    return false;
}

HWND TopLevelHandle(HWND h) {
    Window* w = FindWindowOf(h);
    return w ? TopLevelOf(w)->handle : nullptr;
}

POINT ClientOriginOnScreenOf(HWND h) {
    Window* w = FindWindowOf(h);
    return w ? ClientOriginOnScreen(w) : POINT{0, 0};
}

void CaptureMouse(HWND h) {
    SetCaptureWindow(h);
}
void ReleaseMouse() {
    ReleaseCaptureWindow();
}
HWND MouseCapture() {
    return CaptureWindow();
}

bool ShiftDown() {
    return g_shift;
}

void NoteKeyMessage(const MSG& msg) {
    if (msg.wParam != VK_SHIFT) return;
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) g_shift = true;
    if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) g_shift = false;
}

} // namespace w32::plat
