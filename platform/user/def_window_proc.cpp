// DefWindowProcA: what a window does with the messages its procedure leaves.
#include "user/internal.h"
#include "w32/gdi.h"

#include <cstring>

namespace w32 {
using namespace plat;

namespace {

// WM_CTLCOLORMSGBOX .. WM_CTLCOLORSTATIC
constexpr UINT kCtlColorFirst = 0x0132, kCtlColorEdit = 0x0133, kCtlColorListBox = 0x0134,
               kCtlColorLast = 0x0138;
constexpr COLORREF kFaceColor = 0xC0C0C0;   // the light grey of buttons and dialogs
constexpr COLORREF kWindowColor = 0xFFFFFF; // edit fields and lists

LRESULT EraseBackground(Window* w, HDC dc) {
    // Returning 0 tells the sender that the background was not erased.
    if (!w->wndClass->background || !dc) return 0;
    RECT r = ClientRect(w);
    FillRect(dc, &r, w->wndClass->background);
    return 1;
}

LRESULT SetCursorFromClass(Window* w, WPARAM wParam, LPARAM lParam) {
    // The parent is asked first and may settle the cursor for its child. If its procedure passes
    // the message on to here, it asks its own parent in turn, so the outermost window decides
    // first.
    if (w->IsChild() && w->parent && Send(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
    // FALSE lets the child that asked go on to its own class cursor.
    if (LOWORD(lParam) != HTCLIENT || !w->wndClass->cursor) return FALSE;
    SetCursor(w->wndClass->cursor);
    return TRUE;
}

LRESULT SetText(Window* w, LPCSTR text) {
    w->text = text ? text : "";
    // Only a visible caption shows the text at once; otherwise it is just stored.
    if (CaptionHeight(w) && IsShown(w)) {
        DrawFrame(w);
        MarkScreenDirty();
    }
    return TRUE;
}

LRESULT GetText(Window* w, WPARAM max, LPSTR out) {
    // A max of 0 must be refused before the subtraction below, which would wrap to a huge count.
    if (!out || max == 0) return 0;
    // max counts the ending zero: "Hello" with max 5 gives "Hell" and returns 4.
    std::size_t n = std::min<std::size_t>(w->text.size(), max - 1);
    std::memcpy(out, w->text.data(), n);
    out[n] = '\0';
    return LRESULT(n);
}

LRESULT ControlColor(UINT msg, HDC dc) {
    // Edit fields and lists are white, the other control colour messages grey. The brush has the
    // same colour as the text background, so that text does not stand in a differently coloured
    // box.
    bool white = msg == kCtlColorEdit || msg == kCtlColorListBox;
    SetTextColor(dc, 0x000000);
    SetBkColor(dc, white ? kWindowColor : kFaceColor);
    return reinterpret_cast<LRESULT>(GetStockObject(white ? WHITE_BRUSH : LTGRAY_BRUSH));
}

LRESULT HitTest(Window* w, LPARAM lParam) {
    POINT o = ClientOriginOnScreen(w);
    // The cast to SHORT keeps the sign: 0xFFFF is -1, a point left of or above the screen's
    // origin.
    int x = SHORT(LOWORD(lParam)) - o.x, y = SHORT(HIWORD(lParam)) - o.y;
    RECT c = ClientRect(w);
    if (x >= 0 && y >= 0 && x < c.right && y < c.bottom) return HTCLIENT;
    // The caption lies above the client area, at negative y: with a height of 20 it covers -20 to
    // -1.
    if (y < 0 && y >= -CaptionHeight(w)) return HTCAPTION;
    return HTBORDER;
}

} // namespace

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = FindWindowOf(hwnd);
    if (!w) return 0;
    switch (msg) {
    case WM_NCCREATE:
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_ERASEBKGND:
        return EraseBackground(w, reinterpret_cast<HDC>(wParam));
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // The empty BeginPaint and EndPaint pair marks the window as painted; without it WM_PAINT
        // would keep coming.
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_SETCURSOR:
        return SetCursorFromClass(w, wParam, lParam);
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) SetFocus(hwnd);
        return 0;
    case WM_SYSKEYDOWN:
        // Bit 29 of lParam says that Alt is held. The close goes to the top-level window, so
        // Alt+F4 in a child closes the whole window. It passes through WM_SYSCOMMAND, WM_CLOSE and
        // DestroyWindow, and a window procedure can stop it at either message.
        if (wParam == VK_F4 && (lParam & (LPARAM(1) << 29)))
            SendMessageA(TopLevelOf(w)->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits of a system command are for the system's own use and must be masked
        // off before comparing.
        if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageA(hwnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_SETTEXT:
        return SetText(w, reinterpret_cast<LPCSTR>(lParam));
    case WM_GETTEXT:
        return GetText(w, wParam, reinterpret_cast<LPSTR>(lParam));
    case WM_GETTEXTLENGTH:
        return LRESULT(w->text.size());
    case WM_NCHITTEST:
        return HitTest(w, lParam);
    default:
        if (msg >= kCtlColorFirst && msg <= kCtlColorLast)
            return ControlColor(msg, reinterpret_cast<HDC>(wParam));
        return 0;
    }
}

} // namespace w32
