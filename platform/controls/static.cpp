// STATIC: text (left, centred, right; wrapped, '\n' breaks, '&' prefixes),
// black and white rectangles and frames, and icons. A visible static whose
// text changes draws itself at once.
#include "controls/control_base.h"

#include "w32/res.h"

#include <cstdlib>

namespace w32::plat {
namespace {

// `font` stays null until one is set, and FontOr then picks the fallback; `icon` is loaded once,
// at creation.
struct StaticState {
    HFONT font = nullptr;
    HICON icon = nullptr;
    bool redraw = true;
};

StateTable<StaticState>& Statics() {
    static StateTable<StaticState> table;
    return table;
}

DWORD Kind(HWND h) {
    return ControlStyle(h) & SS_TYPEMASK;
}

void DrawStaticText(HWND h, HDC dc, const StaticState& st, const RECT& rc) {
    HBRUSH back = AskCtlColor(h, WM_CTLCOLORSTATIC, dc, SolidBrush(look::kFace));
    FillRect(dc, &rc, back);
    DWORD style = ControlStyle(h);
    UINT format = DT_WORDBREAK;
    switch (Kind(h)) {
    case SS_CENTER:
        format |= DT_CENTER;
        break;
    case SS_RIGHT:
        format |= DT_RIGHT;
        break;
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP:
        // Assigns instead of adding, to drop DT_WORDBREAK: these kinds stay on one line.
        format = DT_SINGLELINE;
        break;
    default:
        break;
    }
    // Must follow the switch, or the plain assignment above would lose the flag.
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    HGDIOBJ old = SelectObject(dc, FontOr(st.font));
    SetBkMode(dc, TRANSPARENT);
    // Comes after AskCtlColor, so the gray of a disabled control wins over a text colour the
    // parent set there.
    if (!IsWindowEnabled(h)) SetTextColor(dc, look::kGrayText);
    std::string text = WindowText(h);
    // DrawTextA takes a rectangle it may change, so it gets a copy.
    RECT r = rc;
    DrawTextA(dc, text.c_str(), -1, &r, format);
    // Puts the previous font back, so the control's font does not stay selected in the DC.
    if (old) SelectObject(dc, old);
}

void Draw(HWND h, HDC dc) {
    StaticState* st = Statics().Find(h);
    if (!st || !st->redraw) return;
    RECT rc;
    GetClientRect(h, &rc);
    switch (Kind(h)) {
    case SS_BLACKRECT:
        FillSolid(dc, rc, RGB(0, 0, 0));
        break;
    case SS_GRAYRECT:
        FillSolid(dc, rc, look::kShadow);
        break;
    case SS_WHITERECT:
        FillSolid(dc, rc, RGB(255, 255, 255));
        break;
    case SS_BLACKFRAME:
        FrameSolid(dc, rc, RGB(0, 0, 0));
        break;
    case SS_GRAYFRAME:
        FrameSolid(dc, rc, look::kShadow);
        break;
    case SS_WHITEFRAME:
        FrameSolid(dc, rc, RGB(255, 255, 255));
        break;
    case SS_ICON:
        // Without a loaded icon nothing is drawn, not even a background.
        if (st->icon) DrawIcon(dc, 0, 0, st->icon);
        break;
    default:
        DrawStaticText(h, dc, *st, rc);
        break;
    }
}

// Draws the control now, unless WM_SETREDRAW turned drawing off.
void Refresh(HWND h) {
    auto* st = Statics().Find(h);
    if (!st || !st->redraw) return;
    PaintNow(h, [h](HDC dc) { Draw(h, dc); });
}

} // namespace

LRESULT StaticProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        StaticState& st = Statics().Make(h);
        auto* cs = reinterpret_cast<CREATESTRUCTA*>(lp);
        // For an icon static the window name is a resource name, not text to show. It is read here
        // because it arrives with the creation data.
        if ((static_cast<DWORD>(cs->style) & SS_TYPEMASK) == SS_ICON && cs->lpszName &&
            *cs->lpszName) {
            const char* name = cs->lpszName;
            // "#12" names an icon by number.
            st.icon = name[0] == '#'
                          ? LoadIconA(cs->hInstance,
                                      MAKEINTRESOURCEA(static_cast<WORD>(std::atoi(name + 1))))
                          : LoadIconA(cs->hInstance, name);
        }
        return DefWindowProcA(h, msg, wp, lp);
    }
    StaticState* st = Statics().Find(h);
    if (!st) return DefWindowProcA(h, msg, wp, lp);
    LRESULT answer = 0;
    // Font messages are answered first, from the state's `font`, and do not reach the switch.
    if (AnswerFontMessage(h, msg, wp, lp, *st, answer)) return answer;
    switch (msg) {
    case WM_NCDESTROY:
        Statics().Drop(h);
        return DefWindowProcA(h, msg, wp, lp);
    case WM_NCHITTEST:
        // Lets the mouse through to the window beneath, so a label does not swallow clicks;
        // SS_NOTIFY statics keep them and report them to the parent.
        if (!(ControlStyle(h) & SS_NOTIFY)) return HTTRANSPARENT;
        return DefWindowProcA(h, msg, wp, lp);
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        return PaintControl(h, Draw);
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_SETTEXT: {
        // The default handler must store the text first, since Refresh reads it back through
        // WindowText. Icons skip the redraw because their text is not shown.
        LRESULT r = DefWindowProcA(h, msg, wp, lp);
        if (Kind(h) != SS_ICON) Refresh(h);
        return r;
    }
    case WM_ENABLE:
        Refresh(h);
        return 0;
    case WM_LBUTTONDOWN:
        if (ControlStyle(h) & SS_NOTIFY) NotifyParent(h, 0);
        return 0;
    default:
        return DefWindowProcA(h, msg, wp, lp);
    }
}

} // namespace w32::plat
