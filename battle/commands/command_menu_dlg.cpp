/*
 * Runs the command menu: places the window, hides the commands the turn no longer allows and ends
 * the dialog with the chosen command's id as its result. nCommandStep and nItemsGiven steer it.
 * Opening raises the step, and both the hiding and the click handling then test the raised value.
 * InstallCommandMenuRows has to run before the dialog does, because it hands over the rows.
 */
#include "battle/commands/command_menu_dlg.h"

#include "battle/screen/battle.h"
#include "battle/commands/hero_commands.h"
#include "battle/screen/battle_words.h"
#include "data/game_records.h"
#include "sheets/figure_drawing.h"
#include "sheets/hero_sheets.h"
#include "ui/dialog_table.h"
#include "ui/table_dialog.h"
#include "ui/ui_fonts.h"

#include "w32.h"

#include <cstdio>
#include <string>

using namespace w32;

namespace {

constexpr int kFigurePlace = 2001;
// The places FillHeroHpMp fills.
constexpr int kNameText = kGenderTextId;
constexpr int kHpText = kHpTextId;
constexpr int kMpText = kMpTextId;

constexpr DWORD kButton = WS_VISIBLE | WS_TABSTOP;

constexpr DIALOGITEM Button(int y, int id, DWORD style, const char* text) {
    return {9, y, 36, 11, DWORD(id), style, "BUTTON", text};
}
constexpr DIALOGITEM Text(int x, int y, int cx, int cy, int id, DWORD style, const char* text) {
    return {x, y, cx, cy, DWORD(id), WS_VISIBLE | style, "STATIC", text};
}

const DIALOGITEM kCommandMenuRows[] = {
    Button(194, menucmd::Cancel, kButton | BS_DEFPUSHBUTTON, "&Cancel"),
    Button(174, menucmd::Stay, kButton, "&Stay"),
    Button(159, menucmd::Open, kButton, "&Open"),
    Button(144, menucmd::Items, kButton, "&Items"),
    Button(129, menucmd::Equip, kButton, "&Equip"),
    Button(114, menucmd::Magic, kButton, "Ma&gic"),
    Button(99, menucmd::Attack, kButton, "&Attack"),
    Button(84, menucmd::Move, kButton, "&Move"),
    Text(19, 14, 16, 19, kFigurePlace, SS_BLACKFRAME, ""),
    Text(4, 42, 46, 8, kNameText, SS_CENTER, "Character Name"),
    Text(8, 57, 10, 8, 2500, 0, "HP"),
    Text(21, 57, 25, 7, kHpText, SS_CENTER, "999/999"),
    Text(21, 66, 24, 7, kMpText, SS_CENTER, "999/999"),
    Text(8, 66, 10, 8, 2501, 0, "MP"),
    kEndControlRow,
    kTerminatorRow,
};

// The step test holds only after InitMenu has counted the opening: a command from the first menu
// leaves the step at 2, and the menu that opens after the walk makes it 3.
bool MoveRefused() {
    return nCommandStep == kMenuAfterWalkStep || nItemsGiven != 0;
}

void InitMenu(HWND dialog) {
    Battle.SetScrollCode(scrollcode::None);
    const DIALOGHEADER& header = DialogHeaders[kCommandMenuDialog];
    RECT r{};
    GetWindowRect(dialog, &r);
    // The width and height come from the window itself, so it moves to the header's position
    // without being resized.
    MoveWindow(dialog, header.x, header.y, r.right - r.left, r.bottom - r.top, FALSE);
    const WPARAM font = reinterpret_cast<WPARAM>(UiFonts.GetControlFont());
    // Each control needs its own WM_SETFONT, since a font set on a dialog does not pass to its
    // children.
    for (const DIALOGITEM* row = kCommandMenuRows; row->cls; ++row)
        SendDlgItemMessageA(dialog, int(row->id), WM_SETFONT, font, 0);
    // Has to come before MoveRefused, which compares the step of the menu now opening.
    ++nCommandStep;
    if (MoveRefused()) ShowWindow(GetDlgItem(dialog, menucmd::Move), SW_HIDE);
    if (nItemsGiven != 0) ShowWindow(GetDlgItem(dialog, menucmd::Cancel), SW_HIDE);
    FillHeroHpMp(dialog);
}

void OnCommand(HWND dialog, int id) {
    switch (id) {
    case menucmd::Move:
        // Tested again, because hiding the button does not by itself stop a WM_COMMAND that
        // carries its id.
        if (MoveRefused()) return;
        ++nCommandStep;
        EndDialog(dialog, id);
        return;
    case menucmd::Stay:
    case menucmd::Open:
    case menucmd::Items:
    case menucmd::Equip:
    case menucmd::Attack:
    case menucmd::Magic:
        ++nCommandStep;
        EndDialog(dialog, id);
        return;
    case menucmd::Cancel:
        // Cancel leaves the step alone, so BackToCommandMenu meets a menu step and not a command
        // step. After a give it does nothing and the menu stays open.
        if (nItemsGiven == 0) EndDialog(dialog, id);
        return;
    // Esc arrives as IDCANCEL, which is none of the menu's ids, so it does not close the menu.
    default:
        return;
    }
}

} // namespace

void InstallCommandMenuRows() {
    SetDialogItems(kCommandMenuDialog, kCommandMenuRows);
}

INT_PTR CommandMenuDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        InitMenu(dialog);
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(dialog, &ps);
        DrawFigureAtControl(CurrentHero, dialog, dc, kFigurePlace, kRectBorder);
        EndPaint(dialog, &ps);
        return 1;
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        // For these messages Windows takes the brush straight from the dialog procedure's return
        // value.
        return reinterpret_cast<INT_PTR>(DialogBrush());
    case WM_COMMAND:
        OnCommand(dialog, LOWORD(wParam));
        return 1;
    default:
        return 0;
    }
}
