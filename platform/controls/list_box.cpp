// LISTBOX: a list of lines with a selection and a vertical scroll bar, as the
// file dialogs need it; also the dropped list of a combo box.
#include "controls/list_box.h"

#include "controls/control_base.h"
#include "controls/item_list.h"
#include "w32/kernel.h"

#include <algorithm>
#include <cstring>

namespace w32::plat {
namespace {

constexpr int kBarWidth = 16;
constexpr DWORD kDoubleClickMs = 500;

// One per window, made at WM_NCCREATE and dropped at WM_NCDESTROY. A non-null combo switches the
// behaviour: the marked line is then hot instead of the selection, and a choice goes to the combo
// instead of being notified to the parent.
struct ListState {
    ItemList list;
    HFONT font = nullptr;
    HWND bar = nullptr;
    HWND combo = nullptr; // set for a combo's dropped list
    // First line shown. Scrolling code may set it out of range and rely on LayoutBar to clamp it
    // when there is a bar.
    int top = 0;
    int hot = -1; // dropped list: the line under the mouse or keys
    // Line of the previous click, or -1 when the next click cannot complete a double click.
    int lastClick = -1;
    DWORD lastClickTime = 0;
    bool redraw = true;
};

StateTable<ListState>& Lists() {
    static StateTable<ListState> table;
    return table;
}

int ItemHeight(const ListState& st) {
    return ListItemHeight(st.font);
}

// The client area without its one-pixel frame; drawing, hit tests and row counts all start from
// it.
RECT Inner(HWND h) {
    RECT rc;
    GetClientRect(h, &rc);
    InflateRect(&rc, -1, -1);
    return rc;
}

// Whole lines that fit: 100 pixels at 18 a line give 5. At least 1, so that paging still moves in
// a very small window.
int Rows(HWND h, const ListState& st) {
    RECT r = Inner(h);
    return std::max(1, static_cast<int>(r.bottom - r.top) / ItemHeight(st));
}

// Call after anything that changes the line count, the size, the font or top. It clamps top and
// brings the bar in step: 20 lines in 6 rows give a maximum of 14, so a top of 17 becomes 14. When
// all lines fit, the maximum is 0 and the bar is hidden.
void LayoutBar(HWND h, ListState& st) {
    if (!st.bar) return;
    RECT r = Inner(h);
    MoveWindow(st.bar, r.right - kBarWidth, r.top, kBarWidth, r.bottom - r.top, FALSE);
    int rows = Rows(h, st);
    int maxTop = std::max(0, st.list.Count() - rows);
    st.top = std::clamp(st.top, 0, maxTop);
    SetScrollRange(st.bar, SB_CTL, 0, maxTop, FALSE);
    SetScrollPos(st.bar, SB_CTL, st.top, FALSE);
    bool need = st.list.Count() > rows;
    if ((IsWindowVisible(st.bar) != 0) != need) ShowWindow(st.bar, need ? SW_SHOWNA : SW_HIDE);
}

int Marked(const ListState& st) {
    return st.combo ? st.hot : st.list.Selection();
}

void Draw(HWND h, HDC dc) {
    ListState* st = Lists().Find(h);
    if (!st || !st->redraw) return;
    RECT rc;
    GetClientRect(h, &rc);
    FrameSolid(dc, rc, st->combo ? look::kDark : look::kShadow);
    RECT r = Inner(h);
    if (st->bar && IsWindowVisible(st->bar)) r.right -= kBarWidth;
    // A dropped list asks its combo for the background, an ordinary list asks on its own behalf.
    HBRUSH back =
        AskCtlColor(st->combo ? st->combo : h, WM_CTLCOLORLISTBOX, dc, SolidBrush(look::kWindow));
    FillRect(dc, &r, back);
    HGDIOBJ old = SelectObject(dc, FontOr(st->font));
    SetBkMode(dc, TRANSPARENT);
    int ih = ItemHeight(*st);
    bool focused = GetFocus() == h;
    // Stops before a line that would be cut off at the bottom, which agrees with the whole lines
    // Rows counts.
    for (int i = st->top, y = r.top; i < st->list.Count() && y + ih <= r.bottom; ++i, y += ih) {
        RECT line{r.left, y, r.right, y + ih};
        bool marked = i == Marked(*st);
        if (marked) FillSolid(dc, line, look::kSelection);
        SetTextColor(dc, marked ? look::kSelectionText : look::kText);
        RECT text{line.left + 3, line.top, line.right - 2, line.bottom};
        DrawTextA(dc, st->list.Text(i).c_str(), -1, &text,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        if (marked && focused) DrawFocusMark(dc, line);
    }
    if (old) SelectObject(dc, old);
}

// Draws the control now, unless WM_SETREDRAW turned drawing off.
void Refresh(HWND h) {
    auto* st = Lists().Find(h);
    if (!st || !st->redraw) return;
    PaintNow(h, [h](HDC dc) { Draw(h, dc); });
}

void ScrollIntoView(HWND h, ListState& st, int index) {
    int rows = Rows(h, st);
    if (index < st.top)
        st.top = index;
    else if (index >= st.top + rows)
        st.top = index - rows + 1;
    LayoutBar(h, st);
}

// Returns a line index, -1 for the blank space below the last line, or -2 outside the lines, which
// includes the frame and a visible bar. The dropped list closes on -2 but not on -1.
int IndexAt(HWND h, const ListState& st, LPARAM lp) {
    auto v = static_cast<std::uintptr_t>(lp);
    // The SHORT casts keep the sign: with the mouse captured, a point left of or above the list
    // has negative coordinates.
    POINT p{static_cast<SHORT>(LOWORD(v)), static_cast<SHORT>(HIWORD(v))};
    RECT r = Inner(h);
    if (st.bar && IsWindowVisible(st.bar)) r.right -= kBarWidth;
    if (p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom) return -2;
    int i = st.top + (p.y - r.top) / ItemHeight(st);
    return i < st.list.Count() ? i : -1;
}

bool InBar(const ListState& st, HWND h, LPARAM lp) {
    if (!st.bar || !IsWindowVisible(st.bar)) return false;
    auto v = static_cast<std::uintptr_t>(lp);
    int x = static_cast<SHORT>(LOWORD(v)), y = static_cast<SHORT>(HIWORD(v));
    RECT r = Inner(h);
    return x >= r.right - kBarWidth && x < r.right && y >= r.top && y < r.bottom;
}

// Selecting the line already selected sends no notification. NotifyParent comes last because the
// parent's handler may refill or destroy this list, and st is not touched after it.
void Select(HWND h, ListState& st, int index, bool notify) {
    if (index < 0 || index >= st.list.Count()) return;
    bool changed = st.list.Selection() != index;
    st.list.SetSelection(index);
    ScrollIntoView(h, st, index);
    Refresh(h);
    if (notify && changed && (ControlStyle(h) & LBS_NOTIFY)) NotifyParent(h, LBN_SELCHANGE);
}

void ClickAt(HWND h, ListState& st, int index) {
    DWORD now = GetTickCount();
    bool dbl = index == st.lastClick && now - st.lastClickTime < kDoubleClickMs;
    // Forgetting the line after a double click makes a third click start a new pair.
    st.lastClick = dbl ? -1 : index;
    st.lastClickTime = now;
    Select(h, st, index, true);
    // The window is looked up again since the LBN_SELCHANGE handler run by Select may have
    // destroyed it.
    if (dbl && Lists().Find(h) && (ControlStyle(h) & LBS_NOTIFY)) NotifyParent(h, LBN_DBLCLK);
}

bool Key(HWND h, ListState& st, int vk) {
    int n = st.list.Count();
    if (n == 0) return false;
    int cur = st.combo ? st.hot : st.list.Selection();
    int rows = Rows(h, st);
    int next;
    switch (vk) {
    case VK_UP:
        next = cur - 1;
        break;
    case VK_DOWN:
        next = cur + 1;
        break;
    case VK_PRIOR:
        next = cur - rows;
        break;
    case VK_NEXT:
        next = cur + rows;
        break;
    case VK_HOME:
        next = 0;
        break;
    case VK_END:
        next = n - 1;
        break;
    default:
        return false;
    }
    next = std::clamp(cur < 0 && vk == VK_DOWN ? 0 : next, 0, n - 1);
    // In a dropped list the keys move only the highlight; the selection is left alone and nobody
    // is notified.
    if (st.combo) {
        st.hot = next;
        ScrollIntoView(h, st, next);
        Refresh(h);
    } else {
        Select(h, st, next, true);
    }
    return true;
}

// Each case sets top without checking it, and LayoutBar brings it back into range. SB_BOTTOM uses
// this: it asks for the line count and ends at the last full page.
void OnScroll(HWND h, ListState& st, WORD code, int pos) {
    int rows = Rows(h, st);
    switch (code) {
    case SB_LINEUP:
        st.top -= 1;
        break;
    case SB_LINEDOWN:
        st.top += 1;
        break;
    case SB_PAGEUP:
        st.top -= rows;
        break;
    case SB_PAGEDOWN:
        st.top += rows;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        st.top = pos;
        break;
    case SB_TOP:
        st.top = 0;
        break;
    case SB_BOTTOM:
        st.top = st.list.Count();
        break;
    case SB_ENDSCROLL:
        // The mouse was released in WM_LBUTTONDOWN to let the bar have it, and is taken back here
        // so that clicks outside the list are seen again.
        if (st.combo) CaptureMouse(h); // the dropped list keeps the mouse
        return;
    default:
        return;
    }
    LayoutBar(h, st);
    Refresh(h);
}

// Both callers return straight after this without using st, which leaves the combo free to destroy
// the list while it handles the message.
void Pick(ListState& st, int index) {
    HWND combo = st.combo;
    SendMessageA(combo, kComboListPick, static_cast<WPARAM>(index), 0);
}

// Copies the text with its terminator but returns the length without it, so the buffer needs one
// byte more than LB_GETTEXTLEN reports. A null buffer just gets the length.
LRESULT CopyText(const ListState& st, int i, LPARAM out) {
    if (!st.list.Valid(i)) return LB_ERR;
    if (out)
        std::memcpy(reinterpret_cast<char*>(out), st.list.Text(i).c_str(),
                    st.list.Text(i).size() + 1);
    return static_cast<LRESULT>(st.list.Text(i).size());
}

// Queries return at once; messages that change something break out of the switch, so that the bar
// and the picture are updated before the result is returned.
LRESULT ListMessage(HWND h, ListState& st, UINT msg, WPARAM wp, LPARAM lp) {
    auto text = reinterpret_cast<const char*>(lp);
    int index = static_cast<int>(static_cast<std::intptr_t>(wp));
    LRESULT r = 0;
    switch (msg) {
    case LB_ADDSTRING:
        r = st.list.Add(text);
        break;
    case LB_INSERTSTRING:
        r = st.list.Insert(index, text);
        break;
    case LB_DELETESTRING:
        r = st.list.Delete(index);
        break;
    case LB_RESETCONTENT:
        st.list.Reset(), st.top = 0, st.hot = -1;
        break;
    case LB_SETCURSEL:
        r = st.list.SetSelection(index);
        if (r >= 0) ScrollIntoView(h, st, index);
        break;
    case LB_GETCURSEL:
        return st.list.Selection();
    case LB_GETTEXT:
        return CopyText(st, index, lp);
    case LB_GETTEXTLEN:
        return st.list.Valid(index) ? LRESULT(st.list.Text(index).size()) : LB_ERR;
    case LB_GETCOUNT:
        return st.list.Count();
    case LB_FINDSTRING:
        return st.list.FindPrefix(index, text);
    case LB_SELECTSTRING:
        r = st.list.SelectPrefix(index, text);
        break;
    case LB_GETTOPINDEX:
        return st.top;
    case LB_SETTOPINDEX:
        st.top = index;
        break;
    case LB_GETITEMHEIGHT:
        return ItemHeight(st);
    case kComboListMove:
        if (wp == 0)
            st.hot = static_cast<int>(lp);
        else
            st.hot = std::clamp(st.hot + static_cast<int>(static_cast<std::intptr_t>(wp)), 0,
                                std::max(0, st.list.Count() - 1));
        if (st.list.Valid(st.hot)) ScrollIntoView(h, st, st.hot);
        break;
    case kComboListHot:
        return st.hot;
    default:
        return 0;
    }
    LayoutBar(h, st);
    Refresh(h);
    return r;
}

} // namespace

// Font height plus 2 pixels of space, so 16 gives 18. The minimum of 8 also keeps the divisions in
// Rows and IndexAt away from zero.
int ListItemHeight(HFONT font) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, FontOr(font));
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    if (old) SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return std::max<int>(tm.tmHeight + 2, 8);
}

