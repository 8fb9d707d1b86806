#include "ui/dialog_table.h"

#include "ui/message_box_layouts.h"

using namespace w32;

namespace {

constexpr DWORD kBordered = WS_POPUP | WS_BORDER;

constexpr DIALOGHEADER Row(std::uint16_t cx, std::uint16_t cy) {
    return DIALOGHEADER{kBordered, 0, 0, 0, cx, cy, "", "", "", 0, ""};
}

// The command menu is placed beside the battle view, not centred.
constexpr DIALOGHEADER kCommandMenu{kBordered, 0, 16, 114, 55, 211, "", "", "", 0, ""};
// The stats help has a caption bar, whose text its procedure replaces.
constexpr DIALOGHEADER kStatsHelp{WS_POPUP | WS_CAPTION, 0, 0, 0, 170, 212, "", "",
                                  "STATISTICS",          0, ""};

const DIALOGITEM* itemTable[kDialogCount] = {};

} // namespace

DIALOGHEADER DialogHeaders[kDialogCount] = {
    Row(170, 156), // 0 start-up screen
    Row(160, 189), // 1 main menu
    Row(106, 91),  // 2 information
    Row(119, 190), // 3 about
    Row(85, 66),   // 4 music
    Row(308, 265), // 5 quest map
    Row(180, 152), // 6 genie choice
    Row(165, 113), // 7 party type
    Row(115, 146), // 8 preset parties
    Row(206, 96),  // 9 party creation
    Row(120, 89),  // 10 party member
    Row(85, 100),  // 11 new member
    Row(124, 177), // 12 stats
    Row(124, 200), // 13 stats with browsing
    Row(263, 221), // 14 edit member
    Row(92, 78),   // 15 gender
    Row(139, 154), // 16 details
    Row(219, 171), // 17 picture
    Row(143, 182), // 18 premade member
    Row(188, 256), // 19 genie's services
    Row(125, 95),  // 20 shop
    Row(191, 52),  // 21 armour kind
    Row(194, 218), // 22 buy
    Row(194, 167), // 23 sell
    Row(199, 162), // 24 inventory
    Row(220, 156), // 25 give to whom, resurrect
    Row(153, 162), // 26 resurrect
    Row(220, 113), // 27 resurrect
    Row(153, 112), // 28 resurrect
    Row(220, 169), // 29 choose a member
    Row(258, 182), // 30 equip a character
    Row(171, 215), // 31 equip an item
    kCommandMenu,  // 32 command menu
    Row(199, 158), // 33 inventory, read only
    Row(199, 156), // 34 party inventory in battle
    Row(199, 156), // 35 use an item
    Row(182, 52),  // 36 items
    Row(116, 137), // 37 game menu
    Row(144, 224), // 38 hero statistics
    Row(130, 195), // 39 enemy statistics
    Row(176, 110), // 40 quest end
    Row(129, 141), // 41 quest reward (never shown)
    Row(150, 148), // 42 reward that does not fit (never shown)
    Row(194, 170), // 43 magic
    Row(118, 175), // 44 action scene
    Row(118, 131), // 45 action scene, smaller
    Row(90, 40),   // 46 gold notice
    Row(162, 88),  // 47 treasure boxes left
    Row(162, 80),  // 48 all treasure boxes opened
    Row(85, 40),   // 49 not used
    Row(152, 75),  // 50 message box, system-modal OK: spare
    Row(152, 75),  // 51 ... shown
    Row(152, 75),  // 52 message box, OK: spare
    Row(152, 75),  // 53 ... shown
    Row(152, 75),  // 54 message box, Yes and No: spare
    Row(152, 75),  // 55 ... shown
    Row(152, 75),  // 56 message box, Yes, No and Cancel: spare
    Row(152, 75),  // 57 ... shown
    Row(106, 53),  // 58 question box (never shown)
    Row(106, 53),  // 59 question box
    kStatsHelp,    // 60 stats help
    Row(163, 98),  // 61 quest end, second layout
};

const DIALOGITEM* GetDialogItems(int index) {
    return index >= 0 && index < kDialogCount ? itemTable[index] : nullptr;
}

void SetDialogItems(int index, const DIALOGITEM* rows) {
    if (index >= 0 && index < kDialogCount) itemTable[index] = rows;
}

void InitDialogItemTables() {
    for (int i = 0; i < kMessageBoxLayoutCount; ++i)
        SetDialogItems(kFirstMessageBoxLayout + i,
                       MessageBoxLayoutRows(kFirstMessageBoxLayout + i));
}

int CountDialogItems(const DIALOGITEM* rows) {
    int n = 0;
    if (rows)
        while (rows[n].cls != nullptr)
            ++n;
    return n;
}
