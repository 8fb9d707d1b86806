/*
 * Runs the dialog in which the player picks one of two genies or cancels. Opening it sets the font
 * and text of the description, painting copies both pictures out of the "Town" bitmap, and a genie
 * button stores the choice in nChosenGenie before the dialog ends with IDOK.
 */
#include "frontend/genie_choice_dlg.h"

#include "frontend/frontend_dialogs.h"

#include "shell/process.h"
#include "ui/table_dialog.h"
#include "ui/ui_fonts.h"

#include "w32/gdi.h"
#include "w32/res.h"

using namespace w32;

const char kGenieText[] =
    "Two genies have offered to accompany you on your quest. Both are free genies in that they "
    "have no masters and are looking for a way to earn gold. Neither care whether you live or "
    "die, but will appear between battles to sell you supplies. Choose one of the genies to join "
    "you. Which you choose is of no consequence, in that they both provide equal services.";

namespace {

constexpr int kTitle = 678; // "Pick a genie..."
constexpr int kGenieSize = 32;

// Copies one 32 by 32 picture to the corner of the placeholder control. sheetX is the genie's own
// constant, the same value Choose stores, so that value must remain a valid x in the sheet.
void DrawGenie(HWND dialog, HDC dc, HDC town, int place, int sheetX) {
    std::int16_t r[4];
    GetControlRect(dialog, place, r, kRectBorder, 1);
    BitBlt(dc, r[0], r[1], kGenieSize, kGenieSize, town, sheetX, kGeniePictureRow, SRCCOPY);
}

void Paint(HWND dialog) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    DrawDialogTitle(dialog, dc, FontSmall, {kTitle});
    HBITMAP sheet = LoadBitmapA(hInst, "Town");
    HDC town = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(town, sheet);
    DrawGenie(dialog, dc, town, kFirstGeniePlace, kGenieJinn);
    DrawGenie(dialog, dc, town, kSecondGeniePlace, kGenieJinni);
    // The bitmap has to be out of the memory DC before it can be deleted, so the old object goes
    // back first, then the DC and the bitmap are freed.
    SelectObject(town, old);
    DeleteDC(town);
    DeleteObject(sheet);
    EndPaint(dialog, &ps);
}

// Cancel does not come through here, which is why it leaves nChosenGenie untouched.
void Choose(HWND dialog, std::int16_t genie) {
    nChosenGenie = genie;
    EndDialog(dialog, IDOK);
}

} // namespace

INT_PTR GenieChoiceDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dialog, kGenieChoiceDialog, 0);
        // The last argument 0 asks for no redraw at once; the text set next brings one.
        SendDlgItemMessageA(dialog, kGenieTextControl, WM_SETFONT,
                            reinterpret_cast<WPARAM>(UiFonts.GetTextFont()), 0);
        SetDlgItemTextA(dialog, kGenieTextControl, kGenieText);
        return 1;
    case WM_PAINT:
        Paint(dialog);
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<INT_PTR>(DialogBrush());
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kJinnButton:
            Choose(dialog, kGenieJinn);
            return 1;
        case kJinniButton:
            Choose(dialog, kGenieJinni);
            return 1;
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return 1;
        default:
            return 0;
        }
    default:
        return 0;
    }
}
