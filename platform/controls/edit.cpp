// EDIT: a single-line field with a caret, selection, Backspace, Delete and
// Home/End, as the file dialogs need it.
#include "controls/control_base.h"
#include "controls/edit_draw.h"

#include <cstring>

namespace w32::plat {
namespace {

// What one EDIT window remembers between messages. It is made at WM_NCCREATE and dropped at
// WM_NCDESTROY.
struct EditState {
    EditLine line;
    HFONT font = nullptr;
    // Pixels the text is shifted to the left. Drawing updates it and CaretAt adds it back, so a
    // click is measured against the text as last drawn.
    int scroll = 0;
    bool redraw = true;
    // True from button press to release; mouse moves extend the selection meanwhile.
    bool selecting = false;
};

StateTable<EditState>& Edits() {
    static StateTable<EditState> table;
    return table;
}

void Draw(HWND h, HDC dc) {
    EditState* st = Edits().Find(h);
    if (!st || !st->redraw) return;
    RECT rc;
    GetClientRect(h, &rc);
    HBRUSH back = AskCtlColor(h, WM_CTLCOLOREDIT, dc, SolidBrush(look::kWindow));
    DrawSunkenField(dc, rc, look::kWindow);
    RECT inside = rc;
    InflateRect(&inside, -2, -2);
    FillRect(dc, &inside, back);
    // Two pixels of border and two of margin put the text 4 pixels in, the same 4 that CaretAt
    // subtracts.
    InflateRect(&inside, -2, 0);
    HGDIOBJ old = SelectObject(dc, FontOr(st->font));
    DrawEditText(dc, inside, st->line, GetFocus() == h, st->scroll, look::kWindow);
    if (old) SelectObject(dc, old);
}

// Draws the control now, unless WM_SETREDRAW turned drawing off.
void Refresh(HWND h) {
    auto* st = Edits().Find(h);
    if (!st || !st->redraw) return;
    PaintNow(h, [h](HDC dc) { Draw(h, dc); });
}

// The parent is told last, as its handler may alter or destroy the field. Callers return at once
// and do not touch their state pointer again.
void Changed(HWND h) {
    Refresh(h);
    NotifyParent(h, EN_CHANGE);
}

int CaretAt(HWND h, EditState& st, LPARAM lp) {
    // With a scroll of 10, a click at x 24 lies at 24 - 4 + 10 = 30 in the text. The cast to SHORT
    // keeps the sign, so a drag past the left edge gives a negative x and not a huge one.
    int x = static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lp))) - 4 + st.scroll;
    HDC dc = GetDC(h);
    if (!dc) return st.line.Caret();
    // Measuring needs the font the text is drawn with, or the caret would land beside the clicked
    // character.
    HGDIOBJ old = SelectObject(dc, FontOr(st.font));
    int c = CaretFromX(dc, st.line.Text(), x);
    if (old) SelectObject(dc, old);
    ReleaseDC(h, dc);
    return c;
}

} // namespace

LRESULT EditProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        EditState& st = Edits().Make(h);
        auto* cs = reinterpret_cast<CREATESTRUCTA*>(lp);
        if (cs->lpszName) st.line.SetText(cs->lpszName);
        // SetText leaves everything selected; this drops the selection and puts the caret at the
        // end, so typing appends.
        st.line.End(false);
        return DefWindowProcA(h, msg, wp, lp);
    }
    EditState* st = Edits().Find(h);
    // Messages that arrive before WM_NCCREATE or after the state is dropped get default handling.
    if (!st) return DefWindowProcA(h, msg, wp, lp);
    LRESULT answer = 0;
    if (AnswerFontMessage(h, msg, wp, lp, *st, answer)) return answer;
    switch (msg) {
    case WM_NCDESTROY:
        Edits().Drop(h);
        return DefWindowProcA(h, msg, wp, lp);
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        return PaintControl(h, Draw);
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETTEXT:
        st->line.SetText(lp ? reinterpret_cast<const char*>(lp) : "");
        st->line.End(false);
        DefWindowProcA(h, msg, wp, lp);
        Refresh(h);
        return TRUE;
    case WM_GETTEXT: {
        if (wp == 0 || !lp) return 0;
        auto* out = reinterpret_cast<char*>(lp);
        // One byte is kept for the zero: a buffer of 5 gets "SAVE" from "SAVE1.SAV", and the
        // answer is 4.
        std::size_t n = std::min<std::size_t>(st->line.Text().size(), wp - 1);
        std::memcpy(out, st->line.Text().data(), n);
        out[n] = 0;
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(st->line.Text().size());
    case WM_CHAR:
        // Type refuses codes below 32, so the character message that follows a Backspace key does
        // not act a second time after WM_KEYDOWN.
        if (st->line.Type(static_cast<char>(wp))) Changed(h);
        return 0;
    case WM_KEYDOWN: {
        bool handled = false;
        bool changed = EditKey(st->line, static_cast<int>(wp), ShiftDown(), handled);
        if (!handled) return DefWindowProcA(h, msg, wp, lp);
        // A caret move needs a redraw but no EN_CHANGE.
        if (changed)
            Changed(h);
        else
            Refresh(h);
        return 0;
    }
    case WM_LBUTTONDOWN:
        SetFocus(h);
        // Taking the focus notifies the parent, which may destroy this window, so the state is
        // looked up afresh.
        st = Edits().Find(h);
        if (!st) return 0;
        st->line.MoveTo(CaretAt(h, *st, lp), false);
        st->selecting = true;
        CaptureMouse(h);
        Refresh(h);
        return 0;
    case WM_MOUSEMOVE:
        if (st->selecting) {
            st->line.MoveTo(CaretAt(h, *st, lp), true);
            Refresh(h);
        }
        return 0;
    case WM_LBUTTONUP:
        st->selecting = false;
        // Releases the capture only when this window holds it, so another window's is left alone.
        if (MouseCapture() == h) ReleaseMouse();
        return 0;
    case WM_SETFOCUS:
        // Selection and caret show only with the focus, so gaining or losing it needs a redraw.
        Refresh(h);
        NotifyParent(h, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        Refresh(h);
        NotifyParent(h, EN_KILLFOCUS);
        return 0;
    case EM_SETSEL:
        st->line.SetSelection(static_cast<int>(wp), static_cast<int>(lp));
        Refresh(h);
        return 0;
    case EM_GETSEL:
        if (wp) *reinterpret_cast<DWORD*>(wp) = static_cast<DWORD>(st->line.SelStart());
        if (lp) *reinterpret_cast<DWORD*>(lp) = static_cast<DWORD>(st->line.SelEnd());
        // The packed answer has 16 bits for each end; the two pointers receive the full values.
        return MAKELRESULT(static_cast<WORD>(st->line.SelStart()),
                           static_cast<WORD>(st->line.SelEnd()));
    case EM_REPLACESEL:
        if (lp && st->line.ReplaceSelection(reinterpret_cast<const char*>(lp))) Changed(h);
        return 0;
    case EM_LIMITTEXT:
        st->line.SetLimit(static_cast<int>(wp));
        return 0;
    default:
        return DefWindowProcA(h, msg, wp, lp);
    }
}

} // namespace w32::plat
