// What every procedure of the services, shop and party dialogs does the
// same way: the paint with its title, and the procedure of a member dialog.
#pragma once

#include "w32/controls.h"

// BeginPaint, the filler (may be null), the title centred in the hidden
// title place in "Font", EndPaint.
void PaintWithTitle(w32::HWND dialog, int titleId, void (*fill)(w32::HWND, w32::HDC));
// The white brush of WM_CTLCOLORDLG and WM_CTLCOLORSTATIC as a result.
w32::INT_PTR DialogColours();

// A procedure on dialog 29: the members' buttons and figures under the
// title; a member's button runs `choose` with the member's index; Exit (1)
// ends with 1, Esc (2) with `escResult`.
struct MEMBERDIALOG {
    int titleId;
    void (*choose)(w32::HWND dialog, int member);
    int escResult;
    const char* (*windowText)(); // null: none set
};
w32::INT_PTR MemberDialogProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                              const MEMBERDIALOG& d);