LRESULT ListBoxProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTA*>(lp);
        // The state is made here, before WM_CREATE and WM_SIZE need it; messages that find no
        // state get the default handling.
        ListState& st = Lists().Make(h);
        st.list = ItemList((static_cast<DWORD>(cs->style) & LBS_SORT) != 0);
        // Null for an ordinary list; a combo passes its own window and so turns on the
        // dropped-list behaviour.
        st.combo = static_cast<HWND>(cs->lpCreateParams);
        return DefWindowProcA(h, msg, wp, lp);
    }
    ListState* st = Lists().Find(h);
    if (!st) return DefWindowProcA(h, msg, wp, lp);
    LRESULT answer = 0;
    if (AnswerFontMessage(h, msg, wp, lp, *st, answer, LayoutBar)) return answer;
    // Messages inside this range that ListMessage does not know are answered with 0 and do not
    // reach DefWindowProcA.
    if ((msg >= LB_ADDSTRING && msg <= LB_GETITEMHEIGHT) || msg == kComboListMove ||
        msg == kComboListHot)
        return ListMessage(h, *st, msg, wp, lp);
    switch (msg) {
    case WM_CREATE:
        if (ControlStyle(h) & WS_VSCROLL) {
            // Created without WS_VISIBLE: LayoutBar shows it once there are more lines than rows.
            st->bar = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | SBS_VERT, 0, 0, kBarWidth, 10,
                                      h, nullptr, nullptr, nullptr);
        }
        LayoutBar(h, *st);
        return 0;
    case WM_NCDESTROY:
        Lists().Drop(h);
        return DefWindowProcA(h, msg, wp, lp);
    case WM_SIZE:
        LayoutBar(h, *st);
        return 0;
    case WM_ERASEBKGND:
        // Draw fills the whole area itself, so erasing first would only flicker.
        return 1;
    case WM_PAINT:
        return PaintControl(h, Draw);
    case WM_GETDLGCODE:
        // Keeps the dialog manager from using arrow keys and typed letters for its own navigation.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_VSCROLL:
        OnScroll(h, *st, LOWORD(wp), static_cast<SHORT>(HIWORD(wp)));
        return 0;
    case WM_CTLCOLORSCROLLBAR:
        return 0; // the bar keeps the layer's own track colour
    case WM_LBUTTONDOWN: {
        if (st->combo) {
            // A dropped list holds the mouse, so a press on the bar arrives here. It is released
            // and the press is sent on in the bar's own coordinates: with the bar starting at x
            // 100 in the list, a click at 105 becomes 5.
            if (InBar(*st, h, lp)) {
                ReleaseMouse();
                auto v = static_cast<std::uintptr_t>(lp);
                POINT p{static_cast<SHORT>(LOWORD(v)), static_cast<SHORT>(HIWORD(v))};
                RECT br;
                GetWindowRect(st->bar, &br);
                POINT me = ClientOriginOnScreenOf(h);
                POINT origin{br.left - me.x, br.top - me.y};
                SendMessageA(st->bar, WM_LBUTTONDOWN, wp,
                             MAKELPARAM(static_cast<WORD>(p.x - origin.x),
                                        static_cast<WORD>(p.y - origin.y)));
                return 0;
            }
            // A press on a line does nothing yet; the pick is made when the button goes up.
            int i = IndexAt(h, *st, lp);
            if (i == -2) Pick(*st, -1); // a click outside closes the list
            return 0;
        }
        SetFocus(h);
        // SetFocus runs focus handlers that may destroy this window, so the earlier pointer is not
        // used again.
        st = Lists().Find(h);
        int i = st ? IndexAt(h, *st, lp) : -1;
        if (i >= 0) ClickAt(h, *st, i);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (st->combo) {
            int i = IndexAt(h, *st, lp);
            // Repaints only when the mouse reaches another line, not on each movement.
            if (i >= 0 && i != st->hot) {
                st->hot = i;
                Refresh(h);
            }
        }
        return 0;
    case WM_LBUTTONUP:
        if (st->combo) {
            int i = IndexAt(h, *st, lp);
            if (i >= 0) Pick(*st, i);
        }
        return 0;
    case WM_KEYDOWN:
        if (!Key(h, *st, static_cast<int>(wp))) return DefWindowProcA(h, msg, wp, lp);
        return 0;
    case WM_CHAR: {
        char prefix[2] = {static_cast<char>(wp), 0};
        // The search starts after the current selection and wraps, so pressing the same letter
        // again steps through the lines that begin with it.
        LRESULT found = st->list.FindPrefix(st->list.Selection(), prefix);
        if (found >= 0) Select(h, *st, static_cast<int>(found), true);
        return 0;
    }
    // The focus mark on the selected line depends on the focus, so both changes need a redraw.
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        Refresh(h);
        return 0;
    default:
        return DefWindowProcA(h, msg, wp, lp);
    }
}

} // namespace w32::plat
