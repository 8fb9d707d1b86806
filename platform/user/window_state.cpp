// Showing, moving, enabling and naming windows, and the tree queries.
#include "kernel/named_mutex.h"
#include "user/internal.h"

#include <cstring>

namespace w32 {
using namespace plat;

namespace {

// Carries out the calls that change or query a single window. Most look the handle up with
// FindWindowOf and return a zero result when it is not live. The changing calls edit the style
// bits or the rectangle, ask for repainting and send the matching message. Text calls only forward
// to the window's procedure, so each class decides what its text is.
void SendSizeIfNeeded(Window* w) {
    RECT c = ClientRect(w);
    // Set before the send, so a ShowWindow made from the WM_SIZE handler does not send a second
    // one.
    w->sized = true;
    Send(w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(c.right), WORD(c.bottom)));
}

bool Activates(int cmd) {
    return cmd == SW_SHOWNORMAL || cmd == SW_SHOW || cmd == SW_RESTORE || cmd == SW_SHOWMAXIMIZED;
}

} // namespace

BOOL IsWindow(HWND hwnd) {
    return FindWindowOf(hwnd) ? TRUE : FALSE;
}

BOOL ShowWindow(HWND hwnd, int cmd) {
    if (IsFirstCopyWindow(hwnd)) // another copy may only be asked to restore its window
        return cmd == SW_RESTORE || cmd == SW_SHOW || cmd == SW_SHOWNORMAL
                   ? SendInstanceRequest(hwnd, InstanceRequest::Restore)
                   : FALSE;
    Window* w = FindWindowOf(hwnd);
    if (!w) return FALSE;
    bool wasVisible = w->Visible();
    if (cmd == SW_HIDE) {
        if (!wasVisible) return FALSE;
        // Must precede clearing WS_VISIBLE, because IsShown reads that bit.
        if (IsShown(w)) InvalidateUnder(w);
        w->style &= ~WS_VISIBLE;
        ForgetWindow(w);
        MarkScreenDirty();
        return TRUE;
    }
    // Minimizing changes nothing, which agrees with IsIconic answering FALSE.
    if (cmd == SW_MINIMIZE || cmd == SW_SHOWMINIMIZED) return wasVisible ? TRUE : FALSE;
    if (!wasVisible) {
        w->style |= WS_VISIBLE;
        if (!w->IsChild()) BringToTop(w);
        InvalidateClientArea(w, ClientRect(w), true);
        MarkScreenDirty();
    }
    HWND h = w->handle;
    // Showing and activating may run window procedures that destroy the window, so the handle is
    // checked again before each further step.
    if (!w->IsChild() && Activates(cmd) && FindWindowOf(h)) ActivateWindow(w);
    if (FindWindowOf(h) && !w->sized) SendSizeIfNeeded(w);
    // The result is the earlier visibility, not success: showing a hidden window returns FALSE.
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = FindWindowOf(hwnd);
    return w && IsShown(w) ? TRUE : FALSE;
}

BOOL IsIconic(HWND) {
    return FALSE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    Window* w = FindWindowOf(hwnd);
    if (!w) return FALSE;
    RECT next{x, y, x + std::max(0, width), y + std::max(0, height)};
    // Only the size counts: moving a 200x100 window to another place keeps its surface and sends
    // no WM_SIZE.
    bool resized = next.right - next.left != w->rect.right - w->rect.left ||
                   next.bottom - next.top != w->rect.bottom - w->rect.top;
    bool shown = IsShown(w);
    // Done while w->rect still holds the old place, which the move is about to uncover.
    if (shown && repaint) InvalidateUnder(w);
    w->rect = next;
    if (!w->IsChild() && resized) {
        // The new surface does not take over the old pixels, so the whole client area is
        // invalidated even when repaint is FALSE.
        w->surface = std::make_shared<Surface>(next.right - next.left, next.bottom - next.top);
        InvalidateClientArea(w, ClientRect(w), true);
    } else if (shown && repaint) {
        InvalidateClientArea(w, ClientRect(w), true);
    }
    MarkScreenDirty();
    if (resized) SendSizeIfNeeded(w);
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
    Window* w = FindWindowOf(hwnd);
    if (!w || !rect) return FALSE;
    // A child's rect is relative to its parent, so the screen position is found by stepping back
    // from the client origin. With the parent's client at (100,120), a child at (10,20) with a 1
    // pixel border has its client origin at (111,141) and its corner at (110,140).
    POINT o = ClientOriginOnScreen(w);
    int b = BorderWidth(w);
    LONG left = o.x - b, top = o.y - b - CaptionHeight(w);
    *rect = RECT{left, top, left + (w->rect.right - w->rect.left),
                 top + (w->rect.bottom - w->rect.top)};
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
    Window* w = FindWindowOf(hwnd);
    if (!w || !rect) return FALSE;
    *rect = ClientRect(w);
    return TRUE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    if (IsFirstCopyWindow(hwnd)) {
        if (enable) SendInstanceRequest(hwnd, InstanceRequest::Enable); // never to disable
        return FALSE; // the other copy's answer is not waited for
    }
    Window* w = FindWindowOf(hwnd);
    if (!w) return FALSE;
    bool wasDisabled = !w->Enabled();
    if (enable && wasDisabled) {
        w->style &= ~WS_DISABLED;
        Send(w, WM_ENABLE, TRUE, 0);
    } else if (!enable && !wasDisabled) {
        w->style |= WS_DISABLED;
        // Walks from the focus window up through its parents, so the focus is also dropped when it
        // lies in a child of the disabled window.
        for (Window* f = FocusWindow(); f; f = f->IsChild() ? f->parent : nullptr)
            if (f == w) {
                SetFocus(nullptr);
                break;
            }
        Send(w, WM_ENABLE, FALSE, 0);
    }
    // TRUE means the window was disabled before the call; a window that was already enabled gives
    // FALSE.
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
    // Looks at the window's own bit only, unlike IsWindowVisible, which also asks the ancestors;
    // TakesInput is the test that includes them.
    Window* w = FindWindowOf(hwnd);
    return w && w->Enabled() ? TRUE : FALSE;
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
    Window* w = FindWindowOf(hwnd);
    if (!w) return FALSE;
    return Send(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

int GetWindowTextA(HWND hwnd, LPSTR out, int max) {
    Window* w = FindWindowOf(hwnd);
    if (!w || !out || max <= 0) return 0;
    return int(Send(w, WM_GETTEXT, WPARAM(max), reinterpret_cast<LPARAM>(out)));
}

int GetWindowTextLengthA(HWND hwnd) {
    Window* w = FindWindowOf(hwnd);
    return w ? int(Send(w, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

HWND GetParent(HWND hwnd) {
    Window* w = FindWindowOf(hwnd);
    if (!w) return nullptr;
    // A child answers with its parent, a popup with its owner, and a dead one counts as none.
    Window* p = w->IsChild() ? w->parent : w->owner;
    return p && p->alive ? p->handle : nullptr;
}

HWND GetDlgItem(HWND dialog, int id) {
    Window* w = FindWindowOf(dialog);
    if (!w) return nullptr;
    // Searches direct children only, in creation order, so the first made wins when ids repeat.
    for (Window* c : w->children)
        if (c->alive && c->id == id) return c->handle;
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = FindWindowOf(hwnd);
    return w && w->IsChild() ? w->id : 0;
}

} // namespace w32
