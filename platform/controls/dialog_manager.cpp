#include "controls/dialog_manager.h"

#include "controls/control_base.h"
#include "controls/dialog_nav.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace w32::plat {
namespace {

struct DialogState {
    DialogFn proc;
    HFONT font = nullptr;
    bool ended = false;
    INT_PTR result = 0;
    HWND lastFocus = nullptr;
    int defId = 0;
};

struct DialogCreateRecord {
    DialogFn* proc;
    HFONT font;
};

StateTable<DialogState>& Dialogs() {
    static StateTable<DialogState> table;
    return table;
}

int g_modalDepth = 0;

bool IsCtlColor(UINT msg) { return msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC; }

// The direct child of `dialog` that holds `h` (h itself when it is one).
HWND ChildOf(HWND dialog, HWND h) {
    while (h && GetParent(h) != dialog) {
        h = GetParent(h);
    }
    return h;
}

NavKind KindOf(HWND h) {
    LRESULT code = SendMessageA(h, WM_GETDLGCODE, 0, 0);
    if (code & DLGC_DEFPUSHBUTTON) return NavKind::DefPushButton;
    if (code & DLGC_UNDEFPUSHBUTTON) return NavKind::PushButton;
    if (code & DLGC_RADIOBUTTON) return NavKind::Radio;
    if (code & DLGC_STATIC) return NavKind::Static;
    if (code & DLGC_HASSETSEL) return NavKind::Edit;
    return NavKind::Other;
}

struct Snapshot {
    std::vector<HWND> windows;
    std::vector<NavItem> items;
    int IndexOf(HWND h) const {
        for (std::size_t i = 0; i < windows.size(); ++i)
            if (windows[i] == h) return static_cast<int>(i);
        return -1;
    }
};

Snapshot TakeSnapshot(HWND dialog) {
    Snapshot s;
    s.windows = ChildWindows(dialog);
    for (HWND h : s.windows) {
        NavItem it;
        it.kind = KindOf(h);
        it.id = ControlId(h);
        it.text = WindowText(h);
        // The control's own flags: the dialog may still be hidden.
        DWORD style = ControlStyle(h);
        it.visible = (style & WS_VISIBLE) != 0;
        it.enabled = (style & WS_DISABLED) == 0;
        it.tabStop = (style & WS_TABSTOP) != 0;
        it.groupStart = (style & WS_GROUP) != 0;
        s.items.push_back(it);
    }
    return s;
}

HWND FirstTabStopWindow(HWND dialog) {
    Snapshot s = TakeSnapshot(dialog);
    int i = FirstTabStop(s.items);
    return i < 0 ? nullptr : s.windows[i];
}

// Moves the focus to a control the way the keyboard does: an edit field gets
// its whole text selected.
void FocusControl(HWND h) {
    SetFocus(h);
    if (SendMessageA(h, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageA(h, EM_SETSEL, 0, -1);
}

void RememberFocus(HWND dialog) {
    DialogState* st = Dialogs().Find(dialog);
    HWND f = GetFocus();
    if (st && f && IsWithin(dialog, f)) st->lastFocus = f;
}

int DefaultId(HWND dialog, const Snapshot& s) {
    DialogState* st = Dialogs().Find(dialog);
    if (st && st->defId) return st->defId;
    int i = DefaultButton(s.items);
    return i < 0 ? IDOK : s.items[i].id;
}

void SendCommand(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    if (button && !IsWindowEnabled(button)) return;
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

void PressReturn(HWND dialog, HWND focus) {
    Snapshot s = TakeSnapshot(dialog);
    int at = s.IndexOf(ChildOf(dialog, focus));
    if (at >= 0 && (s.items[at].kind == NavKind::PushButton ||
                    s.items[at].kind == NavKind::DefPushButton)) {
        SendCommand(dialog, s.items[at].id);
        return;
    }
    SendCommand(dialog, DefaultId(dialog, s));
}

bool ApplyMnemonic(HWND dialog, HWND focus, char c) {
    Snapshot s = TakeSnapshot(dialog);
    MnemonicTarget t = FindMnemonic(s.items, s.IndexOf(ChildOf(dialog, focus)), c);
    if (t.index < 0) return false;
    HWND h = s.windows[t.index];
    FocusControl(h);
    if (t.click) SendMessageA(h, BM_CLICK, 0, 0);
    return true;
}

void MoveTab(HWND dialog, HWND focus, bool backward) {
    Snapshot s = TakeSnapshot(dialog);
    int next = NextTabStop(s.items, s.IndexOf(ChildOf(dialog, focus)), backward);
    if (next >= 0) FocusControl(s.windows[next]);
}

void MoveInGroup(HWND dialog, HWND focus, bool backward) {
    Snapshot s = TakeSnapshot(dialog);
    int from = s.IndexOf(ChildOf(dialog, focus));
    int next = NextInGroup(s.items, from, backward);
    if (next < 0 || next == from) return;
    HWND h = s.windows[next];
    FocusControl(h);
    if (s.items[next].kind == NavKind::Radio) SendMessageA(h, BM_CLICK, 0, 0);
}

bool HandleKeyDown(HWND dialog, const MSG& msg) {
    LRESULT code = SendMessageA(msg.hwnd, WM_GETDLGCODE, msg.wParam,
                                reinterpret_cast<LPARAM>(&msg));
    if (code & DLGC_WANTALLKEYS) return false;
    switch (static_cast<int>(msg.wParam)) {
    case VK_TAB:
        if (code & DLGC_WANTTAB) return false;
        MoveTab(dialog, msg.hwnd, ShiftDown());
        return true;
    case VK_RETURN:
        PressReturn(dialog, msg.hwnd);
        return true;
    case VK_ESCAPE:
        SendCommand(dialog, IDCANCEL);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (code & DLGC_WANTARROWS) return false;
        MoveInGroup(dialog, msg.hwnd,
                    msg.wParam == WPARAM(VK_LEFT) || msg.wParam == WPARAM(VK_UP));
        return true;
    default:
        return false;
    }
}

bool HandleChar(HWND dialog, const MSG& msg, bool alt) {
    char c = static_cast<char>(msg.wParam);
    if (!alt) {
        LRESULT code = SendMessageA(msg.hwnd, WM_GETDLGCODE, msg.wParam,
                                    reinterpret_cast<LPARAM>(&msg));
        if (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) return false;
        if (c == ' ') return false; // a focused button presses itself
        if (static_cast<unsigned char>(c) < 32) return true;
    }
    return ApplyMnemonic(dialog, msg.hwnd, c) || alt;
}

LRESULT DefaultDialogMessage(HWND h, UINT msg, WPARAM wp, LPARAM lp, DialogState& st) {
    switch (msg) {
    case WM_ERASEBKGND: {
        HDC dc = reinterpret_cast<HDC>(wp);
        HBRUSH brush = SolidBrush(look::kFace);
        if (st.proc) {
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
        return 0;
    case WM_INITDIALOG:
        return 1;
    case WM_SETFONT:
        st.font = reinterpret_cast<HFONT>(wp);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(st.font);
    case WM_CLOSE:
        SendCommand(h, IDCANCEL);
        return 0;
    case WM_SETFOCUS: {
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

int ModalDepth() { return g_modalDepth; }

LRESULT DialogProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTA*>(lp);
        auto* rec = static_cast<DialogCreateRecord*>(cs->lpCreateParams);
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
        DialogFn proc = st->proc; // the procedure may end the window under us
        INT_PTR r = proc(h, msg, wp, lp);
        st = Dialogs().Find(h);
        if (!st) return r;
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
        int px = layout.pointSize * 96 / 72;
        HFONT made = CreateFontA(-px, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, layout.face.c_str());
        if (made) font = made;
    }
    DWORD style = layout.style & ~WS_VISIBLE;
    if (!(style & WS_CHILD)) style |= WS_POPUP;
    int w = DialogUnitsToPixelsX(layout.cx, kBaseUnitX);
    int hgt = DialogUnitsToPixelsY(layout.cy, kBaseUnitY);
    if (style & WS_BORDER) {
        w += 2 * GetSystemMetrics(SM_CXBORDER);
        hgt += 2 * GetSystemMetrics(SM_CYBORDER);
    }
    if ((style & WS_CAPTION) == WS_CAPTION) hgt += GetSystemMetrics(SM_CYCAPTION);
    POINT at{DialogUnitsToPixelsX(layout.x, kBaseUnitX), DialogUnitsToPixelsY(layout.y, kBaseUnitY)};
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
        HWND child = it.className.empty()
                         ? nullptr
                         : CreateWindowExA(
                               it.exStyle, it.className.c_str(), text.c_str(), it.style | WS_CHILD,
                               DialogUnitsToPixelsX(it.x, kBaseUnitX),
                               DialogUnitsToPixelsY(it.y, kBaseUnitY),
                               DialogUnitsToPixelsX(it.cx, kBaseUnitX),
                               DialogUnitsToPixelsY(it.cy, kBaseUnitY), dlg,
                               reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(it.id)),
                               instance, nullptr);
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
    LRESULT takeDefault = SendMessageA(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), initParam);
    if (!IsWindow(dlg)) return 0;
    if (takeDefault) {
        first = FirstTabStopWindow(dlg);
        if (first) FocusControl(first);
    }
    ShowWindow(dlg, SW_SHOW);
    HWND focus = GetFocus();
    if (!focus || (focus != dlg && !IsWithin(dlg, focus))) SetFocus(dlg);
    bool ownerDisabled = false;
    if (owner && IsWindow(owner) && IsWindowEnabled(owner)) {
        EnableWindow(owner, FALSE);
        ownerDisabled = true;
    }

    ++g_modalDepth;
    bool quit = false;
    WPARAM quitCode = 0;
    MSG msg{};
    for (;;) {
        DialogState* st = Dialogs().Find(dlg);
        if (!st || st->ended) break;
        if (!GetMessageA(&msg, nullptr, 0, 0)) {
            quit = true;
            quitCode = msg.wParam;
            break;
        }
        if (!IsDialogMessageA(dlg, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        RememberFocus(dlg);
    }
    --g_modalDepth;

    DialogState* st = Dialogs().Find(dlg);
    INT_PTR result = st && st->ended ? st->result : 0;
    if (ownerDisabled && IsWindow(owner)) EnableWindow(owner, TRUE);
    if (IsWindow(dlg)) DestroyWindow(dlg);
    if (owner && IsWindow(owner)) SetFocus(owner);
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
    auto layout = ParseDialogTemplate(tmpl, kMaxTemplate);
    if (!layout) return -1;
    DialogFn fn;
    if (proc) fn = proc;
    return RunDialog(instance, *layout, owner, std::move(fn), initParam);
}

INT_PTR DialogBoxParamA(HINSTANCE, LPCSTR, HWND, DLGPROC, LPARAM) { return -1; }

BOOL EndDialog(HWND dialog, INT_PTR result) {
    DialogState* st = Dialogs().Find(dialog);
    if (!st) return FALSE;
    st->ended = true;
    st->result = result;
    PostMessageA(dialog, WM_NULL, 0, 0); // wakes a loop waiting for input
    return TRUE;
}

BOOL IsDialogMessageA(HWND dialog, MSG* msg) {
    if (!msg || !msg->hwnd || !Dialogs().Find(dialog)) return FALSE;
    if (!IsWithin(dialog, msg->hwnd)) return FALSE;
    NoteKeyMessage(*msg);
    switch (msg->message) {
    case WM_KEYDOWN: return HandleKeyDown(dialog, *msg);
    case WM_CHAR: return HandleChar(dialog, *msg, false);
    case WM_SYSCHAR: return HandleChar(dialog, *msg, true);
    default: return FALSE;
    }
}

LONG GetDialogBaseUnits() { return static_cast<LONG>(MAKELONG(kBaseUnitX, kBaseUnitY)); }

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND h = GetDlgItem(dialog, id);
    return h ? SendMessageA(h, msg, wParam, lParam) : 0;
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
    HWND h = GetDlgItem(dialog, id);
    return h ? SetWindowTextA(h, text) : FALSE;
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR text, int max) {
    HWND h = GetDlgItem(dialog, id);
    if (!h) {
        if (text && max > 0) text[0] = 0;
        return 0;
    }
    return static_cast<UINT>(GetWindowTextA(h, text, max));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    char buf[16];
    if (isSigned) std::snprintf(buf, sizeof buf, "%d", static_cast<int>(value));
    else std::snprintf(buf, sizeof buf, "%u", value);
    return SetDlgItemTextA(dialog, id, buf);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    char buf[32] = {};
    GetDlgItemTextA(dialog, id, buf, sizeof buf);
    char* end = nullptr;
    long long v = std::strtoll(buf, &end, 10);
    bool ok = end != buf && *end == 0 && (isSigned || v >= 0) && v <= 0xFFFFFFFFLL;
    if (translated) *translated = ok;
    return ok ? static_cast<UINT>(v) : 0;
}

BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
    if (!dialog || !IsWindow(dialog)) return FALSE;
    for (HWND h : ChildWindows(dialog)) {
        int id = ControlId(h);
        if (id >= first && id <= last)
            SendMessageA(h, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND h = GetDlgItem(dialog, id);
    if (!h) return FALSE;
    SendMessageA(h, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    HWND h = GetDlgItem(dialog, id);
    return h ? static_cast<UINT>(SendMessageA(h, BM_GETCHECK, 0, 0)) : 0;
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    Snapshot s = TakeSnapshot(dialog);
    int i = NextTabStop(s.items, s.IndexOf(ChildOf(dialog, control)), previous != 0);
    return i < 0 ? nullptr : s.windows[i];
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    Snapshot s = TakeSnapshot(dialog);
    int i = NextInGroup(s.items, s.IndexOf(ChildOf(dialog, control)), previous != 0);
    return i < 0 ? nullptr : s.windows[i];
}

} // namespace w32
