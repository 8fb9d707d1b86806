/*
 * Holds the message handling that several dialogs share. MemberDialogProc runs a whole member
 * dialog from a MEMBERDIALOG record, which supplies the title, the action and the Esc result.
 */
#include "party/dialog_common.h"

#include "party/member_dlgs.h"

#include "ui/table_dialog.h"

using namespace w32;

void PaintWithTitle(HWND dialog, int titleId, void (*fill)(HWND, HDC)) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    if (fill) fill(dialog, dc);
    DrawDialogTitle(dialog, dc, FontSmall, {titleId});
    EndPaint(dialog, &ps);
}

// For the colour messages a dialog procedure returns the brush itself, not a true or false flag.
INT_PTR DialogColours() {
    return reinterpret_cast<INT_PTR>(DialogBrush());
}

INT_PTR MemberDialogProc(HWND dialog, UINT msg, WPARAM wParam, const MEMBERDIALOG& d) {
    switch (msg) {
    case WM_INITDIALOG:
        InitMemberDialog(dialog);
        // The member dialog has no caption, so such a text is never seen.
        if (d.windowText) SetWindowTextA(dialog, d.windowText());
        return 1;
    case WM_PAINT:
        PaintMemberDialog(dialog, d.titleId);
        return 1;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return DialogColours();
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id == IDOK || id == IDCANCEL) {
            EndDialog(dialog, id == IDOK ? IDOK : d.escResult);
            return 1;
        }
        const int member = MemberOfCommand(id);
        // A command that belongs to no member is reported as not handled.
        if (member < 0) return 0;
        // The dialog stays open unless the chosen action ends it.
        d.choose(dialog, member);
        return 1;
    }
    default:
        return 0;
    }
}
