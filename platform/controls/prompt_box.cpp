/*
 * Shows a modal message with either an OK button or Yes and No, and returns the id of the answer.
 * The text is measured first, since its wrapped height decides where the buttons go and how tall
 * the window is. The layout is then built in memory and run with a small procedure that centres
 * the window, sets the focus and turns button commands into the result.
 */
#include "controls/prompt_box.h"

#include "controls/control_base.h"
#include "controls/dialog_manager.h"

#include <algorithm>

namespace w32::plat {
namespace {

constexpr int kTextId = 100;
constexpr int kTextWidthUnits = 140;

// Measures at two pixels to a dialog unit, so 140 units wrap at 280 pixels. The height is halved
// and rounded up, 33 pixels giving 17 units, so the last row is not cut.
int TextHeightUnits(const char* text) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    RECT r{0, 0, kTextWidthUnits * 2, 16};
    DrawTextA(dc, text, -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    if (old) SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return std::max<int>(8, (r.bottom - r.top + 1) / 2);
}

DialogItemLayout Item(const char* cls, const char* text, WORD id, DWORD style, SHORT x, SHORT y,
                      SHORT cx, SHORT cy) {
    DialogItemLayout it;
    it.className = cls;
    it.text = text;
    it.id = id;
    it.style = style | WS_CHILD | WS_VISIBLE;
    it.x = x, it.y = y, it.cx = cx, it.cy = cy;
    return it;
}

} // namespace

int ShowPrompt(HWND owner, const char* text, const char* caption, PromptButtons buttons) {
    int textH = TextHeightUnits(text ? text : "");
    DialogLayout d;
    d.style = WS_POPUP | WS_CAPTION;
    d.caption = caption ? caption : "";
    d.cx = kTextWidthUnits + 16;
    // Text 16 units high gives a window of 52, with buttons from 32 to 46 and 6 units left below.
    d.cy = static_cast<SHORT>(textH + 36);
    d.items.push_back(Item("STATIC", text ? text : "", kTextId, SS_LEFT | SS_NOPREFIX, 8, 8,
                           kTextWidthUnits, static_cast<SHORT>(textH)));
    SHORT by = static_cast<SHORT>(textH + 16);
    if (buttons == PromptButtons::Ok) {
        d.items.push_back(Item("BUTTON", "&OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP,
                               static_cast<SHORT>(d.cx / 2 - 20), by, 40, 14));
    } else {
        // Replacing a file is not undone: No is the default answer.
        d.items.push_back(Item("BUTTON", "&Yes", IDYES, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP,
                               static_cast<SHORT>(d.cx / 2 - 44), by, 40, 14));
        // The pair is centred in the width of 156: Yes covers 34 to 74 and No 82 to 122.
        d.items.push_back(Item("BUTTON", "&No", IDNO, BS_DEFPUSHBUTTON | WS_TABSTOP,
                               static_cast<SHORT>(d.cx / 2 + 4), by, 40, 14));
    }
    bool yesNo = buttons == PromptButtons::YesNo;
    DialogFn proc = [yesNo](HWND h, UINT msg, WPARAM wp, LPARAM) -> INT_PTR {
        if (msg == WM_INITDIALOG) {
            RECT r;
            GetWindowRect(h, &r);
            int w = r.right - r.left, hh = r.bottom - r.top;
            MoveWindow(h, (GetSystemMetrics(SM_CXSCREEN) - w) / 2,
                       (GetSystemMetrics(SM_CYSCREEN) - hh) / 2, w, hh, FALSE);
            // TRUE lets the dialog manager place the focus. With Yes and No it is set by hand, and
            // FALSE keeps it on No.
            if (!yesNo) return TRUE;
            SetFocus(GetDlgItem(h, IDNO));
            return FALSE;
        }
        if (msg == WM_COMMAND) {
            int id = LOWORD(wp);
            // IDCANCEL has no button here, so it is turned into the harmless answer: No to a
            // question, OK to a plain message.
            if (id == IDCANCEL)
                EndDialog(h, yesNo ? IDNO : IDOK);
            else if (id == IDOK || id == IDYES || id == IDNO)
                EndDialog(h, id);
            return TRUE;
        }
        return FALSE;
    };
    return static_cast<int>(RunDialog(nullptr, d, owner, proc, 0));
}

} // namespace w32::plat
