// SCROLLBAR controls. Clicks and keys only tell the parent (WM_HSCROLL or
// WM_VSCROLL); the thumb moves when the parent sets the position. While the
// thumb is dragged it follows the mouse, and the parent hears SB_THUMBTRACK
// and, at release, SB_THUMBPOSITION.
#include "controls/control_base.h"
#include "controls/scroll_model.h"

namespace w32::plat {
namespace {

constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kRepeatDelay = 400; // ms before a held arrow or page repeats
constexpr UINT kRepeatPeriod = 80;

// What one bar remembers between messages. The model holds the position the parent set; trackPos
// is kept apart from it, so a drag moves the drawn thumb without changing what SBM_GETPOS answers.
struct BarState {
    ScrollModel model;
    ScrollPart pressed = ScrollPart::None; // part held down
    bool dragging = false;
    int grab = 0;      // offset of the mouse inside the thumb
    int trackPos = 0;  // the dragged thumb's position
    POINT mouse{0, 0}; // last mouse position while held
    bool redraw = true;
};

StateTable<BarState>& Bars() {
    static StateTable<BarState> table;
    return table;
}

bool Vertical(HWND h) {
    return (ControlStyle(h) & SBS_VERT) != 0;
}

// Measured from the client area on every call, so no stored layout can go stale after a resize.
ScrollGeometry GeometryOf(HWND h) {
    RECT rc;
    GetClientRect(h, &rc);
    return ScrollGeometry(rc.right - rc.left, rc.bottom - rc.top, Vertical(h));
}

// The position travels in the high word, so 16 bits of it reach the parent: -5 goes out as 0xFFFB
// and reads back as -5 through a SHORT. The bar's handle in lParam tells the parent which bar
// spoke.
void Send(HWND h, WORD code, int pos = 0) {
    HWND parent = GetParent(h);
    if (!parent) return;
    SendMessageA(parent, Vertical(h) ? WM_VSCROLL : WM_HSCROLL,
                 MAKEWPARAM(code, static_cast<WORD>(static_cast<SHORT>(pos))),
                 reinterpret_cast<LPARAM>(h));
}

void DrawArrowButton(HDC dc, const RECT& r, Arrow dir, bool pressed, bool enabled) {
    DrawRaisedFace(dc, r, pressed, SolidBrush(look::kFace));
    RECT glyph = r;
    if (pressed) glyph = RECT{r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
    DrawArrowGlyph(dc, glyph, dir, enabled);
}

void Draw(HWND h, HDC dc) {
    BarState* st = Bars().Find(h);
    if (!st || !st->redraw) return;
    ScrollGeometry g = GeometryOf(h);
    bool vert = g.Vertical();
    // A bar with an empty range looks disabled too, since there is nothing to scroll.
    bool enabled = IsWindowEnabled(h) && st->model.Max() > st->model.Min();
    HBRUSH track = AskCtlColor(h, WM_CTLCOLORSCROLLBAR, dc, SolidBrush(look::kTrack));
    RECT t = g.Track();
    FillRect(dc, &t, track);
    // A held page area shows darker between the thumb and the bar's end.
    ScrollModel shown = st->model;
    // Moves a copy of the model, so the thumb follows the mouse while the stored position stays
    // the parent's.
    if (st->dragging) shown.SetPos(st->trackPos);
    RECT thumb = g.Thumb(shown);
    if (st->pressed == ScrollPart::PageUp || st->pressed == ScrollPart::PageDown) {
        RECT dark = t;
        bool up = st->pressed == ScrollPart::PageUp;
        // Cuts the track at the thumb: paging up keeps the part before it, paging down the part
        // after it.
        if (vert)
            (up ? dark.bottom : dark.top) = up ? thumb.top : thumb.bottom;
        else
            (up ? dark.right : dark.left) = up ? thumb.left : thumb.right;
        // An empty thumb is all zeros and would give a meaningless cut, so the shading is skipped
        // then.
        if (thumb.right > thumb.left) FillSolid(dc, dark, look::kShadow);
    }
    DrawArrowButton(dc, g.UpArrow(), vert ? Arrow::Up : Arrow::Left,
                    st->pressed == ScrollPart::LineUp, enabled);
    DrawArrowButton(dc, g.DownArrow(), vert ? Arrow::Down : Arrow::Right,
                    st->pressed == ScrollPart::LineDown, enabled);
    if (enabled && thumb.right > thumb.left)
        DrawRaisedFace(dc, thumb, false, SolidBrush(look::kFace));
    if (GetFocus() == h && thumb.right > thumb.left) {
        RECT mark = thumb;
        InflateRect(&mark, -3, -3);
        DrawFocusMark(dc, mark);
    }
}

// Draws the control now, unless WM_SETREDRAW turned drawing off.
void Refresh(HWND h) {
    auto* st = Bars().Find(h);
    if (!st || !st->redraw) return;
    PaintNow(h, [h](HDC dc) { Draw(h, dc); });
}

// The SHORT casts keep the sign. A captured mouse can be left of or above the bar, where 0xFFFF
// must read as -1 and not 65535.
POINT PointOf(LPARAM lp) {
    auto v = static_cast<std::uintptr_t>(lp);
    return POINT{static_cast<SHORT>(LOWORD(v)), static_cast<SHORT>(HIWORD(v))};
}

// Starts a hold. The thumb begins a drag and sends nothing yet; an arrow or page area sends its
// code at once and arms the repeat timer. Refresh comes before Send, so the pressed look shows
// while the parent handles the message.
void MouseDown(HWND h, BarState& st, POINT p) {
    ScrollGeometry g = GeometryOf(h);
    ScrollPart part = g.HitTest(st.model, p);
    if (part == ScrollPart::None) return;
    if (ControlStyle(h) & WS_TABSTOP) SetFocus(h);
    CaptureMouse(h);
    st.pressed = part;
    st.mouse = p;
    if (part == ScrollPart::Thumb) {
        st.dragging = true;
        // Keeps the grabbed point under the mouse: with the thumb at 50 and a press at 57, grab is
        // 7, and a move to 60 puts the thumb's edge at 53.
        st.grab = (g.Vertical() ? p.y : p.x) - g.ThumbStart(st.model);
        st.trackPos = st.model.Pos();
        Refresh(h);
        return;
    }
    Refresh(h);
    Send(h, ScrollGeometry::CodeFor(part));
    SetTimer(h, kRepeatTimer, kRepeatDelay, nullptr);
}

void MouseMove(HWND h, BarState& st, POINT p) {
    st.mouse = p;
    if (!st.dragging) return;
    ScrollGeometry g = GeometryOf(h);
    int pos = g.PosFromThumb(st.model, (g.Vertical() ? p.y : p.x) - st.grab);
    // Several pixels can map to one position, so the parent hears of a drag only when the position
    // changes.
    if (pos == st.trackPos) return;
    st.trackPos = pos;
    Refresh(h);
    Send(h, SB_THUMBTRACK, pos);
}

// Ends a hold. The drag's result is copied and the state reset before anything is sent, so a
// handler that calls back into the bar finds it released. The last Refresh draws the thumb from
// the model again: if the parent did not set the new position, the thumb jumps back.
void MouseUp(HWND h, BarState& st) {
    if (st.pressed == ScrollPart::None) return;
    KillTimer(h, kRepeatTimer);
    bool dragged = st.dragging;
    int pos = st.trackPos;
    st.pressed = ScrollPart::None;
    st.dragging = false;
    if (MouseCapture() == h) ReleaseMouse();
    if (dragged) Send(h, SB_THUMBPOSITION, pos);
    // The parent may have destroyed the bar while handling SB_THUMBPOSITION, so the state is
    // looked up again and `st` is not used from here on.
    if (Bars().Find(h)) Send(h, SB_ENDSCROLL);
    Refresh(h);
}

// Repeats a held arrow or page while the mouse stays on that part.
void Repeat(HWND h, BarState& st) {
    // The button may come up while MouseDown is still inside Send, which then arms the timer with
    // nothing held; the first tick stops it here.
    if (st.pressed == ScrollPart::None || st.dragging) {
        KillTimer(h, kRepeatTimer);
        return;
    }
    // Setting the same timer id replaces the first long delay with the short period.
    SetTimer(h, kRepeatTimer, kRepeatPeriod, nullptr);
    // The timer keeps running when the mouse leaves the part, so coming back resumes the repeat.
    // Paging pauses once the thumb arrives under the mouse.
    if (GeometryOf(h).HitTest(st.model, st.mouse) == st.pressed)
        Send(h, ScrollGeometry::CodeFor(st.pressed));
}

// Returns false for arrows that run across the bar, so that the caller passes them to the default
// handler. Page, Home and End work for both directions.
bool Key(HWND h, WPARAM vk) {
    bool vert = Vertical(h);
    switch (static_cast<int>(vk)) {
    case VK_UP:
        if (!vert) return false;
        Send(h, SB_LINEUP);
        return true;
    case VK_DOWN:
        if (!vert) return false;
        Send(h, SB_LINEDOWN);
        return true;
    case VK_LEFT:
        if (vert) return false;
        Send(h, SB_LINELEFT);
        return true;
    case VK_RIGHT:
        if (vert) return false;
        Send(h, SB_LINERIGHT);
        return true;
    case VK_PRIOR:
        Send(h, SB_PAGEUP);
        return true;
    case VK_NEXT:
        Send(h, SB_PAGEDOWN);
        return true;
    case VK_HOME:
        Send(h, SB_TOP);
        return true;
    case VK_END:
        Send(h, SB_BOTTOM);
        return true;
    default:
        return false;
    }
}

} // namespace

// State lives from WM_NCCREATE to WM_NCDESTROY; messages outside that span get default handling.
LRESULT ScrollBarProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        Bars().Make(h);
        return DefWindowProcA(h, msg, wp, lp);
    }
    BarState* st = Bars().Find(h);
    if (!st) return DefWindowProcA(h, msg, wp, lp);
    switch (msg) {
    case WM_NCDESTROY:
        Bars().Drop(h);
        return DefWindowProcA(h, msg, wp, lp);
    case WM_ERASEBKGND:
        // Claims the erase as done: Draw covers the track and both arrows itself, and a separate
        // erase would flicker.
        return 1;
    case WM_PAINT:
        return PaintControl(h, Draw);
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
        MouseDown(h, *st, PointOf(lp));
        return 0;
    case WM_MOUSEMOVE:
        MouseMove(h, *st, PointOf(lp));
        return 0;
    case WM_LBUTTONUP:
        MouseUp(h, *st);
        return 0;
    case WM_TIMER:
        if (wp == kRepeatTimer) Repeat(h, *st);
        return 0;
    case WM_KEYDOWN:
        if (!Key(h, wp)) return DefWindowProcA(h, msg, wp, lp);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
        Refresh(h);
        return 0;
    case WM_SETREDRAW:
        // Turning drawing back on does not repaint; the next paint or Refresh does.
        st->redraw = wp != 0;
        return 0;
    case SBM_SETPOS: {
        int old = st->model.SetPos(static_cast<int>(wp));
        // Compares after clamping: asking for 150 at position 100 of 0..100 changes nothing and
        // draws nothing.
        if (lp && old != st->model.Pos()) Refresh(h);
        return old;
    }
    case SBM_GETPOS:
        return st->model.Pos();
    // Answers the old position and does not draw; SetScrollRange invalidates the bar when asked
    // to.
    case SBM_SETRANGE: {
        int old = st->model.Pos();
        st->model.SetRange(static_cast<int>(wp), static_cast<int>(lp));
        return old;
    }
    case SBM_GETRANGE:
        if (wp) *reinterpret_cast<INT*>(wp) = st->model.Min();
        if (lp) *reinterpret_cast<INT*>(lp) = st->model.Max();
        return 0;
    default:
        return DefWindowProcA(h, msg, wp, lp);
    }
}

} // namespace w32::plat

