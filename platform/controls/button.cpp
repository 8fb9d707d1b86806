// BUTTON: push and default push buttons, radio buttons (and check boxes),
// group boxes and owner-drawn buttons.
#include "controls/control_base.h"

#include <algorithm>

namespace w32::plat {
namespace {

// One per button window, made at WM_NCCREATE and dropped at WM_NCDESTROY.
struct ButtonState {
    HFONT font = nullptr;
    // Holds a BST_ check value, which BM_GETSTATE combines with the push and focus bits.
    WPARAM check = BST_UNCHECKED;
    bool pushed = false;   // drawn pressed
    bool tracking = false; // the mouse went down on it and is held
    bool redraw = true;
};

StateTable<ButtonState>& Buttons() {
    static StateTable<ButtonState> table;
    return table;
}

// Read from the window style on each call, because BM_SETSTYLE can change the kind while the
// button lives.
DWORD Kind(HWND h) {
    return ControlStyle(h) & BS_TYPEMASK;
}
bool IsRadio(DWORD k) {
    return k == BS_RADIOBUTTON || k == BS_AUTORADIOBUTTON;
}
bool IsCheck(DWORD k) {
    return k == BS_CHECKBOX || k == BS_AUTOCHECKBOX || k == BS_3STATE || k == BS_AUTO3STATE;
}

// A disabled label looks engraved: a light copy goes down first, one pixel right and down, and the
// gray text is drawn over it. An enabled label uses whatever text colour the caller left in the
// DC.
void DrawLabel(HDC dc, const std::string& text, RECT r, UINT format, bool enabled) {
    SetBkMode(dc, TRANSPARENT);
    if (!enabled) {
        SetTextColor(dc, look::kLight);
        RECT shifted{r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
        DrawTextA(dc, text.c_str(), -1, &shifted, format);
        SetTextColor(dc, look::kGrayText);
    }
    DrawTextA(dc, text.c_str(), -1, &r, format);
}

// DT_CALCRECT makes DrawTextA measure without drawing, so the result is the rectangle the text
// would fill.
RECT LabelExtent(HDC dc, const std::string& text, const RECT& within, UINT format) {
    RECT m = within;
    DrawTextA(dc, text.c_str(), -1, &m, format | DT_CALCRECT);
    return m;
}

void DrawPush(HWND h, HDC dc, const ButtonState& st, const RECT& rc) {
    HBRUSH face = AskCtlColor(h, WM_CTLCOLORBTN, dc, SolidBrush(look::kFace));
    // Set after AskCtlColor, so this colour wins over any text colour that call left in the DC.
    SetTextColor(dc, look::kText);
    bool isDefault = Kind(h) == BS_DEFPUSHBUTTON;
    RECT body = rc;
    if (isDefault) {
        // The default button's outline takes the outermost pixel, and the face shrinks by one to
        // stay inside it.
        FrameSolid(dc, body, look::kDark);
        InflateRect(&body, -1, -1);
    }
    DrawRaisedFace(dc, body, st.pushed, face);
    bool enabled = IsWindowEnabled(h) != 0;
    RECT text = body;
    if (st.pushed) text = RECT{text.left + 1, text.top + 1, text.right + 1, text.bottom + 1};
    DrawLabel(dc, WindowText(h), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE, enabled);
    if (GetFocus() == h) {
        RECT mark = body;
        InflateRect(&mark, -4, -4);
        DrawFocusMark(dc, mark);
    }
}

// A round mark of 13 pixels, drawn by rows: a dark ring (shaded at the top
// left), a white inside and, when checked, a dark dot.
void DrawRadioMark(HDC dc, int x, int y, bool checked, bool enabled) {
    // Half widths of the disc, row by row, around the centre column x + 6. Row 0 covers x + 4 to x
    // + 8, five pixels, and row 6 covers all thirteen.
    static const int kHalf[13] = {2, 4, 5, 5, 6, 6, 6, 6, 6, 5, 5, 4, 2};
    for (int row = 0; row < 13; ++row) {
        int half = kHalf[row];
        RECT line{x + 6 - half, y + row, x + 7 + half, y + row + 1};
        FillSolid(dc, line, row < 6 ? look::kShadow : look::kDark);
        // The first and last rows stay solid, which closes the ring at top and bottom.
        if (row == 0 || row == 12) continue;
        // Rows 1 and 11 keep two ring pixels on each side, the others one. In row 1 the half width
        // 4 becomes 2, so five inside pixels are filled.
        int inner = kHalf[row] - ((row == 1 || row == 11) ? 2 : 1);
        RECT in{x + 6 - inner, y + row, x + 7 + inner, y + row + 1};
        FillSolid(dc, in, enabled ? look::kWindow : look::kFace);
    }
    if (!checked) return;
    COLORREF c = enabled ? look::kDark : look::kGrayText;
    static const int kDot[5] = {1, 2, 2, 2, 1};
    for (int row = 0; row < 5; ++row) {
        RECT dot{x + 6 - kDot[row], y + 4 + row, x + 7 + kDot[row], y + 5 + row};
        FillSolid(dc, dot, c);
    }
}

void DrawCheckMark(HDC dc, int x, int y, WPARAM check, bool enabled) {
    RECT box{x, y, x + 13, y + 13};
    DrawSunkenField(dc, box, enabled ? look::kWindow : look::kFace);
    if (check == BST_UNCHECKED) return;
    // A state that is neither unchecked nor checked shows the same tick in gray. A disabled box
    // differs only in its background.
    COLORREF c = check == BST_CHECKED ? look::kDark : look::kGrayText;
    for (int i = 0; i < 7; ++i) { // a tick: down for three pixels, then up
        int px = x + 3 + i;
        // The centre of the stroke goes from y + 6 down to y + 8 at i = 2, then up to y + 4 at i =
        // 6. Each column is three pixels high.
        int py = i < 3 ? y + 6 + i : y + 8 - (i - 2);
        RECT t{px, py - 1, px + 1, py + 2};
        FillSolid(dc, t, c);
    }
}

void DrawRadioOrCheck(HWND h, HDC dc, const ButtonState& st, const RECT& rc) {
    HBRUSH back = AskCtlColor(h, WM_CTLCOLORSTATIC, dc, SolidBrush(look::kFace));
    FillRect(dc, &rc, back);
    bool enabled = IsWindowEnabled(h) != 0;
    // Centres the 13 pixel mark: a control 20 high leaves 3 pixels above it and 4 below.
    int markY = rc.top + (rc.bottom - rc.top - 13) / 2;
    if (IsRadio(Kind(h)))
        DrawRadioMark(dc, rc.left, markY, st.check == BST_CHECKED, enabled);
    else
        DrawCheckMark(dc, rc.left, markY, st.check, enabled);
    std::string text = WindowText(h);
    if (text.empty()) return;
    // The label starts 18 pixels in: 13 for the mark and 5 of space.
    RECT label{rc.left + 18, rc.top, rc.right, rc.bottom};
    DrawLabel(dc, text, label, DT_LEFT | DT_VCENTER | DT_SINGLELINE, enabled);
    if (GetFocus() == h) {
        // Measured from the top of the label, so only the height and the right edge are used and
        // the vertical centring is redone here. With a label 20 high and text 13 high, the mark
        // runs from 2 to 17, one pixel beyond the text at each end.
        RECT ext = LabelExtent(dc, text, label, DT_LEFT | DT_SINGLELINE);
        int hgt = ext.bottom - ext.top;
        RECT mark{label.left - 2, label.top + (label.bottom - label.top - hgt) / 2 - 1,
                  std::min(ext.right + 2, rc.right), 0};
        mark.bottom = std::min(mark.top + hgt + 2, rc.bottom);
        DrawFocusMark(dc, mark);
    }
}

// Frame and text only: the inside is left as the parent drew it.
void DrawGroupBox(HWND h, HDC dc, const RECT& rc) {
    std::string text = WindowText(h);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    // The top line of the frame runs through the middle of the title's height.
    int top = rc.top + tm.tmHeight / 2;
    RECT outer{rc.left, top, rc.right - 1, rc.bottom - 1};
    RECT inner{rc.left + 1, top + 1, rc.right, rc.bottom};
    // The light frame sits one pixel right and down and is drawn first, so the shadow frame over
    // it gives an etched line.
    FrameSolid(dc, inner, look::kLight);
    FrameSolid(dc, outer, look::kShadow);
    if (text.empty()) return;
    HBRUSH back = AskCtlColor(h, WM_CTLCOLORSTATIC, dc, SolidBrush(look::kFace));
    RECT label{rc.left + 8, rc.top, rc.right - 8, rc.top + tm.tmHeight};
    RECT ext = LabelExtent(dc, text, label, DT_LEFT | DT_SINGLELINE);
    // Wipes the frame line behind the title with two pixels to spare on each side, so it must come
    // after the frames and before the text.
    RECT gap{ext.left - 2, ext.top, std::min(ext.right + 2, rc.right - 6), ext.bottom};
    FillRect(dc, &gap, back);
    DrawLabel(dc, text, label, DT_LEFT | DT_SINGLELINE, IsWindowEnabled(h) != 0);
}

// Leaves the painting to the parent, so without a parent nothing is drawn. The structure lives on
// this stack frame and is valid only until SendMessageA returns.
void DrawOwner(HWND h, HDC dc, const ButtonState& st, const RECT& rc) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = static_cast<UINT>(ControlId(h));
    // Every redraw is reported as a whole one, even when only focus or the pressed look changed.
    // The parent has to tell the cases apart by itemState.
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = (st.pushed ? ODS_SELECTED : 0) | (GetFocus() == h ? ODS_FOCUS : 0) |
                    (IsWindowEnabled(h) ? 0 : ODS_DISABLED);
    dis.hwndItem = h;
    dis.hDC = dc;
    dis.rcItem = rc;
    HWND parent = GetParent(h);
    if (parent) SendMessageA(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

void Draw(HWND h, HDC dc) {
    ButtonState* st = Buttons().Find(h);
    if (!st || !st->redraw) return;
    RECT rc;
    GetClientRect(h, &rc);
    // The control's font is selected for whichever drawing routine runs, and the old one goes back
    // before the DC is handed on.
    HGDIOBJ old = SelectObject(dc, FontOr(st->font));
    DWORD k = Kind(h);
    if (k == BS_OWNERDRAW)
        DrawOwner(h, dc, *st, rc);
    else if (k == BS_GROUPBOX)
        DrawGroupBox(h, dc, rc);
    else if (IsRadio(k) || IsCheck(k))
        DrawRadioOrCheck(h, dc, *st, rc);
    else
        DrawPush(h, dc, *st, rc);
    if (old) SelectObject(dc, old);
}

// Draws the control now, unless WM_SETREDRAW turned drawing off.
void Refresh(HWND h) {
    auto* st = Buttons().Find(h);
    if (!st || !st->redraw) return;
    PaintNow(h, [h](HDC dc) { Draw(h, dc); });
}

// The check state changes before the parent is told, so a BN_CLICKED handler that asks for
// BM_GETCHECK gets the new value. The notification comes last because the handler may destroy the
// button.
void Click(HWND h) {
    DWORD k = Kind(h);
    if (k == BS_AUTOCHECKBOX) Buttons().Find(h)->check ^= BST_CHECKED;
    if (k == BS_AUTORADIOBUTTON) Buttons().Find(h)->check = BST_CHECKED;
    Refresh(h);
    NotifyParent(h, BN_CLICKED);
}

// Does nothing when the look stays the same, so dragging the mouse within the button causes no
// repaint.
void SetPushed(HWND h, ButtonState& st, bool pushed) {
    if (st.pushed == pushed) return;
    st.pushed = pushed;
    Refresh(h);
}

bool Inside(HWND h, LPARAM lp) {
    RECT rc;
    GetClientRect(h, &rc);
    // The coordinates are signed: while the mouse is captured it can be left of or above the
    // button, and 0xFFFB must read as -5, not 65531.
    int x = static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lp)));
    int y = static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(lp)));
    return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
}

