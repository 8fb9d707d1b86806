// COMBOBOX: a drop-down list (CBS_DROPDOWNLIST) or an edit field with a list
// (CBS_DROPDOWN). The height given at creation is the height of the dropped
// list; the control itself is as tall as its field. The list drops in a popup
// above every other window.
//
// A parent may destroy the control while it handles any notification, so
// after each one the state is looked up again (Combos().Find) before it is
// touched.
#include "controls/control_base.h"
#include "controls/edit_draw.h"
#include "controls/item_list.h"
#include "controls/list_box.h"

#include <algorithm>
#include <cstring>

namespace w32::plat {
namespace {

constexpr int kButtonWidth = 16;

// The lines and the selection live here. The popup is a separate LISTBOX window, filled from this
// list each time it drops.
struct ComboState {
    ItemList list;
    // Used when hasEdit is set; a plain drop-down list shows its selected line instead.
    EditLine edit;
    bool hasEdit = false;
    HFONT font = nullptr;
    int dropHeight = 0; // of the whole control when dropped, as created
    // Set while the list is down and null otherwise. Key handling, the pressed arrow button and
    // CB_GETDROPPEDSTATE all go by it.
    HWND popup = nullptr;
    // Horizontal offset of the edit text in pixels, added back when a click is turned into a caret
    // position.
    int scroll = 0;
    bool redraw = true;
};

StateTable<ComboState>& Combos() {
    static StateTable<ComboState> table;
    return table;
}

// The 6 extra pixels are three at the top and three at the bottom: two of border and one of margin
// around the highlight, which leaves the highlight exactly one line high.
int FieldHeight(const ComboState& st) {
    return ListItemHeight(st.font) + 6;
}

// Lies inside the two pixel border: in a control 100 wide it runs from 82 to 98.
RECT ButtonRect(HWND h) {
    RECT rc;
    GetClientRect(h, &rc);
    return RECT{rc.right - 2 - kButtonWidth, rc.top + 2, rc.right - 2, rc.bottom - 2};
}

// An edit field may hold text that matches no line, so its own text counts there. A drop-down list
// without a selection shows an empty string.
std::string Shown(const ComboState& st) {
    if (st.hasEdit) return st.edit.Text();
    return st.list.Valid(st.list.Selection()) ? st.list.Text(st.list.Selection()) : "";
}

void Draw(HWND h, HDC dc) {
    ComboState* st = Combos().Find(h);
    if (!st || !st->redraw) return;
    RECT rc;
    GetClientRect(h, &rc);
    bool enabled = IsWindowEnabled(h) != 0;
    HBRUSH back = AskCtlColor(h, WM_CTLCOLOREDIT, dc, SolidBrush(look::kWindow));
    DrawSunkenField(dc, rc, look::kWindow);
    RECT field{rc.left + 2, rc.top + 2, rc.right - 2 - kButtonWidth, rc.bottom - 2};
    // A disabled field is filled with the face colour instead of the brush AskCtlColor returned.
    FillRect(dc, &field, enabled ? back : SolidBrush(look::kFace));
    HGDIOBJ old = SelectObject(dc, FontOr(st->font));
    bool focused = GetFocus() == h;
    RECT text{field.left + 2, field.top, field.right - 1, field.bottom};
    if (st->hasEdit) {
        // While the list is down the field counts as unfocused, just as the highlight below is
        // held back, because the keys then act on the list.
        DrawEditText(dc, text, st->edit, focused && !st->popup, st->scroll, look::kWindow);
    } else {
        bool mark = focused && !st->popup;
        RECT hi{field.left + 1, field.top + 1, field.right - 1, field.bottom - 1};
        if (mark) FillSolid(dc, hi, look::kSelection);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, !enabled ? look::kGrayText : mark ? look::kSelectionText : look::kText);
        std::string s = Shown(*st);
        // DT_NOPREFIX keeps an '&' in a line visible instead of turning it into an underline.
        DrawTextA(dc, s.c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        if (mark) DrawFocusMark(dc, hi);
    }
    if (old) SelectObject(dc, old);
    RECT b = ButtonRect(h);
    DrawRaisedFace(dc, b, st->popup != nullptr, SolidBrush(look::kFace));
    DrawArrowGlyph(dc, b, Arrow::Down, enabled);
}

// Draws the control now, unless WM_SETREDRAW turned drawing off.
void Refresh(HWND h) {
    auto* st = Combos().Find(h);
    if (!st || !st->redraw) return;
    PaintNow(h, [h](HDC dc) { Draw(h, dc); });
}

// Leaves typed text alone when no line is selected.
void ShowSelectionInEdit(ComboState& st) {
    if (st.hasEdit && st.list.Valid(st.list.Selection()))
        st.edit.SetText(st.list.Text(st.list.Selection()));
}

// Selects a line as the player does, telling the parent when it changed.
void PlayerSelect(HWND h, ComboState& st, int index) {
    // Choosing the line that is already selected sends no CBN_SELCHANGE. The notification stands
    // last in this function since st may be gone afterwards.
    if (!st.list.Valid(index) || index == st.list.Selection()) return;
    st.list.SetSelection(index);
    ShowSelectionInEdit(st);
    Refresh(h);
    NotifyParent(h, CBN_SELCHANGE);
}

// Climbs out of nested child windows, because the popup has to be owned by a top-level window.
HWND TopLevel(HWND h) {
    while (GetParent(h) && (ControlStyle(h) & WS_CHILD))
        h = GetParent(h);
    return h;
}

// Takes the list away and selects pick, or cancels when pick is negative. The parent hears
// CBN_SELCHANGE if the line changed, then CBN_SELENDOK or CBN_SELENDCANCEL, then CBN_CLOSEUP.
void CloseUp(HWND h, ComboState& st, int pick) {
    if (!st.popup) return;
    HWND popup = st.popup;
    // Cleared before the capture is released and the window destroyed, so a nested call caused by
    // their messages finds the list closed and returns at once.
    st.popup = nullptr;
    if (MouseCapture() == popup) ReleaseMouse();
    DestroyWindow(popup);
    if (!Combos().Find(h)) return;
    Refresh(h);
    if (pick >= 0) PlayerSelect(h, st, pick);
    if (!Combos().Find(h)) return;
    NotifyParent(h, pick >= 0 ? CBN_SELENDOK : CBN_SELENDCANCEL);
    if (Combos().Find(h)) NotifyParent(h, CBN_CLOSEUP);
}

void DropDown(HWND h, ComboState& st) {
    if (st.popup) return;
    // Sent before the lines are counted and copied, so a parent may fill the list in its handler.
    NotifyParent(h, CBN_DROPDOWN);
    if (!Combos().Find(h)) return;
    RECT r;
    GetWindowRect(h, &r);
    int ih = ListItemHeight(st.font);
    // The list gets what the creation height leaves below the field, but at least one line, and
    // shrinks to fit fewer lines. With lines of 16, a field of 22 and a creation height of 120
    // there is room for 98: three lines take 50, ten lines are held to 98, and an empty list takes
    // 18.
    int room = std::max(st.dropHeight - (r.bottom - r.top), ih + 2);
    int listH = std::min(room, std::max(1, st.list.Count()) * ih + 2);
    int y = r.bottom;
    // Opens upward when the list would pass the bottom of the screen.
    if (y + listH > GetSystemMetrics(SM_CYSCREEN)) y = r.top - listH;
    DWORD style = WS_POPUP | ((ControlStyle(h) & WS_VSCROLL) ? WS_VSCROLL : 0);
    // WS_EX_NOACTIVATE, like SW_SHOWNA below, keeps the program's own window active. The last
    // argument hands the list box this control's handle.
    HWND popup = CreateWindowExA(WS_EX_NOACTIVATE, "LISTBOX", "", style, r.left, y,
                                 r.right - r.left, listH, TopLevel(h), nullptr, nullptr, h);
    if (!popup) return;
    st.popup = popup;
    SendMessageA(popup, WM_SETFONT, reinterpret_cast<WPARAM>(st.font), FALSE);
    for (int i = 0; i < st.list.Count(); ++i)
        SendMessageA(popup, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(st.list.Text(i).c_str()));
    // A first argument of 0 moves the list's highlight to the given line; DroppedKey passes 1 or
    // -1 to step from the current one.
    SendMessageA(popup, kComboListMove, 0, st.list.Selection());
    ShowWindow(popup, SW_SHOWNA);
    // The focus stays on the control, which forwards keys to the list, while the mouse is captured
    // by the popup so that clicks outside it arrive there too.
    if (GetFocus() != h) SetFocus(h);
    CaptureMouse(popup);
    Refresh(h);
}

// Closing this way accepts the line highlighted in the list, so a click on the control, F4, Enter
// and Tab all choose it.
void Toggle(HWND h, ComboState& st) {
    if (st.popup)
        CloseUp(h, st, static_cast<int>(SendMessageA(st.popup, kComboListHot, 0, 0)));
    else
        DropDown(h, st);
}

// Keys move only the highlight in the popup. The control's own selection stays as it was until the
// list closes, which is why Escape needs to restore nothing.
bool DroppedKey(HWND h, ComboState& st, int vk) {
    switch (vk) {
    case VK_UP:
        SendMessageA(st.popup, kComboListMove, WPARAM(-1), 0);
        return true;
    case VK_DOWN:
        SendMessageA(st.popup, kComboListMove, 1, 0);
        return true;
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
        SendMessageA(st.popup, WM_KEYDOWN, static_cast<WPARAM>(vk), 0);
        return true;
    case VK_RETURN:
    case VK_TAB:
    case VK_F4:
        Toggle(h, st);
        return true;
    case VK_ESCAPE:
        CloseUp(h, st, -1);
        return true;
    default:
        return true; // the list keeps every key while it is down
    }
}

// Returns whether the key was used; an unused one goes on to the default procedure.
bool ClosedKey(HWND h, ComboState& st, int vk) {
    int cur = st.list.Selection(), n = st.list.Count();
    if (vk == VK_F4) {
        DropDown(h, st);
        return true;
    }
    if (st.hasEdit) {
        bool handled = false;
        // In an edit field, Up and Down skip the editing code and walk the list, while Left,
        // Right, Home and End belong to the text.
        if (vk != VK_UP && vk != VK_DOWN) {
            bool changed = EditKey(st.edit, vk, ShiftDown(), handled);
            if (changed) {
                Refresh(h);
                NotifyParent(h, CBN_EDITUPDATE);
                if (Combos().Find(h)) NotifyParent(h, CBN_EDITCHANGE);
            } else if (handled) {
                Refresh(h);
            }
            // By now a handler may have destroyed the control, so only the local flag is used.
            return handled;
        }
    }
    // Up and Down count as used even with no lines to move through.
    if (n == 0) return vk == VK_UP || vk == VK_DOWN;
    int next = cur;
    switch (vk) {
    case VK_UP:
    case VK_LEFT:
        next = cur - 1;
        break;
    case VK_DOWN:
    case VK_RIGHT:
        next = cur + 1;
        break;
    case VK_PRIOR:
        next = cur - 8;
        break;
    case VK_NEXT:
        next = cur + 8;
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
    PlayerSelect(h, st, std::clamp(cur < 0 ? 0 : next, 0, n - 1));
    return true;
}

// In an edit field the character goes into the text. In a drop-down list it looks for a line
// starting with it, and then moves the highlight if the list is down or selects the line if it is
// closed.
void TypeChar(HWND h, ComboState& st, char c) {
    if (st.hasEdit) {
        if (!st.edit.Type(c)) return;
        Refresh(h);
        NotifyParent(h, CBN_EDITUPDATE);
        if (Combos().Find(h)) NotifyParent(h, CBN_EDITCHANGE);
        return;
    }
    char prefix[2] = {c, 0};
    LRESULT found = st.list.FindPrefix(st.list.Selection(), prefix);
    if (found >= 0) {
        if (st.popup)
            SendMessageA(st.popup, kComboListMove, 0, found);
        else
            PlayerSelect(h, st, static_cast<int>(found));
    }
}

// Shrinks the control to its field and keeps its place and width. GetWindowRect answers in screen
// coordinates but MoveWindow expects a child's position within its parent: at screen 140,90 in a
// parent whose client area starts at 100,60, the position is 40,30.
void FitHeight(HWND h, const ComboState& st) {
    RECT r;
    GetWindowRect(h, &r);
    POINT p{r.left, r.top};
    HWND parent = GetParent(h);
    if (parent) {
        POINT o = ClientOriginOnScreenOf(parent);
        p.x -= o.x;
        p.y -= o.y;
    }
    MoveWindow(h, p.x, p.y, r.right - r.left, FieldHeight(st), FALSE);
}

// A click in the edit field puts the caret between the letters under it.
void PlaceCaret(HWND h, ComboState& st, int x) {
    HDC dc = GetDC(h);
    if (dc) {
        HGDIOBJ old = SelectObject(dc, FontOr(st.font));
        // The text starts 4 pixels in, two of border and two of margin as in Draw, and may be
        // scrolled. The font has to be selected first, or the letters would be measured with the
        // wrong widths.
        st.edit.MoveTo(CaretFromX(dc, st.edit.Text(), x - 4 + st.scroll), false);
        if (old) SelectObject(dc, old);
        ReleaseDC(h, dc);
    }
    Refresh(h);
}

// The limit includes the closing zero: "Hello" with a limit of 4 copies "Hel" and returns 3.
// Turning away a limit of 0 keeps max - 1 from wrapping round.
LRESULT CopyText(const std::string& s, WPARAM max, LPARAM out) {
    if (!out || max == 0) return 0;
    std::size_t n = std::min<std::size_t>(s.size(), max - 1);
    std::memcpy(reinterpret_cast<char*>(out), s.data(), n);
    reinterpret_cast<char*>(out)[n] = 0;
    return static_cast<LRESULT>(n);
}

// Cases that may change the visible field break out to the repaint at the end; queries and added
// lines return directly.
LRESULT ComboMessage(HWND h, ComboState& st, UINT msg, WPARAM wp, LPARAM lp) {
    auto text = reinterpret_cast<const char*>(lp);
    // Goes through a signed type so that a WPARAM of -1 arrives as -1.
    int index = static_cast<int>(static_cast<std::intptr_t>(wp));
    LRESULT r = CB_OKAY;
    switch (msg) {
    case CB_ADDSTRING:
        return st.list.Add(text);
    case CB_INSERTSTRING:
        return st.list.Insert(index, text);
    case CB_DELETESTRING:
        r = st.list.Delete(index);
        break;
    case CB_RESETCONTENT:
        st.list.Reset();
        if (st.hasEdit) st.edit.SetText("");
        break;
    case CB_GETCOUNT:
        return st.list.Count();
    case CB_GETCURSEL:
        return st.list.Selection();
    case CB_SETCURSEL:
        // Selecting by message sends no CBN_SELCHANGE; that is kept for choices the player makes.
        r = st.list.SetSelection(index);
        ShowSelectionInEdit(st);
        break;
    case CB_SELECTSTRING:
        r = st.list.SelectPrefix(index, text);
        if (r >= 0) ShowSelectionInEdit(st);
        break;
    case CB_FINDSTRING:
        return st.list.FindPrefix(index, text);
    case CB_FINDSTRINGEXACT:
        return st.list.FindExact(index, text);
    case CB_GETLBTEXT:
        if (!st.list.Valid(index)) return CB_ERR;
        // The buffer must hold the text and its closing zero, one byte more than CB_GETLBTEXTLEN
        // answers. A null buffer just gets the length.
        if (lp)
            std::memcpy(reinterpret_cast<char*>(lp), st.list.Text(index).c_str(),
                        st.list.Text(index).size() + 1);
        return static_cast<LRESULT>(st.list.Text(index).size());
    case CB_GETLBTEXTLEN:
        return st.list.Valid(index) ? LRESULT(st.list.Text(index).size()) : CB_ERR;
    case CB_GETITEMDATA:
        return st.list.Valid(index) ? LRESULT(st.list.Data(index)) : CB_ERR;
    case CB_SETITEMDATA:
        if (!st.list.Valid(index)) return CB_ERR;
        st.list.SetData(index, static_cast<std::uintptr_t>(lp));
        return CB_OKAY;
    case CB_SHOWDROPDOWN:
        if (wp)
            DropDown(h, st);
        else
            CloseUp(h, st, -1);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return st.popup ? TRUE : FALSE;
    case CB_LIMITTEXT:
        st.edit.SetLimit(index);
        return TRUE;
    case CB_GETEDITSEL:
        // Either pointer may be null. The return value packs both ends into 16 bits each, while
        // the pointers receive them in full.
        if (wp) *reinterpret_cast<DWORD*>(wp) = static_cast<DWORD>(st.edit.SelStart());
        if (lp) *reinterpret_cast<DWORD*>(lp) = static_cast<DWORD>(st.edit.SelEnd());
        return MAKELRESULT(static_cast<WORD>(st.edit.SelStart()),
                           static_cast<WORD>(st.edit.SelEnd()));
    case CB_SETEDITSEL:
        if (!st.hasEdit) return CB_ERR;
        // Read as signed words, so an end given as 0xFFFF reaches the edit line as -1.
        st.edit.SetSelection(static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lp))),
                             static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(lp))));
        break;
    default:
        return 0;
    }
    if (Combos().Find(h)) Refresh(h);
    return r;
}

} // namespace

