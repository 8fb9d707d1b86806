/*
 * Creates dialogs from layouts, runs them modally and answers what their procedures leave open.
 * CreateDialogFromLayout hands the procedure to DialogProc through the creation parameter, and
 * DialogProc keeps it in the per-window state that the loop and EndDialog also use. RunModal sends
 * WM_INITDIALOG, shows the window and pumps messages until that state is gone or marked as ended.
 * EndDialog only marks and hides the dialog; RunModal destroys it after reading the result. Code
 * that calls a dialog procedure must look the state up again afterwards, since the call may
 * destroy the window.
 */
#include "controls/dialog_manager.h"

#include "controls/dialog_state.h"

#include <string>

namespace w32::plat {
namespace {

// Passed through CreateWindowExA to the dialog's WM_NCCREATE.
struct DialogCreateRecord {
    // Points at the creator's local variable, so it is valid only during CreateWindowExA;
    // DialogProc copies the function at WM_NCCREATE.
    DialogFn* proc;
    HFONT font;
};

int g_modalDepth = 0;

bool IsCtlColor(UINT msg) {
    return msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC;
}

void RememberFocus(HWND dialog) {
    DialogState* st = Dialogs().Find(dialog);
    HWND f = GetFocus();
    // Runs after each message of the modal loop, so that WM_SETFOCUS can bring the focus back to
    // the control that last had it.
    if (st && f && IsWithin(dialog, f)) st->lastFocus = f;
}

LRESULT DefaultDialogMessage(HWND h, UINT msg, WPARAM wp, LPARAM lp, DialogState& st) {
    switch (msg) {
    case WM_ERASEBKGND: {
        HDC dc = reinterpret_cast<HDC>(wp);
        HBRUSH brush = SolidBrush(look::kFace);
        if (st.proc) {
            // The procedure is called directly for a background brush; zero keeps the face colour.
            INT_PTR r = st.proc(h, WM_CTLCOLORDLG, wp, reinterpret_cast<LPARAM>(h));
            if (r) brush = reinterpret_cast<HBRUSH>(r);
        }
        RECT rc;
        GetClientRect(h, &rc);
        FillRect(dc, &rc, brush);
        return 1;
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        SetBkColor(reinterpret_cast<HDC>(wp), look::kFace);
        SetTextColor(reinterpret_cast<HDC>(wp), look::kText);
        return reinterpret_cast<LRESULT>(SolidBrush(look::kFace));
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        SetBkColor(reinterpret_cast<HDC>(wp), look::kWindow);
        SetTextColor(reinterpret_cast<HDC>(wp), look::kText);
        return reinterpret_cast<LRESULT>(SolidBrush(look::kWindow));
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORMSGBOX:
        // Zero means no brush, which makes AskCtlColor use the control's own fallback.
        return 0;
    case WM_INITDIALOG:
        return 1;
    case WM_SETFONT:
        st.font = reinterpret_cast<HFONT>(wp);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(st.font);
    case WM_CLOSE:
        // Closing becomes a Cancel command instead of destroying the window, so the dialog can
        // still end with a result.
        SendCommand(h, IDCANCEL);
        return 0;
    case WM_COMMAND: // a dialog without a procedure still ends on OK and Cancel
        if (!st.proc && (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL)) EndDialog(h, LOWORD(wp));
        return 0;
    case WM_SETFOCUS: {
        // The remembered control is used only while it is still inside the dialog, visible and not
        // disabled. The mask tests both styles at once: WS_VISIBLE must be set and WS_DISABLED
        // clear. Otherwise the first tab stop gets the focus.
        HWND target = st.lastFocus && IsWithin(h, st.lastFocus) && st.lastFocus != h &&
                              (StyleOf(st.lastFocus) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE
                          ? st.lastFocus
                          : FirstTabStopWindow(h);
        if (target) FocusControl(target);
        return 0;
    }
    case DM_GETDEFID: {
        Snapshot s = TakeSnapshot(h);
        return MAKELRESULT(static_cast<WORD>(DefaultId(h, s)), DC_HASDEFID);
    }
    case DM_SETDEFID:
        st.defId = static_cast<int>(wp);
        return 1;
    default:
        return DefWindowProcA(h, msg, wp, lp);
    }
}

} // namespace

std::vector<HWND> ChildWindows(HWND parent) {
    return ChildrenOf(parent);
}

int ModalDepth() {
    return g_modalDepth;
}

LRESULT DialogProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTA*>(lp);
        auto* rec = static_cast<DialogCreateRecord*>(cs->lpCreateParams);
        // The state must exist before the later creation messages arrive. Messages that come
        // before it find no state and go to DefWindowProcA.
        DialogState& st = Dialogs().Make(h);
        if (rec) {
            st.proc = *rec->proc;
            st.font = rec->font;
        }
        return DefWindowProcA(h, msg, wp, lp);
    }
    if (msg == WM_NCDESTROY) {
        Dialogs().Drop(h);
        return DefWindowProcA(h, msg, wp, lp);
    }
    DialogState* st = Dialogs().Find(h);
    if (!st) return DefWindowProcA(h, msg, wp, lp);
    // As with the system's dialogs, the procedure's first message comes after
    // the window is made (its size is final by then).
    if (st->proc && msg != WM_CREATE) {
        // The copy keeps the function alive during the call: if the window is destroyed meanwhile,
        // its state and the stored function go with it.
        DialogFn proc = st->proc; // the procedure may end the window under us
        INT_PTR r = proc(h, msg, wp, lp);
        st = Dialogs().Find(h);
        if (!st) return r;
        // Zero is a real answer here, telling RunModal to leave the focus alone. Without this line
        // the default would turn it into 1. For other messages zero means not handled and falls
        // through to the defaults.
        if (msg == WM_INITDIALOG) return r;
        if (IsCtlColor(msg) && r) return r;
        if (r && !IsCtlColor(msg)) return r;
    }
    return DefaultDialogMessage(h, msg, wp, lp, *st);
}

HWND CreateDialogFromLayout(HINSTANCE instance, const DialogLayout& layout, HWND owner,
                            DialogFn proc) {
    RegisterControlClasses();
    HFONT font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    if (layout.hasFont && !layout.face.empty()) {
        // Converts points to pixels at 96 per inch, rounding down: 8 points give 768 / 72 = 10.
        // The minus sign asks for character height rather than cell height.
        int px = layout.pointSize * 96 / 72;
        HFONT made = CreateFontA(-px, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, layout.face.c_str());
        if (made) font = made;
    }
    // The dialog stays hidden while its controls are made; RunModal shows it after WM_INITDIALOG.
    DWORD style = layout.style & ~WS_VISIBLE;
    if (!(style & WS_CHILD)) style |= WS_POPUP;
    int w = DialogUnitsToPixelsX(layout.cx, kBaseUnitX);
    int hgt = DialogUnitsToPixelsY(layout.cy, kBaseUnitY);
    // The layout gives the client size, so the frame is added on top. WS_CAPTION is made of two
    // bits, one of them WS_BORDER, so the caption test compares the whole mask; a plain border
    // adds no caption height.
    if (style & WS_BORDER) {
        w += 2 * GetSystemMetrics(SM_CXBORDER);
        hgt += 2 * GetSystemMetrics(SM_CYBORDER);
    }
    if ((style & WS_CAPTION) == WS_CAPTION) hgt += GetSystemMetrics(SM_CYCAPTION);
    POINT at{DialogUnitsToPixelsX(layout.x, kBaseUnitX),
             DialogUnitsToPixelsY(layout.y, kBaseUnitY)};
    // A popup is placed in screen coordinates, so the layout position is shifted by the owner's
    // client origin. A child dialog stays relative to its parent.
    if (owner && !(style & WS_CHILD)) {
        POINT o = ClientOriginOnScreenOf(owner);
        at.x += o.x;
        at.y += o.y;
    }

    DialogCreateRecord rec{&proc, font};
    HWND dlg = CreateWindowExA(layout.exStyle, kDialogClass, layout.caption.c_str(), style, at.x,
                               at.y, w, hgt, owner, nullptr, instance, &rec);
    if (!dlg) return nullptr;
    for (const DialogItemLayout& it : layout.items) {
        std::string text = it.text;
        if (it.textIsOrdinal) text = OrdinalName(it.textOrdinal);
        HWND child =
            it.className.empty()
                ? nullptr
                : CreateWindowExA(it.exStyle, it.className.c_str(), text.c_str(),
                                  it.style | WS_CHILD, DialogUnitsToPixelsX(it.x, kBaseUnitX),
                                  DialogUnitsToPixelsY(it.y, kBaseUnitY),
                                  DialogUnitsToPixelsX(it.cx, kBaseUnitX),
                                  DialogUnitsToPixelsY(it.cy, kBaseUnitY), dlg,
                                  reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(it.id)),
                                  instance, nullptr);
        // An item with an empty class name also ends here. Destroying the dialog takes the
        // controls already made with it.
        if (!child) {
            DestroyWindow(dlg);
            return nullptr;
        }
        if (layout.hasFont) SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    return dlg;
}

INT_PTR RunModal(HWND dlg, HWND owner, LPARAM initParam) {
    HWND first = FirstTabStopWindow(dlg);
    LRESULT takeDefault =
        SendMessageA(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), initParam);
    if (!IsWindow(dlg)) return 0;
    if (takeDefault) {
        // Looked up again because the procedure may have hidden, disabled or added controls during
        // WM_INITDIALOG.
        first = FirstTabStopWindow(dlg);
        if (first) FocusControl(first);
    }
    ShowWindow(dlg, SW_SHOW);
    HWND focus = GetFocus();
    if (!focus || (focus != dlg && !IsWithin(dlg, focus))) SetFocus(dlg);
    // A child given as the owner stands for its top-level window.
    HWND ownerTop = TopLevelHandle(owner);
    bool ownerDisabled = false;
    // Only an owner that was enabled is disabled and later enabled again. A nested dialog thus
    // leaves alone an owner that an outer one has disabled.
    if (ownerTop && ownerTop != dlg && IsWindowEnabled(ownerTop)) {
        EnableWindow(ownerTop, FALSE);
        ownerDisabled = true;
    }

