// The dialog keys: Tab, Shift+Tab, arrows within a group, Enter, Esc and
// mnemonics, as IsDialogMessageA applies them.
#include "controls/dialog_state.h"

namespace w32::plat {
namespace {

// A focused push button takes Enter itself, even when another button is the default. From any
// other control the command carries the dialog's default id.
void PressReturn(HWND dialog, HWND focus) {
    Snapshot s = TakeSnapshot(dialog);
    int at = s.IndexOf(ChildOf(dialog, focus));
    if (at >= 0 &&
        (s.items[at].kind == NavKind::PushButton || s.items[at].kind == NavKind::DefPushButton)) {
        SendCommand(dialog, s.items[at].id);
        return;
    }
    SendCommand(dialog, DefaultId(dialog, s));
}

bool ApplyMnemonic(HWND dialog, HWND focus, char c) {
    Snapshot s = TakeSnapshot(dialog);
    MnemonicTarget t = FindMnemonic(s.items, s.IndexOf(ChildOf(dialog, focus)), c);
    if (t.index < 0) return false;
    // The handle and the click flag come from the snapshot taken before focus moves. Focus goes
    // first, so the button's click handler already finds the button focused. A label's letter
    // leads to the control after it, which is focused but not clicked.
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
    // NextInGroup gives back the starting index when no other item in the group can take focus, so
    // a lone radio button is not clicked again.
    if (next < 0 || next == from) return;
    HWND h = s.windows[next];
    FocusControl(h);
    // The click makes the selection follow the focus among radio buttons.
    if (s.items[next].kind == NavKind::Radio) SendMessageA(h, BM_CLICK, 0, 0);
}

bool HandleKeyDown(HWND dialog, const MSG& msg) {
    // The focused control is asked first which keys it keeps for itself. Returning false leaves
    // the message to normal dispatch, so the control receives it. Enter and Esc are given up only
    // for DLGC_WANTALLKEYS, while Tab and the arrows have flags of their own.
    LRESULT code =
        SendMessageA(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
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
        MoveInGroup(dialog, msg.hwnd, msg.wParam == WPARAM(VK_LEFT) || msg.wParam == WPARAM(VK_UP));
        // The arrow counts as handled even if the focus had nowhere to go.
        return true;
    default:
        return false;
    }
}

bool HandleChar(HWND dialog, const MSG& msg, bool alt) {
    char c = static_cast<char>(msg.wParam);
    if (!alt) {
        LRESULT code =
            SendMessageA(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
        if (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) return false;
        if (c == ' ') return false; // a focused button presses itself
        // Other control characters are swallowed here. The unsigned cast keeps letters above 127
        // from turning negative and being taken for control characters.
        if (static_cast<unsigned char>(c) < 32) return true;
    }
    // The mnemonic is tried first in both cases. A plain letter without a match goes on to the
    // control, but an Alt letter is consumed either way.
    return ApplyMnemonic(dialog, msg.hwnd, c) || alt;
}

} // namespace
} // namespace w32::plat

namespace w32 {

using namespace w32::plat;

BOOL IsDialogMessageA(HWND dialog, MSG* msg) {
    // FALSE tells the message loop to translate and dispatch the message itself. Only windows
    // inside a live dialog get past these two checks.
    if (!msg || !msg->hwnd || !Dialogs().Find(dialog)) return FALSE;
    if (!IsWithin(dialog, msg->hwnd)) return FALSE;
    switch (msg->message) {
    case WM_KEYDOWN:
        return HandleKeyDown(dialog, *msg);
    case WM_CHAR:
        return HandleChar(dialog, *msg, false);
    case WM_SYSCHAR:
        return HandleChar(dialog, *msg, true);
    default:
        return FALSE;
    }
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    Snapshot s = TakeSnapshot(dialog);
    // A control that is not in the snapshot gives a negative index, and the search then begins at
    // the first item, or at the last one when going backwards.
    int i = NextTabStop(s.items, s.IndexOf(ChildOf(dialog, control)), previous != 0);
    return i < 0 ? nullptr : s.windows[i];
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    Snapshot s = TakeSnapshot(dialog);
    int i = NextInGroup(s.items, s.IndexOf(ChildOf(dialog, control)), previous != 0);
    return i < 0 ? nullptr : s.windows[i];
}

} // namespace w32
