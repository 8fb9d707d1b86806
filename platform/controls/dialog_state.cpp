/*
 * Asks a dialog's child windows for their dialog codes and style bits and keeps the answers as
 * plain items, which the navigation rules work on. The two vectors of a snapshot grow in step, so
 * an index those rules give also finds the window. State of running dialogs lives in one shared
 * table keyed by window.
 */
#include "controls/dialog_state.h"

namespace w32::plat {
namespace {

NavKind KindOf(HWND h) {
    LRESULT code = SendMessageA(h, WM_GETDLGCODE, 0, 0);
    if (code & DLGC_DEFPUSHBUTTON) return NavKind::DefPushButton;
    if (code & DLGC_UNDEFPUSHBUTTON) return NavKind::PushButton;
    if (code & DLGC_RADIOBUTTON) return NavKind::Radio;
    if (code & DLGC_STATIC) return NavKind::Static;
    if (code & DLGC_HASSETSEL) return NavKind::Edit;
    return NavKind::Other;
}

} // namespace

StateTable<DialogState>& Dialogs() {
    static StateTable<DialogState> table;
    return table;
}

HWND ChildOf(HWND dialog, HWND h) {
    // Climbs until the parent is the dialog. A window outside it, or the dialog itself, runs out
    // of parents and gives null.
    while (h && GetParent(h) != dialog)
        h = GetParent(h);
    return h;
}

int Snapshot::IndexOf(HWND h) const {
    for (std::size_t i = 0; i < windows.size(); ++i)
        if (windows[i] == h) return static_cast<int>(i);
    return -1;
}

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

void FocusControl(HWND h) {
    SetFocus(h);
    // Start 0 with end -1 selects the whole text.
    if (SendMessageA(h, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageA(h, EM_SETSEL, 0, -1);
}

int DefaultId(HWND dialog, const Snapshot& s) {
    DialogState* st = Dialogs().Find(dialog);
    // An id of 0 counts as not set, so the buttons are searched next.
    if (st && st->defId) return st->defId;
    int i = DefaultButton(s.items);
    return i < 0 ? IDOK : s.items[i].id;
}

void SendCommand(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    // An id without a control still goes out, with a null handle, so the IDOK fallback of
    // DefaultId reaches the dialog.
    if (button && !IsWindowEnabled(button)) return;
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

} // namespace w32::plat