    ++g_modalDepth;
    bool quit = false;
    WPARAM quitCode = 0;
    MSG msg{};
    for (;;) {
        // Checked before waiting, so a dialog ended during WM_INITDIALOG does not block for a
        // message, and looked up each round because a dispatched message may destroy the window.
        DialogState* st = Dialogs().Find(dlg);
        if (!st || st->ended) break;
        if (!GetMessageA(&msg, nullptr, 0, 0)) {
            quit = true;
            quitCode = msg.wParam;
            break;
        }
        NoteKeyMessage(msg); // Shift may be let go over any window
        if (!IsDialogMessageA(dlg, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        RememberFocus(dlg);
    }
    --g_modalDepth;

    DialogState* st = Dialogs().Find(dlg);
    INT_PTR result = st && st->ended ? st->result : 0;
    // The owner is enabled before the dialog is destroyed; a disabled owner could not be
    // activated, and another window would come to the front.
    if (ownerDisabled && IsWindow(ownerTop)) EnableWindow(ownerTop, TRUE);
    if (IsWindow(dlg)) DestroyWindow(dlg);
    if (owner && IsWindow(owner)) SetFocus(owner);
    // This loop took the quit message, so it is posted again for the loop outside.
    if (quit) PostQuitMessage(static_cast<int>(quitCode));
    return result;
}

INT_PTR RunDialog(HINSTANCE instance, const DialogLayout& layout, HWND owner, DialogFn proc,
                  LPARAM initParam) {
    HWND dlg = CreateDialogFromLayout(instance, layout, owner, std::move(proc));
    if (!dlg) return -1;
    return RunModal(dlg, owner, initParam);
}

} // namespace w32::plat

namespace w32 {

using namespace w32::plat;

INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA tmpl, HWND owner, DLGPROC proc,
                                LPARAM initParam) {
    constexpr std::size_t kMaxTemplate = 64 * 1024;
    // The template pointer comes without a length, so the parser is given 65536 bytes as its
    // limit.
    auto layout = ParseDialogTemplate(tmpl, kMaxTemplate);
    if (!layout) return -1;
    DialogFn fn;
    if (proc) fn = proc;
    return RunDialog(instance, *layout, owner, std::move(fn), initParam);
}

INT_PTR DialogBoxParamA(HINSTANCE, LPCSTR, HWND, DLGPROC, LPARAM) {
    return -1;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    DialogState* st = Dialogs().Find(dialog);
    if (!st) return FALSE;
    // The state has to outlive this call, because RunModal reads the result from it. A second call
    // before that replaces the first result.
    st->ended = true;
    st->result = result;
    // An ended dialog takes no more input; its loop may return only later,
    // after a dialog opened inside it ends, so it hides now rather than stay
    // on the screen over the one that still takes input.
    ShowWindow(dialog, SW_HIDE);
    PostMessageA(dialog, WM_NULL, 0, 0); // wakes a loop waiting for input
    return TRUE;
}

LONG GetDialogBaseUnits() {
    return static_cast<LONG>(MAKELONG(kBaseUnitX, kBaseUnitY));
}

} // namespace w32
