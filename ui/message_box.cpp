/*
 * Shows a modal message box whose height follows its text. ShowMessageBox keeps the text and
 * caption in file-level pointers, picks the layout for the style, measures the text, grows the
 * layout and runs the dialog. MessageBoxDlgProc then reads those pointers: the text when the
 * dialog is initialised, the caption at each paint.
 */
#include "ui/message_box.h"

#include "shell/process.h"
#include "ui/res_strings.h"
#include "ui/table_dialog.h"
#include "ui/ui_fonts.h"

#include "w32/gdi.h"

#include <algorithm>
#include <cstring>

using namespace w32;

namespace {

constexpr int kDefeatString = 613;
constexpr int kVictoryString = 719;

// Never null: ShowMessageBox puts the empty text in place of a null, so the dialog procedure uses
// both unchecked.
const char* currentText = "";
const char* currentCaption = "";

} // namespace

TEXTMEASURE MeasureMessageText(const char* text) {
    const char* t = text ? text : "";
    TEXTMEASURE m{};
    HDC dc = GetDC(hWndMain);
    // The control font must be selected before measuring, as every figure below depends on the
    // DC's current font.
    HGDIOBJ old = SelectObject(dc, UiFonts.GetControlFont());
    SIZE extent{};
    GetTextExtentPoint32A(dc, t, int(std::strlen(t)), &extent);
    m.lineHeight = std::uint16_t(extent.cy);
    RECT r{0, 0, kMessageTextWidth, 16};
    // DT_CALCRECT draws nothing and returns the height of the wrapped text: 48 pixels at 16 per
    // line make 3 lines.
    const int height = DrawTextA(dc, t, -1, &r, DT_CALCRECT | DT_WORDBREAK);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    const int line = tm.tmHeight + tm.tmExternalLeading;
    m.wrappedLines = line > 0 ? height / line : 0;
    m.newlines = int(std::count(t, t + std::strlen(t), '\n'));
    if (old) SelectObject(dc, old);
    ReleaseDC(hWndMain, dc);
    return m;
}

int MessageBoxGrowth(const TEXTMEASURE& m) {
    // Line height 16 with 3 wrapped lines and 1 newline gives 2 extra lines, 32 pixels, so 16
    // table units. An empty text may count 0 wrapped lines; the newline count keeps the result
    // from going below zero.
    const int extra = std::max(m.wrappedLines - 1, m.newlines);
    return (m.lineHeight * extra) >> 1;
}

const char* CurrentMessageCaption() {
    return currentCaption;
}

bool IsLargeCaption(const char* caption) {
    if (caption == nullptr) return false;
    // The caption is matched by its text, so it must equal the resource string exactly.
    for (int id : {kDefeatString, kVictoryString})
        if (std::strcmp(LoadResString(id, 2), caption) == 0) return true;
    return false;
}

int ShowMessageBox(HWND parent, const char* text, const char* caption, UINT style) {
    currentText = text ? text : "";
    currentCaption = caption ? caption : "";
    const int layout = MessageBoxLayoutFor(style);
    if (layout < 0) return -1;
    if (SpareLayoutOf(layout) >= 0) {
        const int grow = MessageBoxGrowth(MeasureMessageText(currentText));
        // Growth changes the shown layout in place, so it is first reset; otherwise each box would
        // add to the growth of the one before.
        ResetMessageBoxLayout(layout);
        GrowMessageBoxLayout(layout, grow);
    }
    return RunTableDialog(parent, layout, MessageBoxDlgProc);
}

INT_PTR MessageBoxDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG: {
        const WPARAM font = reinterpret_cast<WPARAM>(UiFonts.GetControlFont());
        // The list covers the buttons of all layouts; an id this layout lacks is simply not found.
        for (int id : {IDOK, IDYES, IDNO, IDCANCEL, kMessageTextControlId})
            SendDlgItemMessageA(dialog, id, WM_SETFONT, font, FALSE);
        CenterDialog(dialog, -1, 0);
        SetDlgItemTextA(dialog, kMessageTextControlId, currentText);
        DialogInitHook(dialog);
        return TRUE;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(dialog, &ps);
        std::int16_t r[4];
        GetControlRect(dialog, kTitleControlId, r, kRectBorder, 1);
        BITMAPFONT& font = IsLargeCaption(currentCaption) ? FontLarge : FontSmall;
        // The rectangle is passed on as x, y, width and height, packed in pairs.
        font.DrawCentered(dc, PackShorts(r[0], r[1]), PackShorts(r[2], r[3]), currentCaption);
        EndPaint(dialog, &ps);
        return TRUE;
    }
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        // The button's id becomes the result of the dialog, and so of ShowMessageBox.
        if (id == IDOK || id == IDCANCEL || id == IDYES || id == IDNO) {
            EndDialog(dialog, id);
            return TRUE;
        }
        return FALSE;
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<INT_PTR>(DialogBrush());
    default:
        return FALSE;
    }
}
