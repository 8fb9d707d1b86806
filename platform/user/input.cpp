// Routing raw input to windows: hit-testing, WM_SETCURSOR, mouse activation,
// the keyboard focus and enabling.
#include "user/input.h"

#include "user/internal.h"
#include "user/message_queue.h"

namespace w32::plat {
namespace {

// Button and position state changes when an event is routed, not when it is queued, so ButtonFlags
// and LastMousePosition agree with the message being delivered even if newer input already waits.
struct InputState {
    HWND capture = nullptr;
    POINT mouse{0, 0};
    bool left = false, right = false;
};

InputState& S() {
    static auto* s = new InputState();
    return *s;
}

bool Contains(const RECT& r, POINT p) {
    // The right and bottom edges are excluded, so a point on the border between two adjoining
    // windows belongs to just one of them: with left 0 and right 10, x = 9 is inside and x = 10 is
    // not.
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

RECT ScreenRect(Window* w) {
    RECT r;
    GetWindowRect(w->handle, &r);
    return r;
}

// The deepest child of `w` under `p` that does not call itself transparent.
// A disabled child is passed over, so its parent gets the click (as
// WindowFromPoint does).
Window* ChildAt(Window* w, POINT p) {
    // Children are tried from the front of the list, the opposite direction to the top-level walk
    // in MouseTarget.
    for (Window* c : w->children) {
        if (!c->Visible() || !c->Enabled() || !Contains(ScreenRect(c), p)) continue;
        LRESULT hit = Send(c, WM_NCHITTEST, 0, MAKELPARAM(WORD(p.x), WORD(p.y)));
        if (hit == HTTRANSPARENT) continue;
        // The descent never backs out: once a child accepts the point, its siblings are not tried,
        // and it is the result itself when none of its own children take the point.
        return ChildAt(c, p);
    }
    return w;
}

Window* MouseTarget(POINT p) {
    // A live capture window gets the event wherever the point lies, without a hit test. A handle
    // whose window is gone is cleared here, so RouteMouse sees no capture afterwards.
    if (Window* c = FindWindowOf(S().capture)) return c;
    if (S().capture) S().capture = nullptr;
    const auto& tops = TopLevelWindows();
    // The last entry is the topmost. The first visible window containing the point ends the
    // search, so a click on it never falls through to a window below, even if RouteMouse then
    // refuses the target.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if ((*it)->Visible() && Contains(ScreenRect(*it), p)) return ChildAt(*it, p);
    return nullptr;
}

WPARAM ButtonFlags() {
    return (S().left ? MK_LBUTTON : 0) | (S().right ? MK_RBUTTON : 0);
}

UINT MouseMessage(const RawInput& in) {
    bool left = in.button == MouseButton::Left;
    if (in.kind == RawInput::Kind::MouseMove) return WM_MOUSEMOVE;
    if (in.kind == RawInput::Kind::MouseDown) return left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    return left ? WM_LBUTTONUP : WM_RBUTTONUP;
}

bool RouteMouse(const RawInput& in, MSG* out) {
    auto& s = S();
    POINT p{in.x, in.y};
    s.mouse = p;
    // The state is updated before a target is looked for, so a release over nothing still clears
    // its flag. It also means WM_LBUTTONDOWN carries MK_LBUTTON and WM_LBUTTONUP does not.
    if (in.kind != RawInput::Kind::MouseMove) {
        bool down = in.kind == RawInput::Kind::MouseDown;
        (in.button == MouseButton::Left ? s.left : s.right) = down;
    }
    Window* target = MouseTarget(p);
    if (!target || !TakesInput(target)) return false;
    UINT msg = MouseMessage(in);
    // Activation and WM_SETCURSOR run window procedures that may destroy the target, so its handle
    // is kept and looked up again after each of them.
    HWND h = target->handle;
    if (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN) {
        Window* top = TopLevelOf(target);
        if (ActiveWindow() != top && !(top->exStyle & WS_EX_NOACTIVATE)) ActivateWindow(top);
        if (!FindWindowOf(h)) return false;
    }
    if (!s.capture)
        Send(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(h),
             MAKELPARAM(WORD(HTCLIENT), WORD(msg)));
    if (!FindWindowOf(h)) return false;
    // The origin is read after those calls, in case they moved the window. Under capture the point
    // may lie left of the client area: x = 10 with origin 30 is stored as 0xFFEC, which is -20
    // when read as a signed 16-bit value.
    POINT o = ClientOriginOnScreen(target);
    *out = MSG{h, msg, ButtonFlags(), MAKELPARAM(WORD(p.x - o.x), WORD(p.y - o.y)), 0, {}};
    return true;
}

bool RouteKey(const RawInput& in, MSG* out) {
    Window* target = FocusWindow();
    if (!target) target = ActiveWindow();
    if (!target || !TakesInput(target)) return false;
    // Without a focus window the active window gets the key, and then always as a system key, with
    // or without Alt.
    bool sys = in.alt || !FocusWindow();
    UINT msg = in.down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    // Bit 0 is a repeat count of one, bits 16 to 23 hold the typed character for TranslateMessage,
    // bit 29 is Alt, and bits 30 and 31 mark a release. Pressing a key that types 'A' (0x41) gives
    // 0x00410001.
    LPARAM l = 1 | (LPARAM(in.typed) << 16) | (in.alt ? LPARAM(1) << 29 : 0) |
               (in.down ? 0 : LPARAM(3) << 30);
    *out = MSG{target->handle, msg, in.vk, l, 0, {}};
    return true;
}

bool RouteClose(MSG* out) {
    Window* target = ActiveWindow();
    if (!target) {
        const auto& tops = TopLevelWindows();
        for (auto it = tops.rbegin(); it != tops.rend() && !target; ++it)
            if ((*it)->Visible()) target = *it;
    }
    if (!target) return false;
    *out = MSG{target->handle, WM_CLOSE, 0, 0, 0, {}};
    return true;
}

} // namespace

bool RouteInput(const RawInput& in, MSG* out) {
    switch (in.kind) {
    case RawInput::Kind::MouseMove:
    case RawInput::Kind::MouseDown:
    case RawInput::Kind::MouseUp:
        return RouteMouse(in, out);
    case RawInput::Kind::Key:
        return RouteKey(in, out);
    case RawInput::Kind::AppFocus:
        // AppFocusChanged sends its messages directly, so there is nothing to hand out; false
        // makes TakeMessage go on to the next item.
        AppFocusChanged(in.down);
        return false;
    case RawInput::Kind::Close:
        return RouteClose(out);
    }
    return false;
}

void QueueMouseMove(int x, int y) {
    RawInput in{RawInput::Kind::MouseMove};
    in.x = x;
    in.y = y;
    QueueRawInput(in);
}

void QueueMouseButton(int x, int y, MouseButton button, bool down) {
    RawInput in{down ? RawInput::Kind::MouseDown : RawInput::Kind::MouseUp};
    in.x = x;
    in.y = y;
    in.button = button;
    QueueRawInput(in);
}

void QueueKey(UINT vk, bool down, bool alt, unsigned char typed) {
    RawInput in{RawInput::Kind::Key};
    in.vk = vk;
    in.down = down;
    in.alt = alt;
    in.typed = down ? typed : 0;
    QueueRawInput(in);
}

void QueueAppFocus(bool gained) {
    RawInput in{RawInput::Kind::AppFocus};
    // For this kind of event `down` carries the gained flag, which RouteInput passes to
    // AppFocusChanged.
    in.down = gained;
    QueueRawInput(in);
}

void QueueCloseRequest() {
    QueueRawInput(RawInput{RawInput::Kind::Close});
}

HWND SetCaptureWindow(HWND hwnd) {
    HWND old = S().capture;
    S().capture = FindWindowOf(hwnd) ? hwnd : nullptr;
    return old;
}

void ReleaseCaptureWindow() {
    S().capture = nullptr;
}
HWND CaptureWindow() {
    return FindWindowOf(S().capture) ? S().capture : nullptr;
}

HWND WindowAtScreenPoint(int x, int y) {
    // Capture is set aside so that MouseTarget does a real hit test instead of returning the
    // capture window, then put back.
    HWND saved = S().capture;
    S().capture = nullptr;
    Window* w = MouseTarget(POINT{x, y});
    S().capture = saved;
    return w ? w->handle : nullptr;
}

POINT LastMousePosition() {
    return S().mouse;
}

} // namespace w32::plat