LRESULT ComboBoxProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTA*>(lp);
        ComboState& st = Combos().Make(h);
        // The low two style bits hold the kind: simple is 1, drop-down 2 and drop-down list 3, the
        // one without an edit field.
        DWORD kind = static_cast<DWORD>(cs->style) & 3;
        st.hasEdit = kind == CBS_DROPDOWN || kind == CBS_SIMPLE;
        st.list = ItemList((static_cast<DWORD>(cs->style) & CBS_SORT) != 0);
        // Kept now because WM_CREATE shrinks the window to its field, after which the creation
        // height could not be recovered.
        st.dropHeight = cs->cy;
        if (st.hasEdit && cs->lpszName) st.edit.SetText(cs->lpszName);
        return DefWindowProcA(h, msg, wp, lp);
    }
    ComboState* st = Combos().Find(h);
    if (!st) return DefWindowProcA(h, msg, wp, lp);
    LRESULT answer = 0;
    // FitHeight goes along because the field's height depends on the font.
    if (AnswerFontMessage(h, msg, wp, lp, *st, answer, FitHeight)) return answer;
    // Relies on the combo box messages having consecutive numbers; those in the range without a
    // case answer 0.
    if (msg >= CB_GETEDITSEL && msg <= CB_FINDSTRINGEXACT) return ComboMessage(h, *st, msg, wp, lp);
    switch (msg) {
    case WM_CREATE:
        FitHeight(h, *st);
        return 0;
    case WM_DESTROY:
        if (st->popup) DestroyWindow(st->popup);
        // Destroying the popup can run other handlers, so the state is looked up again before the
        // handle is cleared.
        if (Combos().Find(h)) Combos().Find(h)->popup = nullptr;
        return 0;
    case WM_NCDESTROY:
        Combos().Drop(h);
        return DefWindowProcA(h, msg, wp, lp);
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        return PaintControl(h, Draw);
    case WM_GETDLGCODE:
        // While the list is down even Enter, Tab and Escape are claimed, so that they act on the
        // list and not on the dialog's buttons or focus.
        if (st->popup) return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (st->hasEdit ? DLGC_HASSETSEL : 0);
    case WM_LBUTTONDOWN: {
        SetFocus(h);
        st = Combos().Find(h);
        if (!st) return 0;
        auto v = static_cast<std::uintptr_t>(lp);
        int x = static_cast<SHORT>(LOWORD(v));
        // Only a click on the text of a closed edit field places the caret. Any other click opens
        // or closes the list.
        if (st->hasEdit && x < ButtonRect(h).left && !st->popup) {
            PlaceCaret(h, *st, x);
            return 0;
        }
        Toggle(h, *st);
        return 0;
    }
    case kComboListPick:
        // A negative line number closes the list without choosing.
        CloseUp(h, *st, static_cast<int>(static_cast<std::intptr_t>(wp)));
        return 0;
    case WM_KEYDOWN: {
        int vk = static_cast<int>(wp);
        bool used = st->popup ? DroppedKey(h, *st, vk) : ClosedKey(h, *st, vk);
        return used ? 0 : DefWindowProcA(h, msg, wp, lp);
    }
    case WM_SYSKEYDOWN:
        // Alt with Up or Down opens and closes the list; other Alt keys go on to the default
        // procedure.
        if (wp == WPARAM(VK_DOWN) || wp == WPARAM(VK_UP)) {
            Toggle(h, *st);
            return 0;
        }
        return DefWindowProcA(h, msg, wp, lp);
    case WM_CHAR:
        // Control characters such as backspace (8) are not text and stop here. The unsigned cast
        // lets codes from 128 up through, which would be negative as a signed char.
        if (static_cast<unsigned char>(wp) >= 32) TypeChar(h, *st, static_cast<char>(wp));
        return 0;
    case WM_SETFOCUS:
        if (st->hasEdit) st->edit.SelectAll();
        Refresh(h);
        NotifyParent(h, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        // Losing the focus to the popup itself does not close it; losing it to any other window
        // cancels the choice.
        if (st->popup && reinterpret_cast<HWND>(wp) != st->popup) CloseUp(h, *st, -1);
        if (!Combos().Find(h)) return 0;
        Refresh(h);
        NotifyParent(h, CBN_KILLFOCUS);
        return 0;
    case WM_ENABLE:
        Refresh(h);
        return 0;
    case WM_SETTEXT: {
        const char* text = lp ? reinterpret_cast<const char*>(lp) : "";
        if (st->hasEdit) {
            st->edit.SetText(text);
            Refresh(h);
            return TRUE;
        }
        // Without an edit field, setting the text means selecting the line that equals it. If
        // there is none, the selection stays and the answer is CB_ERR.
        LRESULT found = st->list.FindExact(-1, text);
        if (found < 0) return CB_ERR;
        st->list.SetSelection(static_cast<int>(found));
        Refresh(h);
        return TRUE;
    }
    case WM_GETTEXT:
        // Answered from the control's own state, since the text the default procedure keeps does
        // not follow the selection or the typing.
        return CopyText(Shown(*st), wp, lp);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(Shown(*st).size());
    default:
        return DefWindowProcA(h, msg, wp, lp);
    }
}

} // namespace w32::plat
