// The member, inventory, give, equipment and statistics dialogs as a player
// meets them, with real clicks and keys on the headless backend.
#include "party_fixture.h"

#include "party/equip_dlgs.h"
#include "party/inventory_dlg.h"
#include "party/member_dlgs.h"
#include "party/stats_dlg.h"

#include "sheets/item_lists.h"

#include "data/item_table.h"
#include "ui/message_box_layouts.h"
#include "ui/table_dialog.h"

#include <cstring>

using namespace w32;

namespace {

// Item numbers, as GetItem and the pack take them.
constexpr std::uint16_t kDagger = 7;
constexpr std::uint16_t kClub = 6;
// The value of IDYES, the id of the Yes button in the question box.
constexpr int kYes = 6;

class PartyDialogsTest : public partytest::PartyDialogTest {};

TEST_F(PartyDialogsTest, AMissingMemberHasNoButtonInTheMemberAndGiveDialogs) {
    // Leaves members 0 to 3. The member dialog gives member k the button 210 + k; for the missing
    // ones that button and the control 2000 + k are hidden.
    PlayerParty.SetCount(4);
    Pack(1, {kDagger});
    Step([] {
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(Shown(210 + k)) << k;
        for (int k = 4; k < 6; ++k) {
            EXPECT_FALSE(Shown(210 + k)) << k;
            EXPECT_FALSE(Shown(2000 + k)) << k;
        }
    });
    // Button 211 opens the inventory of member 1, and Give then asks for the receiver.
    ClickControl(211);
    ClickControl(kGiveButton);
    Step([] {
        // The giver is left out and the others close up: with member 1 giving, buttons 210, 211
        // and 212 stand for members 0, 2 and 3.
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(Shown(210 + k)) << "the other members " << k;
        EXPECT_FALSE(Shown(213));
        EXPECT_FALSE(Shown(214));
    });
    Shot("party_give_to_whom_of_four");
    // One Esc for each open dialog: the receiver question, the inventory and the member dialog.
    Key(VK_ESCAPE);
    Key(VK_ESCAPE);
    Key(VK_ESCAPE);
    EXPECT_EQ(RunTableDialog(hWndMain, kMemberDialog, WhoInventoryDlgProc), IDOK);
    EXPECT_EQ(Carried(PlayerParty.member[1], kDagger), 1) << "nothing was given";
}

// Member 1 gives to member 3 (the third other member): first to a full pack,
// then its last unequipped item. Member 3 keeps its own record and gains
// the dagger; member 1 is written back without it.
TEST_F(PartyDialogsTest, AGiftFromMemberOneToMemberThree) {
    Pack(1, {kDagger});
    Pack(3, {});
    HERO& receiver = PlayerParty.member[3];
    // AddItem returns 0 as long as the item fits, so this fills the pack to its last place.
    while (receiver.AddItem(kClub) != 0) {
    }
    // The names are copied before the gift, so the checks at the end can tell whether one record
    // was written over the other.
    const std::string receiverName(receiver.creature.GetName());
    const std::string giverName(PlayerParty.member[1].creature.GetName());
    ClickControl(211);
    ClickControl(kGiveButton);
    ClickControl(212);
    Shot("party_receiver_full");
    Step([&] {
        // The message box names the receiver.
        char text[256] = {};
        GetWindowTextA(GetDlgItem(Top(), kMessageTextControlId), text, sizeof text);
        EXPECT_NE(std::string(text).find(receiverName + " cannot hold anymore."), std::string::npos)
            << text;
    });
    // Closes the message box alone; the choice of receiver stays open for the second try.
    Key(VK_RETURN);
    // Frees one place while the dialogs are open. It is the first pack position, where the dagger
    // is expected at the end.
    Step([&] { receiver.TakeItem(kFirstPackPosition); });
    ClickControl(212);
    Shot("party_give_question");
    ClickControl(kYes);
    Step([] {
        EXPECT_EQ(GameFlags.Get(flags::UnsavedChanges), 1);
        // The item list is found in the top dialog again, so a completed gift has closed the
        // receiver dialog and returned to the inventory.
        EXPECT_EQ(SendMessageA(GetDlgItem(Top(), kItemListId), CB_GETCOUNT, 0, 0), 0)
            << "the inventory list is empty";
    });
    // With the pack now empty, Give answers with a message instead of asking for a receiver.
    ClickControl(kGiveButton);
    Step([&] {
        char text[256] = {};
        GetWindowTextA(GetDlgItem(Top(), kMessageTextControlId), text, sizeof text);
        EXPECT_EQ(std::string(text), giverName + " has no unequipped items.");
    });
    Key(VK_RETURN);
    Key(VK_ESCAPE);
    Key(VK_ESCAPE);
    RunTableDialog(hWndMain, kMemberDialog, WhoInventoryDlgProc);
    EXPECT_EQ(receiver.creature.GetName(), receiverName);
    EXPECT_EQ(receiver.GetInventoryItem(kFirstPackPosition), kDagger);
    EXPECT_EQ(PlayerParty.member[1].creature.GetName(), giverName);
    EXPECT_EQ(Carried(PlayerParty.member[1], kDagger), 0);
}

TEST_F(PartyDialogsTest, EquipPressedAtOnceKeepsTheWornWeaponAndEscDropsAChange) {
    Pack(0, {kDagger});
    // A full copy from before the dialogs, for the byte comparison at the end.
    const HERO before = PlayerParty.member[0];
    const std::uint16_t worn = before.GetEquippedItem(SLOT_WEAPON);
    ClickControl(210);
    ClickControl(kFirstSlotButton + SLOT_WEAPON);
    Shot("party_equip_item");
    // OK without touching the list must keep the worn weapon, so the item dialog has to start on
    // it and not on some other entry.
    ClickControl(IDOK);
    Step([&] { EXPECT_EQ(CurrentHero.GetEquippedItem(SLOT_WEAPON), worn); });
    // Now the dagger, then Esc on the equip character dialog.
    ClickControl(kFirstSlotButton + SLOT_WEAPON);
    ClickControl(kItemListId);
    // End jumps to the last entry of the list, which is the dagger; Return and then OK accept it.
    Key(VK_END);
    Key(VK_RETURN);
    ClickControl(IDOK);
    Step([] {
        // The change lives in CurrentHero, the working copy, and control 222 already shows the new
        // weapon's name. The party's own record is checked after the dialogs have closed.
        EXPECT_EQ(CurrentHero.GetEquippedItem(SLOT_WEAPON), kDagger);
        EXPECT_EQ(std::string(GetItem(kDagger).GetName()), [] {
            char t[64] = {};
            GetDlgItemTextA(Top(), 222, t, sizeof t);
            return std::string(t);
        }());
    });
    // The first Esc leaves the equip character dialog and drops the working copy; the second
    // closes the member dialog, which returns IDCANCEL.
    Key(VK_ESCAPE);
    Key(VK_ESCAPE);
    EXPECT_EQ(RunTableDialog(hWndMain, kMemberDialog, WhoEquipDlgProc), IDCANCEL);
    EXPECT_EQ(PlayerParty.member[0].GetEquippedItem(SLOT_WEAPON), worn);
    EXPECT_EQ(std::memcmp(&PlayerParty.member[0], &before, sizeof before), 0);
    EXPECT_EQ(GameFlags.Get(flags::UnsavedChanges), 1) << "the mark stays";
}

TEST_F(PartyDialogsTest, TheStatisticsBrowseSixMembersAndShowAPartyOfOne) {
    // Builds a check for one member: which arrows show, and whether the name in control 2003 is
    // that member's. The inner lambda copies its values, because it runs later, when the dialog is
    // open.
    auto arrows = [](bool next, bool previous, int member) {
        return [=] {
            EXPECT_EQ(Shown(kNextMemberButton), next) << member;
            EXPECT_EQ(Shown(kPreviousMemberButton), previous) << member;
            EXPECT_EQ(TextOf(2003), std::string(PlayerParty.member[member].creature.GetName()));
        };
    };
    Step(arrows(true, false, 0));
    for (int i = 1; i < 6; ++i) {
        ClickControl(kNextMemberButton);
        // The last round, i = 5, expects no next arrow: browsing stops at the sixth member and
        // does not wrap round to the first.
        Step(arrows(i < 5, true, i));
    }
    Shot("party_stats_sixth");
    ClickControl(kPreviousMemberButton);
    Step(arrows(true, true, 4));
    ClickControl(IDOK);
    EXPECT_EQ(RunTableDialog(hWndMain, kStatsBrowseDialog, StatsDlgProc), IDOK);

    // Runs after the first dialog has returned, so the steps below meet a party of one, where both
    // arrows are hidden.
    PlayerParty.SetCount(1);
    Step(arrows(false, false, 0));
    Shot("party_stats_one");
    Key(VK_ESCAPE);
    EXPECT_EQ(RunTableDialog(hWndMain, kStatsBrowseDialog, StatsDlgProc), IDCANCEL);

    // Dialog 12: member 0, no arrows.
    Step([] {
        // This layout has no arrow control at all, unlike the hidden arrows above, and the name
        // comes from QuestHeroes instead of the party.
        EXPECT_EQ(GetDlgItem(Top(), kNextMemberButton), nullptr);
        EXPECT_EQ(TextOf(2003), std::string(QuestHeroes[0].creature.GetName()));
    });
    Shot("party_stats_view");
    ClickControl(kHelpButton);
    Step([] { EXPECT_EQ(nHelpSelector, 0); });
    Shot("party_stats_help");
    // Closes the help; the statistics dialog is still there for the OK below.
    Key(VK_ESCAPE);
    ClickControl(IDOK);
    EXPECT_EQ(RunTableDialog(hWndMain, kStatsDialog, StatsDlgProc), IDOK);
}

// The battle's hero information shows the same inventory without Give and
// Discard (dialog 33).
TEST_F(PartyDialogsTest, TheReadOnlyInventory) {
    Pack(1, {kDagger, kClub});
    // Set by hand, because the dialog is opened directly and no member dialog has picked a hero
    // for it to show.
    CurrentHero = PlayerParty.member[1];
    Step([] {
        EXPECT_EQ(GetDlgItem(Top(), kGiveButton), nullptr);
        EXPECT_EQ(SendMessageA(GetDlgItem(Top(), kItemListId), CB_GETCOUNT, 0, 0), 2);
    });
    Shot("party_inventory_read_only");
    Key(VK_ESCAPE);
    // Esc ends this dialog with IDOK, unlike the statistics dialog, which returns IDCANCEL for it.
    EXPECT_EQ(RunTableDialog(hWndMain, kReadOnlyInventoryDialog, InventoryDlgProc), IDOK);
}

} // namespace
