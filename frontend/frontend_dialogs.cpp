/*
 * Lays out the controls of seven dialogs as constant rows of position, size, id, style, window
 * class and text, then hands each array over under its dialog's index. Two constexpr builders fill
 * in the rows for buttons and for invisible placeholder statics, and the few other statics are
 * written out in full. The ids in the rows are the ones the dialog procedures test, so a row and
 * its procedure must change together.
 */
#include "frontend/frontend_dialogs.h"

#include "ui/dialog_table.h"

#include "content/names.h"

using namespace w32;

namespace {

constexpr DWORD kButton = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kDefault = WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
// BS_RADIOBUTTON does not move its own check mark, so MusicDlgProc does that with CheckRadioButton
// on each click.
constexpr DWORD kRadio = WS_VISIBLE | WS_TABSTOP | BS_RADIOBUTTON;
// Lacks WS_VISIBLE, so a control with this style has a rectangle but does not show.
constexpr DWORD kHidden = 0;

constexpr DIALOGITEM Button(int x, int y, int cx, int cy, int id, DWORD style, const char* text) {
    return {x, y, cx, cy, DWORD(id), style, "BUTTON", text};
}
// Makes a control that exists for its rectangle: painting code looks the place up by id, as
// DrawGenie does with GetControlRect, and draws there itself.
constexpr DIALOGITEM Place(int x, int y, int cx, int cy, int id, const char* text = "") {
    return {x, y, cx, cy, DWORD(id), kHidden, "STATIC", text};
}

const DIALOGITEM kStartupRows[] = {
    Button(62, 134, 47, 13, IDOK, kDefault, "&OK"),
    kEndControlRow,
    kTerminatorRow,
};

// The quest buttons must keep consecutive ids in quest order, because the main menu subtracts
// kQuestButton0 from the id to get the quest number: 114 gives quest 2.
const DIALOGITEM kMainMenuRows[] = {
    Button(10, 48, 140, 13, kQuestButton0, kDefault, kQuestTitles[0]),
    Button(10, 65, 140, 13, kQuestButton0 + 1, kButton, kQuestTitles[1]),
    Button(10, 82, 140, 13, kQuestButton0 + 2, kButton, kQuestTitles[2]),
    Button(10, 99, 140, 13, kQuestButton0 + 3, kButton, kQuestTitles[3]),
    Button(10, 132, 140, 13, kContinueButton, kButton, "&Continue previously saved quest..."),
    Button(10, 164, 41, 13, kInfoButton, kButton, "&Info"),
    Button(109, 164, 41, 13, kQuitButton, kButton, "&Quit"),
    Place(2, 14, 156, 22, kTitleControlId),
    kEndControlRow,
    kTerminatorRow,
};

const DIALOGITEM kInformationRows[] = {
    Button(16, 69, 74, 13, IDOK, kDefault, "&Done"),
    Button(16, 26, 74, 13, kAboutButton, kButton, "&About"),
    Button(16, 44, 74, 13, kMusicButton, kButton, "&Music Option"),
    Place(2, 11, 101, 11, kTitleControlId),
    kEndControlRow,
    kTerminatorRow,
};

const DIALOGITEM kAboutRows[] = {
    Button(41, 165, 37, 13, IDOK, kDefault, "&OK"),
    {51, 36, 16, 16, 2000, WS_VISIBLE | SS_ICON, "STATIC", "OCIcon"},
    {18, 91, 82, 8, kAboutTextControl, WS_VISIBLE | SS_CENTER, "STATIC", ""},
    Place(15, 15, 87, 6, kTitleControlId, "&OK"),
    kEndControlRow,
    kTerminatorRow,
};

const DIALOGITEM kMusicRows[] = {
    Button(23, 46, 38, 13, IDOK, kDefault, "&OK"),
    Button(20, 27, 24, 11, kMusicOnRadio, kRadio, "On"),
    Button(53, 27, 24, 11, kMusicOffRadio, kRadio, "Off"),
    Place(3, 11, 79, 6, kTitleControlId, "&OK"),
    kEndControlRow,
    kTerminatorRow,
};

const DIALOGITEM kQuestMapRows[] = {
    Place(3, 4, 32, 0, kMapTopControl),
    Button(105, 247, 42, 12, IDOK, kDefault, "&OK"),
    Button(158, 247, 42, 12, IDCANCEL, kButton, "&Cancel"),
    kEndControlRow,
    kTerminatorRow,
};

// Ids need to be unique only within one dialog, so the Jinn button can share 112 with the first
// quest button. The genie places can have a height of 0 because DrawGenie takes just their left
// top corner and uses its own picture size.
const DIALOGITEM kGenieChoiceRows[] = {
    Button(32, 112, 42, 12, kJinnButton, kDefault, "Jinn"),
    Button(101, 112, 42, 12, kJinniButton, kButton, "Jinni"),
    Button(66, 132, 42, 12, IDCANCEL, kButton, "&Cancel"),
    Place(10, 12, 160, 0, kTitleControlId),
    {10, 28, 160, 64, kGenieTextControl, WS_VISIBLE | SS_LEFT, "STATIC", "Text goes here"},
    Place(45, 92, 32, 0, kFirstGeniePlace),
    Place(115, 92, 32, 0, kSecondGeniePlace),
    kEndControlRow,
    kTerminatorRow,
};

} // namespace

void RegisterFrontEndDialogs() {
    SetDialogItems(kStartupDialog, kStartupRows);
    SetDialogItems(kMainMenuDialog, kMainMenuRows);
    SetDialogItems(kInformationDialog, kInformationRows);
    SetDialogItems(kAboutDialog, kAboutRows);
    SetDialogItems(kMusicDialog, kMusicRows);
    SetDialogItems(kQuestMapDialog, kQuestMapRows);
    SetDialogItems(kGenieChoiceDialog, kGenieChoiceRows);
}
