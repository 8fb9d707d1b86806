// MessageBoxA: the system message box, a modal dialog of the layer's own
// (a caption bar, an optional warning sign, the text, one or two buttons).
#include "controls/dialog_manager.h"
#include "user/internal.h"
#include "w32/controls.h"
#include "w32/gdi.h"

#include <algorithm>
#include <vector>

namespace w32 {
namespace {

using plat::DialogItemLayout;
using plat::DialogLayout;

// The low four bits choose the buttons and the next four the icon, so MB_OKCANCEL | MB_ICONWARNING
// (0x31) splits into 0x01 and 0x30.
constexpr UINT kButtonMask = 0x0000000F;
constexpr UINT kIconMask = 0x000000F0;
// This id differs from the button ids, so a WM_COMMAND from the text item cannot end the dialog.
constexpr WORD kTextId = 0xFFFF;
// Sizes in dialog units (2 px each).
constexpr int kMargin = 8, kIconSize = 16, kButtonW = 44, kButtonH = 14, kButtonGap = 6;
constexpr int kMinTextPx = 120, kMaxTextPx = 440;

struct Button {
    int id;
    const char* text;
};

// The order matters: Layout makes the first entry the default button. A button set not listed here
// falls back to OK alone. `hasCancel` in MessageBoxA must name the same sets that contain IDCANCEL
// here.
std::vector<Button> ButtonsOf(UINT type) {
    switch (type & kButtonMask) {
    case MB_OKCANCEL:
        return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default:
        return {{IDOK, "OK"}};
    }
}

// The text's size in pixels when wrapped at its widest allowed width.
SIZE MeasureText(const char* text) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    // The first pass measures the text as one line to find its natural width; the second wraps it
    // at the clamped width to find the height. A 300 px line gets 302 px and stays on one line,
    // while a 1000 px line is held to 440 px and wraps.
    RECT one{0, 0, kMaxTextPx, 0};
    DrawTextA(dc, text, -1, &one, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    int width = std::clamp<int>(one.right - one.left + 2, kMinTextPx, kMaxTextPx);
    RECT wrapped{0, 0, width, 0};
    DrawTextA(dc, text, -1, &wrapped, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    if (old) SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return SIZE{width, wrapped.bottom - wrapped.top};
}

DialogItemLayout Item(const char* cls, const char* text, WORD id, DWORD style, int x, int y, int cx,
                      int cy) {
    DialogItemLayout it;
    it.className = cls;
    it.text = text;
    it.id = id;
    it.style = style | WS_CHILD | WS_VISIBLE;
    it.x = SHORT(x), it.y = SHORT(y), it.cx = SHORT(cx), it.cy = SHORT(cy);
    return it;
}

DialogLayout Layout(const char* text, const char* caption, UINT type) {
    SIZE px = MeasureText(text);
    bool icon = (type & kIconMask) == MB_ICONWARNING;
    int textX = kMargin + (icon ? kIconSize + kMargin : 0);
    // Pixels become dialog units by halving and rounding up, so the item is never narrower than
    // the measured text: 301 px gives 151 units, or 302 px. The height is at least that of the
    // icon when there is one.
    int textW = (px.cx + 1) / 2, textH = std::max<int>((px.cy + 1) / 2, icon ? kIconSize : 8);
    auto buttons = ButtonsOf(type);
    int rowW = int(buttons.size()) * kButtonW + int(buttons.size() - 1) * kButtonGap;

    DialogLayout d;
    d.style = WS_POPUP | WS_CAPTION;
    d.caption = caption ? caption : "Error";
    // The wider of the text and the button row decides. For OK and Cancel the row is 2 * 44 + 6 =
    // 94 units, so the dialog is at least 110 wide and the buttons start at x = 8 and x = 58.
    d.cx = SHORT(std::max(textX + textW + kMargin, rowW + 2 * kMargin));
    int buttonY = kMargin + textH + kMargin;
    d.cy = SHORT(buttonY + kButtonH + kMargin);
    // Text lower than the icon is centred beside it: 16 px of text is 8 units, which in a 16-unit
    // row starts at 8 + 4 = 12.
    d.items.push_back(Item("STATIC", text, kTextId, SS_LEFT | SS_NOPREFIX, textX,
                           kMargin + (textH - (px.cy + 1) / 2) / 2, textW, textH));
    int x = (d.cx - rowW) / 2;
    for (std::size_t i = 0; i < buttons.size(); ++i, x += kButtonW + kButtonGap) {
        DWORD style = (i == 0 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP;
        d.items.push_back(Item("BUTTON", buttons[i].text, WORD(buttons[i].id), style, x, buttonY,
                               kButtonW, kButtonH));
    }
    return d;
}

// A yellow warning triangle with an exclamation mark, in the icon's place.
void DrawWarningSign(HWND dialog) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    // The layout's units are doubled to pixels here, giving a 32 px square at (16, 16). Layout
    // keeps that square free by starting the text at unit 32, so both must change together.
    int s = kIconSize * 2, x0 = kMargin * 2, y0 = kMargin * 2;
    POINT tri[3] = {{x0 + s / 2, y0}, {x0 + s - 1, y0 + s - 2}, {x0, y0 + s - 2}};
    HBRUSH yellow = CreateSolidBrush(RGB(255, 220, 0));
    HGDIOBJ oldBrush = SelectObject(dc, yellow);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    Polygon(dc, tri, 3);
    // With s = 32 the bar covers rows 10 to 20 of the square and the dot rows 24 to 27, both 4 px
    // wide.
    RECT bang{x0 + s / 2 - 2, y0 + s / 3, x0 + s / 2 + 2, y0 + s - 11};
    RECT dot{x0 + s / 2 - 2, y0 + s - 8, x0 + s / 2 + 2, y0 + s - 4};
    FillRect(dc, &bang, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    FillRect(dc, &dot, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // The old pen and brush go back first, because a brush must not be deleted while it is
    // selected into a DC.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(yellow);
    EndPaint(dialog, &ps);
}

void Center(HWND dialog) {
    RECT r;
    GetWindowRect(dialog, &r);
    int w = r.right - r.left, h = r.bottom - r.top;
    MoveWindow(dialog, (GetSystemMetrics(SM_CXSCREEN) - w) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - h) / 2, w, h, FALSE);
}

// MB_TASKMODAL: every other enabled top-level window is disabled meanwhile.
std::vector<HWND> DisableTopLevels(HWND except) {
    // The handles are collected before any window is disabled, so the list is not walked while
    // EnableWindow works. Windows that were already disabled are left out, so MessageBoxA does not
    // enable them at the end.
    std::vector<HWND> disabled;
    for (plat::Window* w : plat::TopLevelWindows())
        if (w->alive && w->Enabled() && w->handle != except) disabled.push_back(w->handle);
    for (HWND h : disabled)
        EnableWindow(h, FALSE);
    return disabled;
}

} // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    // An owner handle that no longer names a window is treated as no owner, and the box still
    // appears.
    if (owner && !IsWindow(owner)) owner = nullptr;
    bool warning = (type & kIconMask) == MB_ICONWARNING;
    bool hasCancel = (type & kButtonMask) == MB_OKCANCEL || (type & kButtonMask) == MB_RETRYCANCEL;
    plat::DialogFn proc = [warning, hasCancel](HWND h, UINT msg, WPARAM wp, LPARAM) -> INT_PTR {
        switch (msg) {
        case WM_INITDIALOG:
            Center(h);
            return TRUE;
        case WM_PAINT:
            if (!warning) return FALSE;
            DrawWarningSign(h);
            return TRUE;
        case WM_COMMAND: {
            int id = LOWORD(wp);
            if (id == IDCANCEL && !hasCancel) id = IDOK; // Esc on an OK-only box
            if (id == IDOK || id == IDCANCEL || id == IDRETRY) EndDialog(h, id);
            return TRUE;
        }
        default:
            return FALSE;
        }
    };
    std::vector<HWND> disabled;
    // This must come before RunDialog, or the box would be among the windows disabled. The owner
    // is left out of the list and passed to RunDialog instead.
    if (type & MB_TASKMODAL) disabled = DisableTopLevels(owner);
    INT_PTR result =
        plat::RunDialog(nullptr, Layout(text ? text : "", caption, type), owner, proc, 0);
    // Handles rather than pointers are kept across the dialog's run, since a window may be
    // destroyed while the box is open.
    for (HWND h : disabled)
        EnableWindow(h, TRUE);
    // A negative result from RunDialog is reported as 0, MessageBoxA's failure value, which is
    // none of the button ids.
    return result < 0 ? 0 : int(result);
}

} // namespace w32