namespace w32 {

using namespace w32::plat;

namespace {
// Accepts bar controls alone; a window's own SB_HORZ and SB_VERT bars are refused by all the
// functions below.
bool IsBarControl(HWND bar, int which) {
    return which == SB_CTL && bar && IsWindow(bar);
}
} // namespace

// A result of 0 can mean a refused handle or a previous position of 0.
int SetScrollPos(HWND bar, int which, int pos, BOOL redraw) {
    if (!IsBarControl(bar, which)) return 0;
    return static_cast<int>(SendMessageA(bar, SBM_SETPOS, static_cast<WPARAM>(pos), redraw));
}

int GetScrollPos(HWND bar, int which) {
    if (!IsBarControl(bar, which)) return 0;
    return static_cast<int>(SendMessageA(bar, SBM_GETPOS, 0, 0));
}

BOOL SetScrollRange(HWND bar, int which, int min, int max, BOOL redraw) {
    if (!IsBarControl(bar, which)) return FALSE;
    SendMessageA(bar, SBM_SETRANGE, static_cast<WPARAM>(min), max);
    // Repaints later through WM_PAINT, unlike SetScrollPos, which draws at once.
    if (redraw) InvalidateRect(bar, nullptr, TRUE);
    return TRUE;
}

BOOL GetScrollRange(HWND bar, int which, INT* min, INT* max) {
    if (!IsBarControl(bar, which)) return FALSE;
    SendMessageA(bar, SBM_GETRANGE, reinterpret_cast<WPARAM>(min), reinterpret_cast<LPARAM>(max));
    return TRUE;
}

BOOL ShowScrollBar(HWND bar, int which, BOOL show) {
    if (!IsBarControl(bar, which)) return FALSE;
    ShowWindow(bar, show ? SW_SHOW : SW_HIDE);
    return TRUE;
}

} // namespace w32