// Tells the dialog code how to treat the control: push buttons say whether they are the default
// one, and a group box passes for static text.
LRESULT DialogCode(HWND h) {
    switch (Kind(h)) {
    case BS_DEFPUSHBUTTON:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
    case BS_USERBUTTON:
    case BS_OWNERDRAW:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
        return DLGC_STATIC;
    default:
        return DLGC_BUTTON;
    }
}

} // namespace

// Messages that arrive before the state exists or after it is dropped go straight to the default
// procedure.
LRESULT ButtonProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        Buttons().Make(h);
        return DefWindowProcA(h, msg, wp, lp);
    }
    ButtonState* st = Buttons().Find(h);
    if (!st) return DefWindowProcA(h, msg, wp, lp);
    LRESULT answer = 0;
    if (AnswerFontMessage(h, msg, wp, lp, *st, answer)) return answer;
    switch (msg) {
    case WM_NCDESTROY:
        Buttons().Drop(h);
        return DefWindowProcA(h, msg, wp, lp);
    case WM_NCHITTEST:
        // Lets the mouse through to the windows beneath, so a group box does not block the
        // controls it surrounds.
        if (Kind(h) == BS_GROUPBOX) return HTTRANSPARENT;
        return DefWindowProcA(h, msg, wp, lp);
    case WM_ERASEBKGND:
        // Claims the background is erased. Each kind paints its own, and the inside of a group box
        // must stay as the parent drew it.
        return 1;
    case WM_PAINT:
        return PaintControl(h, Draw);
    case WM_GETDLGCODE:
        return DialogCode(h);
    case WM_LBUTTONDOWN:
        if (Kind(h) == BS_GROUPBOX) return 0;
        SetFocus(h);
        CaptureMouse(h);
        // SetFocus sends messages whose handlers may destroy this button, so the state is looked
        // up afresh before it is used.
        st = Buttons().Find(h);
        if (!st) return 0;
        st->tracking = true;
        SetPushed(h, *st, true);
        return 0;
    case WM_MOUSEMOVE:
        // While the button is held, it pops up when the mouse leaves it and goes down again when
        // the mouse returns.
        if (st->tracking) SetPushed(h, *st, Inside(h, lp));
        return 0;
    case WM_LBUTTONUP: {
        if (!st->tracking) return 0;
        // Worked out before SetPushed clears the pressed flag. The click itself comes last, once
        // tracking and capture are over, so its handler may open a dialog or destroy the button.
        bool inside = st->pushed && Inside(h, lp);
        st->tracking = false;
        SetPushed(h, *st, false);
        if (MouseCapture() == h) ReleaseMouse();
        if (inside) Click(h);
        return 0;
    }
    case WM_CHAR:
        // The space bar clicks at once, without showing the button pressed.
        if (wp == ' ' && Kind(h) != BS_GROUPBOX) Click(h);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
        Refresh(h);
        return 0;
    case WM_SETTEXT: {
        // The default procedure stores the text first, so that the repaint shows the new label.
        LRESULT r = DefWindowProcA(h, msg, wp, lp);
        Refresh(h);
        return r;
    }
    case BM_GETCHECK:
        return static_cast<LRESULT>(st->check);
    case BM_SETCHECK:
        // Other kinds ignore the message. Setting the mark this way sends no BN_CLICKED.
        if (IsRadio(Kind(h)) || IsCheck(Kind(h))) {
            if (st->check != wp) {
                st->check = wp;
                Refresh(h);
            }
        }
        return 0;
    case BM_GETSTATE:
        // A checked button with the focus answers BST_CHECKED | BST_FOCUS, 1 | 8 = 9.
        return static_cast<LRESULT>(st->check | (st->pushed ? BST_PUSHED : 0) |
                                    (GetFocus() == h ? BST_FOCUS : 0));
    case BM_SETSTATE:
        SetPushed(h, *st, wp != 0);
        return 0;
    case BM_SETSTYLE:
        // Only the low 16 bits, which hold the button styles, are replaced; WS_VISIBLE, WS_CHILD
        // and the rest of the high word survive. 0x50010000 with BS_DEFPUSHBUTTON becomes
        // 0x50010001.
        SetStyleOf(h, (ControlStyle(h) & ~0xFFFFu) | static_cast<DWORD>(wp & 0xFFFF));
        if (LOWORD(static_cast<std::uintptr_t>(lp))) Refresh(h);
        return 0;
    case BM_CLICK:
        if (IsWindowEnabled(h)) Click(h);
        return 0;
    default:
        return DefWindowProcA(h, msg, wp, lp);
    }
}

} // namespace w32::plat
