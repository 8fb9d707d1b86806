// Activation of top-level windows, the keyboard focus, and the
// application's own activation (WM_ACTIVATEAPP).
#include "kernel/named_mutex.h"
#include "user/internal.h"

namespace w32::plat {
namespace {

struct FocusState {
    HWND active = nullptr;
    HWND focus = nullptr;
    HWND activeBeforeLoss = nullptr;
    bool appActive = false;
    bool foreground = true;
};

FocusState& F() {
    static auto* f = new FocusState();
    return *f;
}

bool Within(Window* w, Window* ancestor) {
    for (; w; w = w->IsChild() ? w->parent : nullptr)
        if (w == ancestor) return true;
    return false;
}

void SendActivateApp(bool active) {
    std::vector<HWND> tops;
    for (Window* w : TopLevelWindows())
        tops.push_back(w->handle);
    for (HWND h : tops)
        Send(FindWindowOf(h), WM_ACTIVATEAPP, active ? TRUE : FALSE, 0);
}

// The window to activate when `leaving` stops being active: its owner, else
// the topmost other shown top-level window.
Window* Successor(Window* leaving) {
    if (Window* o = leaving->owner; o && o->alive && !o->dying && o->Visible()) return o;
    const auto& tops = TopLevelWindows();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if (*it != leaving && (*it)->alive && !(*it)->dying && (*it)->Visible()) return *it;
    return nullptr;
}

// `w` is `top` or a popup that `top` owns, directly or through others.
bool OwnedBy(Window* w, Window* top) {
    for (; w; w = w->owner)
        if (w == top) return true;
    return false;
}

bool CanBeActive(Window* w) {
    return w && w->alive && !w->dying && w->Visible() && w->Enabled();
}

// The window that bringing `top` forward activates. A dialog that `top`
// owns stays active with its focus where it was (the window that was active
// when the program lost the desktop counts as active); with none, the
// topmost enabled popup of `top`, since `top` is disabled under a dialog.
Window* ForegroundTarget(Window* top) {
    for (Window* w : {ActiveWindow(), FindWindowOf(F().activeBeforeLoss)})
        if (CanBeActive(w) && OwnedBy(w, top)) return w;
    if (top->Enabled()) return top;
    const auto& tops = TopLevelWindows();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if (*it != top && CanBeActive(*it) && OwnedBy(*it, top)) return *it;
    return top;
}

} // namespace

Window* ActiveWindow() {
    return FindWindowOf(F().active);
}
Window* FocusWindow() {
    return FindWindowOf(F().focus);
}

void ActivateWindow(Window* w) {
    auto& f = F();
    Window* old = ActiveWindow();
    if (old == w && f.appActive) return;
    HWND h = w->handle;
    f.active = h;
    BringToTop(w);
    MarkScreenDirty();
    if (!f.appActive && f.foreground) {
        f.appActive = true;
        SendActivateApp(true);
    }
    if (old && old != w) Send(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(h));
    if (f.active != h || !FindWindowOf(h)) return;
    Send(w, WM_ACTIVATE, WA_ACTIVE, old ? reinterpret_cast<LPARAM>(old->handle) : 0);
    if (f.active == h && FindWindowOf(h) && !Within(FocusWindow(), w)) SetFocus(h);
}

void ForgetWindow(Window* w) {
    auto& f = F();
    if (Window* focus = FocusWindow(); focus && Within(focus, w)) {
        f.focus = nullptr;
        if (!focus->dying) Send(focus, WM_KILLFOCUS, 0, 0);
    }
    if (w->IsChild() || f.active != w->handle) return;
    Window* next = Successor(w);
    f.active = nullptr;
    Send(w, WM_ACTIVATE, WA_INACTIVE, next ? reinterpret_cast<LPARAM>(next->handle) : 0);
    if (next && next->alive) {
        ActivateWindow(next);
    } else if (f.appActive) {
        // No window of the program is active any more: neither is the program.
        f.appActive = false;
        if (!w->dying) Send(w, WM_ACTIVATEAPP, FALSE, 0);
    }
}

void AppFocusChanged(bool gained) {
    auto& f = F();
    f.foreground = gained;
    if (!gained) {
        if (!f.appActive) return;
        f.appActive = false;
        Window* active = ActiveWindow();
        Window* focus = FocusWindow();
        f.activeBeforeLoss = f.active;
        f.active = nullptr;
        f.focus = nullptr;
        if (active) Send(active, WM_ACTIVATE, WA_INACTIVE, 0);
        SendActivateApp(false);
        if (focus) Send(focus, WM_KILLFOCUS, 0, 0);
        return;
    }
    if (f.appActive) return;
    Window* target = FindWindowOf(f.activeBeforeLoss);
    if (!target || !target->Visible()) {
        const auto& tops = TopLevelWindows();
        target = nullptr;
        for (auto it = tops.rbegin(); it != tops.rend() && !target; ++it)
            if ((*it)->Visible()) target = *it;
    }
    if (target) ActivateWindow(target); // else the next window shown activates the program
}

} // namespace w32::plat

namespace w32 {
using namespace plat;

HWND SetFocus(HWND hwnd) {
    auto& f = F();
    Window* old = FocusWindow();
    HWND oldHandle = old ? old->handle : nullptr;
    if (!hwnd) {
        f.focus = nullptr;
        if (old) Send(old, WM_KILLFOCUS, 0, 0);
        return oldHandle;
    }
    Window* w = FindWindowOf(hwnd);
    if (!w) return nullptr;
    Window* top = TopLevelOf(w);
    if (ActiveWindow() != top) {
        ActivateWindow(top);
        if (!FindWindowOf(hwnd)) return nullptr;
    }
    if (FocusWindow() == w) return oldHandle;
    old = FocusWindow();
    f.focus = hwnd;
    if (old) Send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    if (f.focus == hwnd && FindWindowOf(hwnd))
        Send(w, WM_SETFOCUS, reinterpret_cast<WPARAM>(old ? old->handle : nullptr), 0);
    return oldHandle;
}

HWND GetFocus() {
    Window* w = FocusWindow();
    return w ? w->handle : nullptr;
}

HWND GetActiveWindow() {
    Window* w = ActiveWindow();
    return w ? w->handle : nullptr;
}

HWND SetActiveWindow(HWND hwnd) {
    Window* w = FindWindowOf(hwnd);
    HWND old = GetActiveWindow();
    if (!w || w->IsChild()) return nullptr;
    ActivateWindow(w);
    return old;
}

BOOL SetForegroundWindow(HWND hwnd) {
    if (IsFirstCopyWindow(hwnd)) return SendInstanceRequest(hwnd, InstanceRequest::Foreground);
    Window* w = FindWindowOf(hwnd);
    if (!w) return FALSE;
    ActivateWindow(ForegroundTarget(TopLevelOf(w)));
    return TRUE;
}

} // namespace w32
