/*
 * Lays out the controls of fourteen battle dialogs as constant tables and hands each table over
 * under its dialog index. Small constexpr helpers turn an id, a text and a rectangle into one row,
 * so a table fixes places and styles but holds no behaviour. The ids tie a table to its dialog
 * procedure, which finds a control by its id, so an id changed here must change there too. Each
 * table has a 2100 row for the title and closes with kEndControlRow and then kTerminatorRow; new
 * rows go above that pair.
 */
#include "battle/dialogs/battle_dialog_ids.h"

#include "ui/dialog_table.h"

using namespace w32;
using namespace bdlg;

namespace {

constexpr DWORD kShown = WS_VISIBLE;
// Tab stops at controls with this style; texts and frames lack it and are passed over.
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;
// Enter presses the button with this style unless another button has the focus, so each table
// gives it to one button.
constexpr DWORD kDefault = WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;

constexpr DIALOGITEM Button(int id, const char* text, int x, int y, int cx, int cy,
                            DWORD style = kTab) {
    // The cast is required: inside braces, an int parameter may not narrow to the unsigned DWORD.
    return {x, y, cx, cy, DWORD(id), style, "BUTTON", text};
}
// align takes one SS_ type, which is a value and not a flag: SS_CENTER (1) joined with SS_RIGHT
// (2) would give 3, which is SS_ICON. Real flags such as WS_GROUP go in more.
constexpr DIALOGITEM Text(int id, const char* text, int x, int y, int cx, int cy,
                          DWORD align = SS_LEFT, DWORD more = 0) {
    return {x, y, cx, cy, DWORD(id), kShown | align | more, "STATIC", text};
}
// With shown 0 the control is created without WS_VISIBLE but keeps its rectangle, so code can
// still measure it by id. A frame 2 high, such as 2502 in the game menu, looks like a dividing
// line.
constexpr DIALOGITEM Frame(int id, int x, int y, int cx, int cy, DWORD shown = kShown) {
    return {x, y, cx, cy, DWORD(id), shown | SS_BLACKFRAME, "static", ""};
}
constexpr DIALOGITEM HiddenFrame(int id, int x, int y, int cx, int cy) {
    return Frame(id, x, y, cx, cy, 0);
}
// A filled rectangle, used in these tables for the places of the HP and MP bars.
constexpr DIALOGITEM Rect(int id, int x, int y, int cx, int cy, DWORD shown = kShown) {
    return {x, y, cx, cy, DWORD(id), shown | SS_BLACKRECT, "static", ""};
}
constexpr DIALOGITEM Group(int id, const char* text, int x, int y, int cx, int cy) {
    return {x, y, cx, cy, DWORD(id), kShown | BS_GROUPBOX, "button", text};
}
// The height of a drop-down list includes its opened part. The spell list at y 97 with cy 56
// reaches to 153, across the Effect group at 112 and the buttons at 149, but covers them only
// while open. The id is fixed at 202 because ITEMLIST serves the list in every dialog that has
// one.
constexpr DIALOGITEM List(int x, int y, int cx, int cy) {
    return {x, y, cx, cy, 202, kTab | CBS_DROPDOWNLIST | WS_VSCROLL, "COMBOBOX", ""};
}

// WS_GROUP on Return to Game opens a group and WS_GROUP on text 2500 ends it, so the arrow keys
// move among the three buttons between. A button added after 2500 would fall outside that group.
const DIALOGITEM kGameMenuRows[] = {
    HiddenFrame(2100, 10, 13, 95, 13),
    Button(kReturnButton, "&Return to Game", 9, 72, 97, 13, kDefault | WS_GROUP),
    Button(kInfoButton, "&Information", 9, 30, 97, 13),
    Button(kExitButton, "E&xit to Main Menu", 9, 47, 97, 13),
    Text(2500, "Select characters with your left mouse button.", 9, 90, 97, 15, SS_CENTER,
         WS_GROUP),
    Text(2501, "Display character statistics with your right mouse button.", 9, 114, 97, 16,
         SS_CENTER),
    Frame(2502, 9, 109, 97, 2),
    kEndControlRow,
    kTerminatorRow,
};

// Labels have ids from 2500 and values from 2010, but the two do not run in step all the way:
// Endurance is 2500 with 2010 and Mana 2505 with 2015, while DP is 2506 with 2021 and AP 2511 with
// 2017. Check the positions before pairing a label with a value.
const DIALOGITEM kHeroStatsRows[] = {
    Button(1, "&OK", 16, 201, 33, 13, kDefault),
    Frame(2100, 9, 13, 126, 13),
    Button(kInventoryButton, "&Inventory", 55, 201, 33, 13),
    Button(kHelpButton, "&Help", 94, 201, 33, 13),
    Frame(2004, 63, 30, 16, 19),
    Text(2500, "Endurance:", 13, 120, 37, 8),
    Text(2501, "Dexterity:", 13, 130, 37, 8),
    Text(2502, "Intelligence:", 13, 139, 37, 8),
    Text(2503, "Strength:", 89, 120, 26, 8),
    Text(2504, "Agility:", 90, 130, 26, 8),
    Text(2505, "Mana:", 90, 139, 26, 8),
    Text(2010, "000", 52, 120, 11, 7, SS_RIGHT),
    Text(2011, "000", 52, 130, 11, 7, SS_RIGHT),
    Text(2012, "000", 52, 139, 11, 7, SS_RIGHT),
    Text(2013, "000", 120, 120, 11, 7, SS_RIGHT),
    Text(2014, "000", 120, 130, 11, 7, SS_RIGHT),
    Text(2015, "000", 120, 139, 11, 7, SS_RIGHT),
    Frame(9999, 9, 117, 126, 2),
    Frame(10000, 9, 150, 126, 2),
    Frame(10001, 9, 165, 126, 2),
    Text(2510, "HP:", 29, 88, 10, 8),
    Text(2512, "MP:", 29, 101, 10, 8),
    Rect(kHpBarPlace, 45, 87, 70, 10, 0),
    Rect(kMpBarPlace, 45, 100, 70, 10, 0),
    Text(2511, "AP:", 13, 155, 10, 8),
    Text(2513, "Movement:", 82, 155, 31, 8),
    Text(2514, "Hit %:", 43, 155, 19, 8),
    Text(2017, "00", 26, 155, 12, 7, SS_CENTER),
    Text(2019, "00", 118, 155, 12, 7, SS_CENTER),
    Text(2020, "000", 63, 155, 12, 7, SS_CENTER),
    Text(2003, "Character Name", 18, 56, 51, 8, SS_CENTER),
    Text(2002, "Character Species", 18, 69, 51, 8, SS_CENTER),
    Text(2001, "Character Class", 74, 56, 51, 8, SS_CENTER),
    Text(2000, "Gender", 74, 69, 51, 8, SS_CENTER),
    Frame(10003, 17, 55, 54, 11),
    Frame(10004, 17, 68, 54, 11),
    Frame(10005, 73, 55, 54, 11),
    Frame(10006, 73, 68, 54, 11),
    Text(2506, "DP:", 37, 187, 10, 8),
    Text(2507, "Range:", 55, 178, 20, 8),
    Text(2508, "Resist:", 72, 187, 21, 8),
    Text(2509, "AP Mod:", 23, 170, 25, 8),
    Text(2021, "000", 51, 187, 11, 7, SS_CENTER),
    Text(2023, "000", 79, 178, 10, 7, SS_CENTER),
    Text(2024, "000", 96, 187, 11, 7, SS_CENTER),
    Text(2022, "000", 50, 170, 10, 7, SS_CENTER),
    Text(2515, "Hit % Mod:", 70, 170, 32, 8),
    Text(2025, "- 000", 104, 170, 16, 7, SS_CENTER),
    kEndControlRow,
    kTerminatorRow,
};

// Many ids match the hero table (2017 for AP, 2021 for DP), but not all: 2001 is the spell's name
// here and the class there, and 2500 labels the spell instead of Endurance. Code shared by both
// dialogs must keep to the ids that agree.
const DIALOGITEM kEnemyStatsRows[] = {
    Button(1, "&OK", 28, 173, 33, 13, kDefault),
    Frame(2100, 5, 13, 121, 13),
    Button(kHelpButton, "&Help", 67, 173, 33, 13),
    Frame(2004, 56, 30, 16, 19),
    Text(2003, "Character Name", 11, 61, 107, 8, SS_CENTER),
    Text(2000, "Gender", 11, 74, 107, 8, SS_CENTER),
    Frame(9999, 7, 60, 114, 11),
    Frame(10000, 7, 73, 114, 11),
    Text(2510, "HP:", 21, 94, 10, 8),
    Rect(kHpBarPlace, 37, 93, 70, 10),
    Text(2512, "MP:", 21, 106, 10, 8),
    Rect(kMpBarPlace, 37, 105, 70, 10),
    Text(2511, "AP:", 10, 128, 10, 8),
    Text(2513, "Movement:", 74, 128, 31, 8),
    Text(2514, "Hit %:", 36, 128, 17, 8),
    Text(2017, "00", 21, 128, 12, 7),
    Text(2019, "00", 108, 128, 12, 7),
    Text(2020, "000", 56, 128, 12, 7),
    Frame(10001, 9, 120, 111, 2),
    Frame(10002, 9, 141, 111, 2),
    Text(2507, "Range:", 13, 147, 20, 8),
    Text(2506, "DP:", 52, 147, 10, 8),
    Text(2508, "Resist:", 82, 147, 21, 8),
    Text(2023, "000", 36, 147, 12, 8),
    Text(2021, "000", 64, 147, 12, 7),
    Text(2024, "000", 104, 147, 12, 7),
    Text(2500, "Spell:", 34, 157, 16, 8),
    Text(2001, "TEST Meteor Shower", 53, 157, 44, 8),
    kEndControlRow,
    kTerminatorRow,
};

// Cast is marked at S because Cancel has C; with the same letter on both, Alt+C would move between
// them instead of pressing one.
const DIALOGITEM kMagicRows[] = {
    Frame(2100, 27, 13, 139, 13),
    HiddenFrame(kMagicFigure, 89, 30, 16, 19),
    Text(2001, "Name of Character", 70, 51, 52, 8, SS_CENTER),
    List(64, 97, 65, 56),
    Group(2500, "Spells", 6, 87, 180, 55),
    Group(2501, "Effect", 13, 112, 169, 21),
    Button(1, "Ca&st", 62, 149, 32, 13, kDefault),
    Button(2, "&Cancel", 99, 149, 32, 13),
    Text(2002, "MP Req: 200   HP Eff: 0 to 1   Range: N/A   Area: N/A.", 18, 122, 160, 9),
    Text(2502, "MP:", 54, 67, 10, 8),
    Rect(kMpBarPlace, 69, 66, 70, 10, 0),
    kEndControlRow,
    kTerminatorRow,
};

// Give/Discard sends 219 here, the id that means Discard alone in the party inventory, so the two
// dialogs must read it differently.
const DIALOGITEM kItemsRows[] = {
    HiddenFrame(2100, 2, 13, 177, 13),
    Button(2, "E&xit", 122, 30, 51, 13, kDefault),
    Button(1, "&Use", 8, 30, 51, 13),
    Button(kDiscardButton, "&Give/Discard", 65, 30, 51, 13),
    kEndControlRow,
    kTerminatorRow,
};

// Exit is the default button, so Enter pressed on the list leaves without using the item.
const DIALOGITEM kUseItemRows[] = {
    HiddenFrame(2100, 29, 13, 139, 13),
    HiddenFrame(2000, 90, 30, 16, 19),
    Text(2001, "Name of Character", 73, 51, 52, 8, SS_CENTER),
    Group(2500, "Items", 7, 65, 183, 58),
    List(40, 78, 119, 56),
    Button(1, "&Use", 66, 132, 30, 13),
    Button(2, "E&xit", 102, 132, 30, 13, kDefault),
    Group(2501, "Effect", 14, 95, 169, 21),
    Text(2002, "MP Req: 200   HP Eff: 0 to 1   Range: N/A   Area: N/A", 20, 104, 160, 9),
    kEndControlRow,
    kTerminatorRow,
};

// No button has id 1 here: Give sends 218 and Discard 219, so neither can be mistaken for a plain
// OK.
const DIALOGITEM kPartyInventoryRows[] = {
    HiddenFrame(2100, 29, 13, 139, 13),
    HiddenFrame(2000, 90, 30, 16, 19),
    Text(2001, "Name of Character", 73, 51, 52, 8, SS_CENTER),
    Group(2500, "Items", 7, 65, 183, 58),
    List(40, 78, 119, 56),
    Button(kGiveButton, "&Give", 48, 132, 30, 13),
    Button(kDiscardButton, "&Discard", 83, 132, 30, 13),
    Button(2, "E&xit", 119, 132, 30, 13, kDefault),
    Group(2501, "Effect", 15, 95, 169, 21),
    Text(2002, "MP Req: 200   HP Eff: 0 to 1   Range: N/A   Area: N/A", 20, 104, 160, 9),
    kEndControlRow,
    kTerminatorRow,
};

// k is the place in the list of choices: k 2 gives button 212, which ResurrectButtonMember turns
// back into 2.
constexpr DIALOGITEM Choice(int k, int x, int y) {
    return Button(210 + k, "Name of Character", x, y, 58, 13);
}

// Cancel has id 1, unlike the spell and item dialogs where 1 confirms, and it is the default, so
// Enter chooses nobody. Frame 2000 + k stands above button 210 + k; keep the two in step.
const DIALOGITEM kResurrectFourRows[] = {
    HiddenFrame(2100, 6, 18, 142, 13),
    Frame(2000, 34, 43, 16, 19),
    Frame(2001, 101, 43, 16, 19),
    Button(1, "&Cancel", 62, 137, 30, 13, kDefault),
    Choice(0, 14, 64),
    Choice(1, 81, 64),
    Frame(2002, 34, 87, 16, 19),
    Frame(2003, 101, 87, 16, 19),
    Choice(2, 14, 108),
    Choice(3, 81, 108),
    kEndControlRow,
    kTerminatorRow,
};

const DIALOGITEM kResurrectThreeRows[] = {
    HiddenFrame(2100, 27, 18, 166, 13),
    Frame(2000, 34, 42, 16, 19),
    Frame(2001, 101, 42, 16, 19),
    Frame(2002, 167, 42, 16, 19),
    Button(1, "&Cancel", 95, 89, 30, 13, kDefault),
    Choice(0, 14, 62),
    Choice(1, 81, 62),
    Choice(2, 147, 62),
    kEndControlRow,
    kTerminatorRow,
};

const DIALOGITEM kResurrectTwoRows[] = {
    HiddenFrame(2100, 6, 18, 139, 13),
    Frame(2000, 34, 41, 16, 19),
    Frame(2001, 101, 41, 16, 19),
    Button(1, "&Cancel", 62, 88, 30, 13, kDefault),
    Choice(0, 14, 61),
    Choice(1, 81, 61),
    kEndControlRow,
    kTerminatorRow,
};

const DIALOGITEM kQuestEndRows[] = {
    Button(1, "&OK", 67, 86, 33, 13, kDefault),
    Frame(2100, 0, 12, 166, 13),
    HiddenFrame(kQuestEndPicture, 72, 31, 16, 19),
    Text(kQuestEndText, "You found the item for which you were", 7, 55, 169, 28),
    kEndControlRow,
    kTerminatorRow,
};

// Uses the same ids as the larger table, so one dialog procedure can serve both. The text is 18
// high instead of 28, and OK moves up from 86 to 74.
const DIALOGITEM kQuestEndSmallRows[] = {
    Button(1, "&OK", 67, 74, 33, 13, kDefault),
    Frame(2100, 0, 12, 166, 13),
    HiddenFrame(kQuestEndPicture, 72, 31, 16, 19),
    Text(kQuestEndText, "You found the item for which you were", 7, 55, 150, 18, SS_CENTER),
    kEndControlRow,
    kTerminatorRow,
};

const DIALOGITEM kTreasureLeftRows[] = {
    Frame(2100, 7, 14, 148, 14),
    Button(1, "&OK", 62, 65, 38, 14, kDefault),
    Text(kTreasureText, "Three line of text", 10, 32, 142, 24, SS_CENTER),
    kEndControlRow,
    kTerminatorRow,
};

// The text is 16 high against 24 in the other notice, so OK sits at 58 instead of 65.
const DIALOGITEM kTreasureDoneRows[] = {
    Frame(2100, 7, 14, 153, 14),
    Button(1, "&OK", 62, 58, 38, 14, kDefault),
    Text(kTreasureText, "Three line of text", 10, 32, 142, 16, SS_CENTER),
    kEndControlRow,
    kTerminatorRow,
};

} // namespace

// Has to run before any of these dialogs is opened. The calls may stand in any order, since each
// names its own index.
void InstallBattleDialogRows() {
    SetDialogItems(kResurrectFour, kResurrectFourRows);
    SetDialogItems(kResurrectThree, kResurrectThreeRows);
    SetDialogItems(kResurrectTwo, kResurrectTwoRows);
    SetDialogItems(kPartyInventory, kPartyInventoryRows);
    SetDialogItems(kUseItem, kUseItemRows);
    SetDialogItems(kItems, kItemsRows);
    SetDialogItems(kGameMenu, kGameMenuRows);
    SetDialogItems(kHeroStats, kHeroStatsRows);
    SetDialogItems(kEnemyStats, kEnemyStatsRows);
    SetDialogItems(kQuestEnd, kQuestEndRows);
    SetDialogItems(kMagic, kMagicRows);
    SetDialogItems(kTreasureLeft, kTreasureLeftRows);
    SetDialogItems(kTreasureDone, kTreasureDoneRows);
    SetDialogItems(kQuestEndSmall, kQuestEndSmallRows);
}
