// Items in battle as the player meets them: the items dialog and its two
// lists driven by clicks, a potion drunk and one used on a hero beside, gives
// with their question (two in a row), and items thrown away.
#include "item_magic_fixture.h"

#include "battle/turn/combat.h"
#include "battle/commands/command_menu_dlg.h"

using namespace w32;
using namespace itemtest;

namespace {

// Takes item commands from the battle menu through the nested items dialogs to the clicked target.
// Queued steps play while WM_LB_Hero or ReopenMenu runs the dialogs; the chosen item then waits in
// the nUseItem variables until CH_Item_2 gets a cell. CH_Item_2 opens its own questions and
// messages, so their answers are queued before the click. It returns 0 while the command waits on
// and 1 when it is finished, even if nothing was given.
bool Visible(int id) {
    return IsWindowVisible(GetDlgItem(GetActiveWindow(), id)) != 0;
}

class ItemCommands : public ItemMagicTest {
  protected:
    // The menu's Items, then Use in dialog 36 and Use in dialog 35.
    void ChoosePotion(const char* shot = nullptr) {
        Press('I');
        ClickButton(1);
        if (shot) Shot(shot);
        ClickButton(1);
        WM_LB_Hero(hWndMain);
    }
    // The menu's Items, then Give/Discard and Give.
    void ChooseGive(const char* shot = nullptr) {
        // Unlike ChoosePotion, this only queues the steps. The caller can add more and then picks
        // WM_LB_Hero or ReopenMenu to play them.
        Press('I');
        ClickButton(bdlg::kDiscardButton);
        if (shot) Shot(shot);
        ClickButton(bdlg::kGiveButton);
    }
};

TEST_F(ItemCommands, APotionIsDrunkAndAnotherUsedOnTheHeroBeside) {
    Load({"HH.", "..E", "H.."}); // the third hero keeps the turn on the heroes' side
    Give(0, kHealingPotion);
    Give(0, kSword);
    Give(1, kMpPotion);
    Member(1).creature.stat[STAT_MP] = 30;
    // 25 is full health, which makes hero 1 the one who needs no healing below.
    Member(1).hitPoints = 25;
    Member(0).creature.stat[STAT_MP] = 30;
    Member(0).magicPoints = 5;

    Press('I');
    Shot("items_dialog");
    ClickButton(1);
    Step([] { EXPECT_EQ(ListLines(), 1) << "the potion, not the sword"; });
    ExpectText(2001, "Hero 0");
    ExpectText(2002, "Healing Draught: HP 10 MP 0");
    Shot("use_item_dialog");
    ClickButton(1);
    WM_LB_Hero(hWndMain);
    // The two flags add up to the 12 checked again after the refused click.
    EXPECT_EQ(Mode(), flags::CommandItems + flags::CommandWaitsForTarget);
    EXPECT_EQ(nItemUseMode, kItemUsePotion);
    EXPECT_EQ(nUseItemId, kHealingPotion);
    EXPECT_EQ(nUseItemPos, kFirstPackPosition);
    // Diagonals do not count: from the corner (0, 0) these are the cell itself, (1, 0) and (0, 1).
    EXPECT_EQ(Battle.GetHighlights()->GetCount(), 3) << "the hero's cell and the two beside";

    // Queued ahead of the click, because the message opens inside CH_Item_2 and needs its answer
    // there.
    ExpectMessage("Hero 1 does not need healing.");
    EXPECT_EQ(CH_Item_2(ClickAt(CellPos(1, 0))), 0);
    EXPECT_EQ(Mode(), 12) << "the command waits on";
    EXPECT_EQ(CH_Item_2(ClickAt(CellPos(2, 1))), 0) << "off the candidates";
    ASSERT_EQ(CH_Item_2(ClickAt(CellPos(0, 0))), 1);
    EXPECT_EQ(Combat.kind, ACTION_DRINK_HEALING);
    // The draught heals 10 but stops at the maximum of 25.
    EXPECT_EQ(Member(0).GetHitPoints(), 25);
    EXPECT_EQ(Member(0).GetInventoryItem(kFirstPackPosition), 0) << "the potion is gone";
    // Using up an item empties its position without moving the later ones forward.
    EXPECT_EQ(Member(0).GetInventoryItem(kFirstPackPosition + 1), kSword);
    EXPECT_EQ(Member(0).creature.GetActionState(), 1);
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(wCommandBusy, 0);

    // Hero 0 has used its action, so the test selects hero 1 itself.
    Battle.SetSelectedHero(1);
    ChoosePotion();
    ASSERT_EQ(CH_Item_2(ClickAt(CellPos(0, 0))), 1);
    EXPECT_EQ(Combat.kind, ACTION_GIVE_MP);
    EXPECT_EQ(Combat.actor, &Member(1));
    // 5 magic points plus the 10 of the draught, below the maximum of 30.
    EXPECT_EQ(Member(0).GetMagicPoints(), 15);
    EXPECT_EQ(Member(1).GetInventoryItem(kFirstPackPosition), 0);
}

TEST_F(ItemCommands, AHeroWithoutPotionsOrItemsIsToldSo) {
    Load({"HH.", "..E"});
    Press('I');
    ExpectMessage("Hero 0 has no unequipped items.");
    WM_LB_Hero(hWndMain);
    EXPECT_EQ(Mode(), 0);
    // Empties the posted commands, so the exact comparison at the end sees only those of the
    // second attempt.
    PostedCommands();

    Give(0, kSword);
    Press('I');
    ClickButton(1);
    ExpectMessage("Hero 0 has no usable items.");
    // The message leaves the items dialog up, so it has to be closed before WM_LB_Hero can return.
    ClickButton(2);
    WM_LB_Hero(hWndMain);
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(nCommandStep, kNoCommandStep);
    EXPECT_EQ(PostedCommands(), std::vector<int>{cmd::HeroChosen}) << "back to the menu";
}

TEST_F(ItemCommands, TwoGivesInARowLeaveTheMenuWithoutMoveOrCancel) {
    Load({"HH.", "..E"});
    Give(0, kSword);
    Give(0, kHealingPotion);
    ChooseGive("give_dialog");
    WM_LB_Hero(hWndMain);
    EXPECT_EQ(nItemUseMode, kItemGive);
    // One fewer than for a potion, since a hero cannot give to its own cell.
    EXPECT_EQ(Battle.GetHighlights()->GetCount(), 2) << "the two cells beside";
    Step([] {
        char shown[512] = {};
        GetDlgItemTextA(Top(), kMessageTextControlId, shown, sizeof shown);
        EXPECT_EQ(std::string(shown), "Do you want to give this\nShort Sword to Hero 1.");
    });
    Shot("give_question");
    Press('Y');
    ASSERT_EQ(CH_Item_2(ClickAt(CellPos(1, 0))), 1);
    EXPECT_EQ(nItemsGiven, 1);
    EXPECT_EQ(Member(1).GetInventoryItem(kFirstPackPosition), kSword);
    EXPECT_EQ(Member(0).creature.GetActionState(), 0) << "a give ends no action";

    Step([] {
        EXPECT_FALSE(Visible(menucmd::Move));
        EXPECT_FALSE(Visible(menucmd::Cancel));
    });
    ChooseGive();
    ReopenMenu();
    Press('Y');
    ASSERT_EQ(CH_Item_2(ClickAt(CellPos(1, 0))), 1);
    EXPECT_EQ(nItemsGiven, 2);
    // The sword from the first give holds position one, so the potion lands in the second.
    EXPECT_EQ(Member(1).GetInventoryItem(kFirstPackPosition + 1), kHealingPotion);
    EXPECT_EQ(Member(0).GetInventoryItem(kFirstPackPosition + 1), 0);

    Step([] {
        EXPECT_FALSE(Visible(menucmd::Move));
        EXPECT_FALSE(Visible(menucmd::Cancel));
    });
    Shot("menu_after_two_gives");
    Press('S');
    ReopenMenu();
    EXPECT_EQ(nItemsGiven, 0);
    EXPECT_EQ(Member(0).creature.GetActionState(), 1);
}

TEST_F(ItemCommands, AGiveAnsweredNoOrToAFullPackGivesNothing) {
    Load({"HH.", "..E"});
    Give(0, kSword);
    ChooseGive();
    WM_LB_Hero(hWndMain);
    Press('N');
    // The answer No also finishes the command, and the menu is posted again with the sword still
    // in the pack.
    ASSERT_EQ(CH_Item_2(ClickAt(CellPos(1, 0))), 1);
    EXPECT_EQ(nItemsGiven, 0);
    EXPECT_EQ(Member(0).GetInventoryItem(kFirstPackPosition), kSword);
    EXPECT_EQ(PostedCommands(), std::vector<int>{cmd::HeroChosen});

    // Fills every free slot, so the refusal comes from the full pack and replaces the question.
    while (Member(1).CountFreeSlots() > 0)
        Member(1).AddItem(kHealingPotion);
    ChooseGive();
    WM_LB_Hero(hWndMain);
    ExpectMessage("Hero 1 cannot hold anymore.");
    ASSERT_EQ(CH_Item_2(ClickAt(CellPos(1, 0))), 1);
    EXPECT_EQ(Member(0).GetInventoryItem(kFirstPackPosition), kSword);
}

TEST_F(ItemCommands, NobodyBesideOrInThePartyToGiveTo) {
    // The heroes stand two cells apart, so neither is beside the other.
    Load({"H.H", "..E"});
    Give(0, kSword);
    ChooseGive();
    ExpectMessage("There is nobody to give this to.");
    WM_LB_Hero(hWndMain);
    EXPECT_EQ(Mode(), 0);
    PostedCommands();

    Load({"H..", "..E"});
    // With a party of one the refusal comes while both dialogs are up, so each needs its own click
    // on button 2 afterwards.
    Battle.GetParty()->SetCount(1);
    Give(0, kSword);
    Press('I');
    ClickButton(bdlg::kDiscardButton);
    ClickButton(bdlg::kGiveButton);
    ExpectMessage("There is nobody to give this to.");
    ClickButton(2);
    ClickButton(2);
    WM_LB_Hero(hWndMain);
    EXPECT_EQ(Member(0).GetInventoryItem(kFirstPackPosition), kSword);
}

TEST_F(ItemCommands, ThrowingTheLastItemAwayEmptiesTheListAndGiveThenRefuses) {
    Load({"HH.", "..E"});
    Give(0, kSword);
    Press('I');
    ClickButton(bdlg::kDiscardButton);
    // The first click opened the give and discard dialog; this one is that dialog's own Discard
    // button.
    ClickButton(bdlg::kDiscardButton);
    Step([] {
        char shown[512] = {};
        GetDlgItemTextA(Top(), kMessageTextControlId, shown, sizeof shown);
        EXPECT_EQ(std::string(shown), "Do you want to discard this\nShort Sword?");
    });
    Press('Y');
    // The dialog stays open with an empty list, so both its buttons can be tried again and must
    // refuse.
    Step([] { EXPECT_EQ(ListLines(), 0); });
    ClickButton(bdlg::kGiveButton);
    ExpectMessage("Hero 0 has no unequipped items.");
    ClickButton(bdlg::kDiscardButton);
    ExpectMessage("Hero 0 has no unequipped items.");
    ClickButton(2);
    ClickButton(2);
    WM_LB_Hero(hWndMain);
    EXPECT_EQ(Member(0).GetInventoryItem(kFirstPackPosition), 0);
    // Throwing an item away changes the game to be saved, although it ends no action.
    EXPECT_EQ(GameFlags.Get(flags::UnsavedChanges), 1);
    EXPECT_EQ(PostedCommands(), std::vector<int>{cmd::HeroChosen});
}

} // namespace
