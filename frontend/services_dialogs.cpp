/*
 * Holds the control rows of the genie's services and the four shop dialogs as constant tables and
 * attaches each table to its dialog number. A row gives a control's place and size, its id and,
 * where it has one, its text; every table closes with kEndControlRow and kTerminatorRow. The ids
 * tie the rows to the dialog procedures, which act on the id that arrives with WM_COMMAND. An id
 * has meaning only inside its own dialog: 202 is the Weapons button in dialog 19 but the item list
 * in dialogs 22 and 23.
 */
#include "frontend/services_dialogs.h"

#include "party/dialog_rows.h"

using namespace rows;

namespace {

// Dialog 19: the genie's services.
const DIALOGITEM kServicesRows[] = {
    Frame(41, 14, 139, 13, 2100),
    Frame(8, 177, 171, 13, 2101),
    Push(11, 204, 34, 13, 246, "S&tats"),
    Push(50, 204, 34, 13, 206, "I&nventory"),
    Push(90, 204, 34, 13, 207, "&Equip"),
    Left(132, 207, 16, 8, 2500, "Gold:"),
    Left(155, 207, 22, 7, 214, "000000"),
    Push(18, 84, 34, 13, 202, "&Weapons"),
    Push(77, 84, 34, 13, 203, "&Armor"),
    Push(137, 84, 34, 13, 204, "&Items"),
    Frame(8, 44, 52, 34, 2000),
    Frame(68, 44, 52, 34, 2001),
    Frame(127, 44, 52, 34, 2002),
    Push(18, 148, 34, 13, 205, "&Magic"),
    Push(77, 148, 34, 13, 248, "T&raining"),
    Push(137, 148, 34, 13, 249, "Ad&vice"),
    Frame(8, 108, 52, 34, 2003),
    Frame(68, 108, 52, 34, 2004),
    Frame(127, 108, 52, 34, 2005),
    Push(7, 234, 52, 13, 208, "&Save"),
    Push(68, 234, 52, 13, 209, "Play &Quest"),
    Push(127, 234, 52, 13, 1, "E&xit"),
    Frame(8, 169, 171, 2, 2501),
    Frame(8, 225, 171, 2, 2502),
    Frame(16, 14, 16, 19, 112),
    kEndControlRow,
    kTerminatorRow,
};

// Dialog 20: the shop.
const DIALOGITEM kShopRows[] = {
    DefPush(83, 72, 31, 13, 2, "&Cancel"),
    HiddenFrame(2, 13, 121, 13, 2100),
    Push(10, 72, 31, 13, 216, "&Buy"),
    Push(47, 72, 31, 13, 217, "&Sell"),
    Frame(54, 30, 16, 19, 2000),
    Centre(36, 54, 52, 8, 2001, "Name of Character"),
    kEndControlRow,
    kTerminatorRow,
};

// Dialog 21: the armour kind.
const DIALOGITEM kArmorKindRows[] = {
    DefPush(140, 30, 40, 13, 2, "&Cancel"),
    HiddenFrame(6, 13, 177, 13, 2100),
    Push(9, 30, 40, 13, 2000, "&Body Armor"),
    Push(53, 30, 40, 13, 2001, "&Helmets"),
    Push(97, 30, 40, 13, 2002, "&Shields"),
    kEndControlRow,
    kTerminatorRow,
};

// Dialog 22: buy.
const DIALOGITEM kBuyRows[] = {
    HiddenFrame(8, 13, 177, 13, 2100),
    HiddenFrame(89, 30, 16, 19, 2000),
    Centre(70, 52, 52, 8, 2001, "Name of Character"),
    Group(6, 99, 182, 92, 2500, "Merchandise"),
    DropList(13, 113, 100, 56, 202),
    Group(13, 126, 169, 21, 2501, "Effect"),
    Group(13, 149, 169, 37, 2502, "Minimum Requirements to Use Item"),
    DefPush(62, 196, 32, 13, 1, "&Buy"),
    Push(99, 196, 32, 13, 238, "E&xit"),
    Left(44, 61, 37, 8, 2503, "Endurance:"),
    Left(82, 61, 11, 7, 2010, "000"),
    Left(82, 69, 11, 7, 2011, "000"),
    Left(82, 77, 11, 7, 2012, "000"),
    Left(44, 69, 37, 8, 2504, "Dexterity:"),
    Left(110, 61, 26, 8, 2506, "Strength:"),
    Left(110, 69, 26, 8, 2507, "Agility:"),
    Left(44, 77, 37, 8, 2505, "Intelligence:"),
    Left(110, 77, 26, 8, 2508, "Mana:"),
    Left(138, 61, 11, 7, 2013, "000"),
    Left(138, 69, 11, 7, 2014, "000"),
    Left(138, 77, 11, 7, 2015, "000"),
    Left(18, 135, 160, 9, 2003, "MP Req: 200  HP Eff: 0 to 1   Range: N/A    Area: N/A"),
    Left(47, 160, 35, 8, 2509, "Endurance:"),
    Left(84, 160, 11, 7, 2020, "000"),
    Left(84, 168, 11, 7, 2021, "000"),
    Left(84, 176, 11, 7, 2022, "000"),
    Left(47, 168, 35, 8, 2510, "Dexterity:"),
    Left(108, 160, 26, 8, 2511, "Strength:"),
    Left(108, 168, 26, 8, 2512, "Agility:"),
    Left(47, 176, 37, 8, 2514, "Intelligence:"),
    Left(108, 176, 26, 8, 2513, "Mana:"),
    Left(136, 160, 11, 7, 2023, "000"),
    Left(136, 168, 11, 7, 2024, "000"),
    Left(136, 176, 11, 7, 2025, "000"),
    Left(74, 87, 16, 8, 2515, "Gold:"),
    Centre(94, 87, 25, 7, 2002, "0000000"),
    Centre(138, 109, 17, 8, 2516, "Price"),
    Centre(136, 117, 21, 7, 2004, "000000"),
    kEndControlRow,
    kTerminatorRow,
};

// Dialog 23: sell.
const DIALOGITEM kSellRows[] = {
    HiddenFrame(10, 13, 177, 13, 2100),
    DropList(13, 93, 100, 56, 202),
    HiddenFrame(90, 30, 16, 19, 2000),
    Centre(72, 52, 52, 8, 2001, "Name of Character"),
    Group(6, 80, 182, 55, 2500, "Inventory"),
    DefPush(63, 144, 32, 13, 1, "&Sell"),
    Push(101, 144, 32, 13, 238, "E&xit"),
    Left(76, 68, 16, 8, 2503, "Gold:"),
    Centre(96, 68, 25, 7, 2002, "0000000"),
    Centre(135, 88, 17, 8, 2502, "Price"),
    Centre(133, 97, 21, 7, 2004, "0000000"),
    Group(13, 108, 169, 21, 2501, "Effect"),
    Left(18, 118, 160, 9, 2003, "MP Req: 200   HP Eff: 0 to 1   Range: N/A   Area: N/A"),
    kEndControlRow,
    kTerminatorRow,
};

} // namespace

// The tables are constants of static storage, so their rows stay valid after this call returns.
void RegisterServicesDialogs() {
    // The ids of the shop buttons carry meaning: ShopKindOfCommand subtracts 202, so Magic, 205,
    // is kind 3. Play Quest, 209, and Training, 248, have the numbers that RunGenieServices tests
    // as results.
    SetDialogItems(kGenieServicesDialog, kServicesRows);
    SetDialogItems(kShopDialog, kShopRows);
    // The three kind buttons must keep the order 2000, 2001, 2002, because ShopKindOfCommand turns
    // their offsets into kinds 1, 5 and 6.
    SetDialogItems(kArmorKindDialog, kArmorKindRows);
    // The hero's six stats, 2010 to 2015, and the item's requirements, 2020 to 2025, run in the
    // same order, so a requirement's id is the stat's plus 10: Strength is 2013 and 2023. Buy has
    // id 1, IDOK, and is the default button.
    SetDialogItems(kBuyDialog, kBuyRows);
    // The list, the action button and Exit share their ids with the buy dialog (202, 1 and 238),
    // which lets ListDialogProc serve both.
    SetDialogItems(kSellDialog, kSellRows);
}
