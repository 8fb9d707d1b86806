/*
 * Runs modal dialogs from header and row tables and supplies the steps their procedures share.
 * RunTableDialog looks up a table and passes it to RunDialogFrom, which builds a template, runs it
 * and frees it. While the dialog runs, its procedure can call CenterDialog to place it and set
 * fonts, and DrawDialogTitle, which relies on GetControlRect for the title's place.
 */
#include "ui/table_dialog.h"

#include "shell/hook_registry.h"
#include "shell/process.h"
#include "ui/dialog_template.h"
#include "ui/res_strings.h"
#include "ui/ui_fonts.h"

#include "w32/gdi.h"
#include "w32/mm.h"

using namespace w32;

namespace {

EDGESCROLLSTOPPER edgeScrollStopper = nullptr;
// The constant exists for its initializer, which gives the registry the address of the pointer
// above under this name.
const bool kRegistered = RegisterHook("EdgeScrollStopper", &edgeScrollStopper);

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

} // namespace

int RunDialogFrom(HWND parent, const DIALOGHEADER& header, const DIALOGITEM* rows, DLGPROC proc) {
    DLGTEMPLATE* tmpl = BuildTemplateFrom(header, rows);
    if (tmpl == nullptr) {
        MessageBoxA(parent, "Insufficient memory.", LoadResString(500, 1), MB_OK);
        return 0;
    }
    // The call returns only once the dialog has ended, so the template can be freed right after
    // it.
    const INT_PTR result = DialogBoxIndirectParamA(hInst, tmpl, parent, proc, 0);
    FreeDialogTemplate(tmpl);
    return int(result);
}

int RunTableDialog(HWND parent, int index, DLGPROC proc) {
    if (index < 0 || index >= kDialogCount) return -1;
    return RunDialogFrom(parent, DialogHeaders[index], GetDialogItems(index), proc);
}

void SetEdgeScrollStopper(EDGESCROLLSTOPPER stop) {
    edgeScrollStopper = stop;
}

void CenterDialog(HWND dialog, int index, int dy) {
    if (edgeScrollStopper) edgeScrollStopper();
    RECT r{};
    GetWindowRect(dialog, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    // A 300 by 200 dialog with dy 10 lands at x 250, y 210; its size is kept.
    MoveWindow(dialog, (kScreenWidth - w) / 2, (kScreenHeight - h) / 2 + dy, w, h, FALSE);
    if (index < 0) return;
    const WPARAM font = reinterpret_cast<WPARAM>(UiFonts.GetControlFont());
    for (const DIALOGITEM* row = GetDialogItems(index); row && row->cls; ++row)
        SendDlgItemMessageA(dialog, int(row->id), WM_SETFONT, font, 0);
}

// Both rectangles are in screen coordinates, so subtracting the dialog's moved corner gives the
// relative position. The flags add up, and kRectFrame with kRectFrame2 counts the frame twice.
// Width and height don't depend on them.
void GetControlRect(HWND dialog, int id, std::int16_t out[4], int flags, int hide) {
    RECT dlg{}, ctl{};
    GetWindowRect(dialog, &dlg);
    HWND control = GetDlgItem(dialog, id);
    GetWindowRect(control, &ctl);
    if (flags & kRectCaption) dlg.top += GetSystemMetrics(SM_CYCAPTION);
    for (int frame : {kRectFrame, kRectFrame2})
        if (flags & frame) {
            dlg.top += GetSystemMetrics(SM_CYFRAME);
            dlg.left += GetSystemMetrics(SM_CXFRAME);
        }
    if (flags & kRectBorder) {
        dlg.top += GetSystemMetrics(SM_CYBORDER);
        dlg.left += GetSystemMetrics(SM_CXBORDER);
    }
    if (hide) ShowWindow(control, SW_HIDE);
    out[0] = std::int16_t(ctl.left - dlg.left);
    out[1] = std::int16_t(ctl.top - dlg.top);
    out[2] = std::int16_t(ctl.right - ctl.left);
    out[3] = std::int16_t(ctl.bottom - ctl.top);
}

void DialogInitHook(HWND) {}

void Beep() {
    MessageBeep(0);
}

HBRUSH DialogBrush() {
    return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

void DrawDialogTitle(HWND dialog, HDC dc, BITMAPFONT& font, std::initializer_list<int> stringIds) {
    std::int16_t r[4];
    GetControlRect(dialog, kTitleControlId, r, kRectBorder, 1);
    bool first = true;
    for (int id : stringIds) {
        // Each text has to be drawn before the next is loaded, because all share slot 0. Only the
        // first call passes the rectangle; later lines carry no position of their own.
        const char* text = LoadResString(id, 0);
        if (first)
            font.DrawCentered(dc, PackShorts(r[0], r[1]), PackShorts(r[2], r[3]), text);
        else
            font.DrawCenteredNextLine(dc, text);
        first = false;
    }
}
