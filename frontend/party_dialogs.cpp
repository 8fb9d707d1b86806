/*
 * Holds the control layouts of the party creation dialogs as tables of DIALOGITEM rows and hands
 * them to the dialog table. Small constexpr helpers turn a position, an id and a style into a row,
 * so the tables read as plain lists of controls. A table closes with kEndControlRow followed by
 * kTerminatorRow. The picture table is the exception to the constant ones: its rows follow a grid,
 * so code fills it at run time, and that has to happen before it is registered. The ids in the
 * rows are what the dialog procedures switch on, so a changed id must be changed there too.
 */
#include "frontend/party_dialogs.h"

#include "frontend/frontend_dialogs.h"

#include "sheets/member_editor.h"
#include "ui/dialog_table.h"

using namespace w32;

namespace {

// No button type is named because BS_PUSHBUTTON is zero; these two bits alone give an ordinary
// push button.
constexpr DWORD kButton = WS_VISIBLE | WS_TABSTOP;
// The default button is the one that Enter presses while no other push button has the focus.
constexpr DWORD kDefault = WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
// BS_RADIOBUTTON, unlike BS_AUTORADIOBUTTON, does not move its own mark on a click. The procedures
// must call CheckRadioButton themselves, or the dot stays where it was.
constexpr DWORD kRadio = WS_VISIBLE | WS_TABSTOP | BS_RADIOBUTTON;
// A group box is just an outline with a caption, so it gets no tab stop.
constexpr DWORD kGroup = WS_VISIBLE | BS_GROUPBOX;
// The same frame style as kPlaceStyle below; WS_VISIBLE is what makes this one show.
constexpr DWORD kFrame = WS_VISIBLE | SS_BLACKFRAME;
// Places the procedures draw a title, a figure or a picture over; hidden.
constexpr DWORD kPlaceStyle = SS_BLACKFRAME;
constexpr DWORD kLeft = WS_VISIBLE | SS_LEFT;
constexpr DWORD kCentre = WS_VISIBLE | SS_CENTER;
// CBS_DROPDOWN keeps an edit field, so the player may type a text that is not in the list.
constexpr DWORD kEditCombo = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN;
// CBS_DROPDOWNLIST allows picking but no typing, so a selection is a line of the list.
constexpr DWORD kListCombo = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
// SBS_HORZ bars report to the dialog through WM_HSCROLL, with the bar's own handle in lParam; that
// is how one handler can serve six of them.
constexpr DWORD kStatBar = WS_VISIBLE | WS_TABSTOP | SBS_HORZ;

// The cast on id is explicit because braces refuse a narrowing conversion from a run-time int to
// an unsigned field.
constexpr DIALOGITEM Button(int x, int y, int cx, int cy, int id, DWORD style, const char* text) {
    return {x, y, cx, cy, DWORD(id), style, "BUTTON", text};
}
constexpr DIALOGITEM Static(int x, int y, int cx, int cy, int id, DWORD style, const char* text) {
    return {x, y, cx, cy, DWORD(id), style, "STATIC", text};
}
// A place shows nothing itself. It reserves a rectangle under an id, which a procedure reads back
// with GetControlRect to know where to draw or to create a control.
constexpr DIALOGITEM Place(int x, int y, int cx, int cy, int id) {
    return Static(x, y, cx, cy, id, kPlaceStyle, "");
}
constexpr DIALOGITEM Frame(int x, int y, int cx, int cy, int id) {
    return Static(x, y, cx, cy, id, kFrame, "");
}
// For a drop-down combo box cy covers the opened list as well as the closed field, hence heights
// such as 56 for a one-line control.
constexpr DIALOGITEM Combo(int x, int y, int cx, int cy, int id, DWORD style) {
    return {x, y, cx, cy, DWORD(id), style, "COMBOBOX", ""};
}
// The stat bars share one size, 34 by 8, so a row gives just a corner and an id.
constexpr DIALOGITEM Bar(int x, int y, int id) {
    return {x, y, 34, 8, DWORD(id), kStatBar, "SCROLLBAR", ""};
}

// kPresetPartyButton is 1, the same value as IDOK, so a command with IDOK from this dialog means
// the premade party.
const DIALOGITEM kPartyTypeRows[] = {
    Button(41, 52, 83, 13, kPresetPartyButton, kDefault, "&Premade Party"),
    Place(1, 11, 162, 22, kTitleControlId),
    Button(41, 71, 83, 13, kCustomPartyButton, kButton, "C&ustom Party"),
    Button(62, 91, 41, 13, IDCANCEL, kButton, "&Cancel"),
    kEndControlRow,
    kTerminatorRow,
};

// The five ids run on from kPresetNameButtons without a gap, so a procedure can get the party
// index by subtraction: the third button is 114, and 114 - 112 = 2.
const DIALOGITEM kPresetPartyRows[] = {
    Button(16, 27, 83, 13, kPresetNameButtons, kDefault, "Name for Party #1"),
    Place(1, 11, 111, 22, kTitleControlId),
    Button(16, 46, 83, 13, kPresetNameButtons + 1, kButton, "Name for Party #2"),
    Button(16, 65, 83, 13, kPresetNameButtons + 2, kButton, "Name for Party #3"),
    Button(16, 84, 83, 13, kPresetNameButtons + 3, kButton, "Name for Party #4"),
    Button(16, 103, 83, 13, kPresetNameButtons + 4, kButton, "Name for Party #5"),
    Button(37, 124, 41, 13, IDCANCEL, kButton, "&Cancel"),
    kEndControlRow,
    kTerminatorRow,
};

// Both runs of ids are tied to the slot number: the figure of slot s is 2000 + s and its button
// 119 + s. Slot 3, for instance, has place 2003 with Edit button 122 below it. Slot 0 gets View,
// which is 119, in the position where the others have Edit. Reordering the buttons without their
// ids would open the wrong slot.
const DIALOGITEM kCreatePartyRows[] = {
    Button(59, 74, 41, 13, kContinuePartyButton, kDefault, "Co&ntinue"),
    Button(105, 74, 41, 13, IDCANCEL, kButton, "&Cancel"),
    Place(2, 11, 201, 0, kTitleControlId),
    Place(27, 28, 16, 0, kPartyFigurePlaces),
    Place(55, 28, 16, 0, kPartyFigurePlaces + 1),
    Place(82, 28, 16, 0, kPartyFigurePlaces + 2),
    Place(109, 28, 16, 0, kPartyFigurePlaces + 3),
    Place(136, 28, 16, 0, kPartyFigurePlaces + 4),
    Place(162, 28, 16, 0, kPartyFigurePlaces + 5),
    Button(24, 49, 21, 13, kViewButton, kButton, "View"),
    Button(51, 49, 21, 13, kFirstEditButton, kButton, "Edit"),
    Button(78, 49, 21, 13, kFirstEditButton + 1, kButton, "Edit"),
    Button(105, 49, 21, 13, kFirstEditButton + 2, kButton, "Edit"),
    Button(132, 49, 21, 13, kFirstEditButton + 3, kButton, "Edit"),
    Button(160, 49, 21, 13, kLastEditButton, kButton, "Edit"),
    kEndControlRow,
    kTerminatorRow,
};

// Cancel is the default button here, so pressing Enter on the freshly opened dialog does not start
// a deletion.
const DIALOGITEM kPartyMemberRows[] = {
    Button(39, 67, 41, 13, IDCANCEL, kDefault, "&Cancel"),
    Place(2, 11, 115, 13, kTitleControlId),
    Button(18, 27, 83, 13, kDeleteMemberButton, kButton, "&Delete Party Member"),
    Button(18, 46, 83, 13, kEditMemberButton, kButton, "&Edit Party Member"),
    kEndControlRow,
    kTerminatorRow,
};

// Both choices lead on to a further dialog, so there is no OK row; the procedure ends this one
// with IDOK itself once a member was accepted.
const DIALOGITEM kNewMemberRows[] = {
    Button(21, 39, 41, 13, kPremadeButton, kDefault, "&Premade"),
    Place(2, 11, 80, 13, kTitleControlId),
    Button(21, 57, 41, 13, kCustomButton, kButton, "&Custom"),
    Button(29, 78, 25, 13, IDCANCEL, kButton, "&Cancel"),
    kEndControlRow,
    kTerminatorRow,
};

// 64 controls.
const DIALOGITEM kEditMemberRows[] = {
    Place(7, 11, 251, 13, kTitleControlId),
    Button(96, 200, 33, 13, IDOK, kDefault, "&OK"),
    Button(134, 200, 33, 13, IDCANCEL, kButton, "&Cancel"),
    Button(7, 57, 30, 13, kPictureButton, kButton, "&Picture"),
    Button(41, 57, 30, 13, kGenderButton, kButton, "&Gender"),
    Place(13, 32, 14, 15, 2001),
    Static(75, 59, 44, 8, 2000, kLeft, "Not Specified"),
    Frame(73, 58, 50, 11, 9999),
    Static(41, 27, 55, 8, 2502, kLeft, "Name:"),
    Combo(41, 36, 57, 56, kNameComboId, kEditCombo),
    Static(116, 27, 57, 8, 2503, kLeft, "Species:"),
    Combo(116, 36, 61, 56, kSpeciesComboId, kEditCombo),
    Static(195, 27, 56, 8, 2504, kLeft, "Class:"),
    Combo(195, 36, 61, 56, kClassComboId, kEditCombo),
    Static(35, 105, 37, 8, 2505, kLeft, "Endurance:"),
    Static(77, 105, 11, 7, 2010, kCentre, "000"),
    Frame(75, 103, 14, 11, 10000),
    Bar(91, 104, kStatBarIds),
    Static(35, 118, 37, 8, 2506, kLeft, "Dexterity:"),
    Static(77, 118, 11, 7, 2011, kCentre, "000"),
    Frame(75, 116, 14, 11, 10001),
    Bar(91, 117, kStatBarIds + 1),
    Static(35, 132, 37, 8, 2507, kLeft, "Intelligence:"),
    Static(77, 132, 11, 7, 2012, kCentre, "000"),
    Frame(75, 130, 14, 11, 10002),
    Bar(91, 131, kStatBarIds + 2),
    Static(146, 105, 26, 8, 2508, kLeft, "Strength:"),
    Static(177, 105, 11, 7, 2013, kCentre, "000"),
    Frame(175, 103, 14, 11, 10003),
    Bar(192, 104, kStatBarIds + 3),
    Static(146, 118, 26, 8, 2509, kLeft, "Agility:"),
    Static(177, 118, 11, 7, 2014, kCentre, "000"),
    Frame(175, 116, 14, 11, 10004),
    Bar(192, 117, kStatBarIds + 4),
    Static(146, 132, 26, 8, 2510, kLeft, "Mana:"),
    Static(177, 132, 11, 7, 2015, kCentre, "000"),
    Frame(175, 130, 14, 11, 10005),
    Bar(192, 131, kStatBarIds + 5),
    Frame(158, 147, 14, 11, 10006),
    Static(89, 149, 66, 8, 2511, kLeft, "Remaining Stat Points:"),
    Static(160, 149, 11, 7, 2004, kCentre, "000"),
    Static(32, 88, 198, 8, 2512, kLeft,
           "Distribute between 1 to 100 stat points for each stat until 400 is used:"),
    Button(7, 168, 248, 24, 2500, kGroup, "Affected Stats"),
    Static(16, 180, 10, 8, 2513, kLeft, "HP:"),
    Static(28, 180, 12, 7, 2016, kCentre, "000"),
    Static(86, 180, 10, 8, 2514, kLeft, "AP:"),
    Static(97, 180, 12, 7, 2017, kCentre, "000"),
    Static(51, 180, 10, 8, 2515, kLeft, "MP:"),
    Static(64, 180, 12, 7, 2018, kCentre, "000"),
    Static(160, 180, 31, 8, 2516, kLeft, "Movement:"),
    Static(195, 180, 12, 7, 2019, kCentre, "000"),
    Static(118, 180, 17, 8, 2517, kLeft, "Hit %:"),
    Static(138, 180, 12, 7, 2020, kCentre, "000"),
    Button(219, 177, 25, 13, kDetailsButton, kButton, "&Details"),
    Button(7, 74, 248, 93, 2501, kGroup, "Base Stats"),
    kEndControlRow,
    kTerminatorRow,
};

// The radio ids are 1500 and 1532 because the gender is stored as the distance from kMaleRadio: 0
// for the first and 32 for the second. Renumbering either one changes the value written to the
// hero.
const DIALOGITEM kGenderRows[] = {
    Place(2, 14, 87, 13, kTitleControlId),
    Button(10, 57, 33, 13, IDOK, kDefault, "&OK"),
    Button(48, 57, 33, 13, IDCANCEL, kButton, "&Cancel"),
    Button(13, 34, 30, 11, kMaleRadio, kRadio, "Male"),
    Button(47, 34, 30, 11, kFemaleRadio, kRadio, "Female"),
    kEndControlRow,
    kTerminatorRow,
};

// Three labels are wider than their first layout, so that the interface font
// fits them on their one line.
const DIALOGITEM kDetailsRows[] = {
    Button(53, 131, 33, 13, IDOK, kDefault, "&OK"),
    Place(7, 11, 124, 13, kTitleControlId),
    Static(8, 42, 42, 8, 2001, kLeft, "Hit Points (HP)"),
    Static(8, 61, 58, 8, 2002, kLeft, "Attack Power (AP)"),
    Static(8, 52, 52, 8, 2003, kLeft, "Magic Points (MP)"),
    Static(68, 52, 44, 8, 2004, kLeft, "3 x Mana"),
    Static(8, 80, 31, 8, 2005, kLeft, "Movement"),
    Static(68, 80, 44, 8, 2006, kLeft, "1 per 10 Agility"),
    Static(8, 71, 16, 8, 2007, kLeft, "Hit %"),
    Static(68, 71, 64, 8, 2008, kLeft, "Dexterity + Hit % Mod"),
    Static(68, 42, 44, 8, 2009, kLeft, "3 x Endurance"),
    Static(9, 29, 62, 8, 2010, kLeft, "AFFECTED STAT"),
    Static(76, 29, 52, 8, 2011, kLeft, "CALCULATION"),
    Static(67, 61, 65, 8, 2012, kLeft, "1/2 Strength + AP Mod"),
    Frame(7, 39, 124, 2, 2015),
    Button(8, 93, 122, 31, 2013, kGroup, "Note"),
    Static(13, 103, 110, 16, 2014, kLeft,
           "The equipment and spells you can use are determined by your base stats."),
    kEndControlRow,
    kTerminatorRow,
};

// Title, OK, Cancel, 25 places, 25 radios, the end row and the terminator.
constexpr int kPictureRowCount = 3 + 2 * kPictureCount + 2;
// Not const, since BuildPictureRows writes it. With 25 pictures the size is 3 + 50 + 2 = 55 rows.
DIALOGITEM pictureRows[kPictureRowCount];

// Left edges of the seven columns. They are listed rather than computed because the steps are
// uneven, 29 or 30.
constexpr int kPictureX[kPictureColumns] = {16, 46, 76, 105, 135, 165, 195};
// Four lines of seven give 28 cells, enough for 25 pictures; the last line holds four. More than
// 28 pictures would need another entry here.
constexpr int kPictureY[] = {32, 61, 90, 119};

// Fills the table in order, with n as the next free row, and must write exactly kPictureRowCount
// rows. Adding a control here means raising that count too, or the writes run past the array.
void BuildPictureRows() {
    int n = 0;
    pictureRows[n++] = Place(2, 14, 214, 13, kTitleControlId);
    pictureRows[n++] = Button(73, 150, 33, 13, IDOK, kDefault, "&OK");
    pictureRows[n++] = Button(111, 150, 33, 13, IDCANCEL, kButton, "&Cancel");
    for (int i = 0; i < kPictureCount; ++i) {
        const int x = kPictureX[i % kPictureColumns], y = kPictureY[i / kPictureColumns];
        pictureRows[n++] = Place(x, y, 14, 15, kPicturePlaces + i);
        // The radio button is 7 wide and starts 7 to the left, so it touches the picture's place
        // without covering it.
        pictureRows[n++] = Button(x - 7, y + 2, 7, 11, kPictureRadios + i, kRadio, "");
    }
    pictureRows[n++] = kEndControlRow;
    pictureRows[n++] = kTerminatorRow;
}

// The value fields 2010 to 2020, the picture place 2001 and the text 2000 keep the ids they have
// in the member editor, with 2010 as endurance and 2016 as HP in both. The label ids do not match:
// 2505 is the endurance label there and the HP label here. The combo box is list-only because its
// line number selects the hero.
const DIALOGITEM kPremadeMemberRows[] = {
    Place(3, 13, 136, 0, kTitleControlId),
    Static(8, 30, 48, 8, 2500, kLeft, "Species/Class:"),
    Button(18, 160, 33, 13, IDOK, kDefault, "&OK"),
    Button(55, 160, 33, 13, kPremadeEditButton, kButton, "&Edit"),
    Button(91, 160, 33, 13, IDCANCEL, kButton, "&Cancel"),
    Button(8, 60, 126, 89, 2501, kGroup, "Character Information"),
    Button(96, 34, 35, 11, kMaleRadio, kRadio, "Male"),
    Button(96, 47, 35, 11, kFemaleRadio, kRadio, "Female"),
    Place(32, 73, 14, 15, 2001),
    Static(54, 76, 58, 11, 2000, kCentre, "NAME"),
    Combo(8, 41, 70, 56, kPremadeComboId, kListCombo),
    Static(21, 99, 37, 8, 2509, kLeft, "Endurance:"),
    Static(21, 107, 37, 8, 2502, kLeft, "Dexterity:"),
    Static(81, 99, 37, 8, 2503, kLeft, "Strength:"),
    Static(81, 107, 37, 8, 2504, kLeft, "Agility:"),
    Static(21, 115, 37, 8, 2510, kLeft, "Intelligence:"),
    Static(81, 115, 37, 8, 2511, kLeft, "Mana:"),
    Static(59, 99, 11, 7, 2010, kCentre, "000"),
    Static(59, 107, 11, 7, 2011, kCentre, "000"),
    Static(59, 115, 11, 7, 2012, kCentre, "000"),
    Static(109, 99, 11, 7, 2013, kCentre, "000"),
    Static(109, 107, 11, 7, 2014, kCentre, "000"),
    Static(109, 115, 11, 7, 2015, kCentre, "000"),
    Static(22, 128, 10, 8, 2505, kLeft, "HP:"),
    Static(35, 128, 12, 7, 2016, kCentre, "000"),
    Static(108, 128, 12, 7, 2017, kCentre, "000"),
    Static(72, 128, 12, 7, 2018, kCentre, "000"),
    Static(97, 128, 10, 8, 2506, kLeft, "AP:"),
    Static(58, 128, 10, 8, 2512, kLeft, "MP:"),
    Static(69, 135, 31, 8, 2507, kLeft, "Movement:"),
    Static(27, 135, 31, 8, 2514, kLeft, "Hit %:"),
    Static(103, 135, 12, 7, 2019, kCentre, "000"),
    Static(48, 135, 12, 7, 2020, kCentre, "000"),
    Frame(16, 98, 110, 26, 2513),
    Frame(16, 126, 110, 19, 2508),
    kEndControlRow,
    kTerminatorRow,
};

} // namespace

// Ties each table to its dialog index. Dialog 12, the member statistics, gets no rows here.
void RegisterPartyCreationDialogs() {
    // Comes first so that pictureRows is complete when it is registered below.
    BuildPictureRows();
    SetDialogItems(kPartyTypeDialog, kPartyTypeRows);
    SetDialogItems(kPresetPartyDialog, kPresetPartyRows);
    SetDialogItems(kCreatePartyDialog, kCreatePartyRows);
    SetDialogItems(kPartyMemberDialog, kPartyMemberRows);
    SetDialogItems(kNewMemberDialog, kNewMemberRows);
    SetDialogItems(kEditMemberDialog, kEditMemberRows);
    SetDialogItems(kGenderDialog, kGenderRows);
    SetDialogItems(kDetailsDialog, kDetailsRows);
    SetDialogItems(kPictureDialog, pictureRows);
    SetDialogItems(kPremadeMemberDialog, kPremadeMemberRows);
}
