// The hero commands on a real battle: the command menu driven by keys, the
// marking commands and their target clicks, the walk and the way back.
#include "command_fixture.h"

#include "battle/commands/command_menu_dlg.h"
#include "battle/turn/turn_engine.h"

#include <cstring>

using namespace w32;
using commandtest::CommandTest;

namespace {

// Plays the hero commands through the running menu dialog. Keys, expected messages and checks are
// queued first as steps; WM_LB_Hero or ReopenMenu then opens the menu, which uses them up in order
// before the call returns. A command that needs a target returns early, and CH_Move_2 goes on with
// it from a clicked cell. The tests follow the command step, the busy word, the mode and each
// hero's action state across these calls.
std::string Text(HWND dialog, int id) {
    // The buffer starts zeroed, so a control without text gives an empty string; longer text is
    // cut at 63 characters.
    char s[64] = {};
    GetDlgItemTextA(dialog, id, s, sizeof s);
    return s;
}
bool Visible(HWND dialog, int id) {
    return IsWindowVisible(GetDlgItem(dialog, id)) != 0;
}

class HeroCommands : public CommandTest {
  protected:
    // The menu that opens next: Move offered or not, then the key pressed.
    void ExpectMenu(bool moveOffered, char key) {
        // The flag is captured by value because the step plays only after ExpectMenu has returned.
        Step([moveOffered] {
            EXPECT_EQ(Visible(Top(), menucmd::Move), moveOffered);
            EXPECT_TRUE(Visible(Top(), menucmd::Cancel));
        });
        Press(key);
    }
};

TEST_F(HeroCommands, MenuShowsTheHeroBesideTheViewAndStayEndsTheAction) {
    // Each H becomes a hero, numbered in reading order. The second hero has not acted yet when the
    // first one stays.
    Load({"H..", "H.."});
    Step([] {
        RECT r{};
        GetWindowRect(Top(), &r);
        EXPECT_EQ(r.left, 16);
        EXPECT_EQ(r.top, 114);
        EXPECT_EQ(Text(Top(), 2000), "Hero 0");
        EXPECT_EQ(Text(Top(), 2010), "20/25");
        EXPECT_EQ(nCommandStep, kFirstMenuStep);
        EXPECT_EQ(wCommandBusy, kBusyMenuOpen);
        EXPECT_TRUE(Visible(Top(), menucmd::Move));
    });
    Shot("command_menu");
    Press('S');
    WM_LB_Hero(hWndMain);
    // State 1 marks the action as used up, and it must change for the hero who stayed and not for
    // the other.
    EXPECT_EQ(Member(0).creature.GetActionState(), 1);
    EXPECT_EQ(Member(1).creature.GetActionState(), 0);
    EXPECT_EQ(nCommandStep, kNoCommandStep);
    EXPECT_EQ(wCommandBusy, 0);
    EXPECT_EQ(Mode(), 0);
}

TEST_F(HeroCommands, CancelInTheFirstMenuPutsTheHeroDownWithoutActing) {
    Load({"H..", "H.."});
    Press('C');
    WM_LB_Hero(hWndMain);
    EXPECT_EQ(nCommandStep, kNoCommandStep);
    EXPECT_EQ(wCommandBusy, 0);
    EXPECT_EQ(Member(0).creature.GetActionState(), 0);
    EXPECT_TRUE(PostedCommands().empty()) << "no menu comes back";
    EXPECT_EQ(Battle.GetHighlights()->GetCount(), 2) << "both heroes offered again";
}

TEST_F(HeroCommands, AHeroBoxedInIsToldSoAndKeepsMoveInTheNextMenu) {
    // All the neighbours of (0, 0) on the map, which are (1, 0), (0, 1) and (1, 1), are walls, so
    // Move has no cell to offer.
    Load({"H#.", "##.", "H.."});
    Press('M');
    ExpectMessage("Hero 0 is unable to move.");
    WM_LB_Hero(hWndMain);
    EXPECT_EQ(nCommandStep, kNoCommandStep);
    // The refused Move was no walk, so the next menu still has to offer it.
    ExpectMenu(true, 'S');
    ReopenMenu();
    EXPECT_EQ(Member(0).creature.GetActionState(), 1);
}

TEST_F(HeroCommands, AWalkReopensTheMenuWithoutMoveAndCancelTakesTheWalkBack) {
    // The full wall row keeps the walk in row 0. Its open cells are (1, 0), (2, 0) and (3, 0),
    // hence the count of 3 below.
    Load({"H...#", "#####", "H...."});
    Press('M');
    WM_LB_Hero(hWndMain);
    EXPECT_EQ(Mode(), flags::CommandMove + flags::CommandWaitsForTarget);
    EXPECT_EQ(Battle.GetCellList()->GetCount(), 3);
    EXPECT_TRUE(IsWindowVisible(QuestPanelButtons[3].hWnd)) << "Cancel while waiting";
    // The result is dropped on purpose: the call only takes away what was posted so far.
    PostedCommands();
    std::filesystem::create_directories("shots");
    plat::WritePng("shots/command_move_waits.png", plat::ComposeScreen());

    EXPECT_EQ(CH_Move_2(ClickAt(CellPos(4, 0))), 0) << "a wall is no destination";
    EXPECT_EQ(Mode(), 9);
    // An accepted click clears the mode and only starts the walk; the hero stands on (3, 0) after
    // Walk().
    ASSERT_EQ(CH_Move_2(ClickAt(CellPos(3, 0))), 1);
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(bHeroWalking, 1);
    EXPECT_EQ(wCommandBusy, kBusyMenuOpen | kBusyActionRuns);
    Walk();
    EXPECT_EQ(Member(0).creature.GetLocation(), CellPos(3, 0));

    // Since M leaves the same menu open, the C queued next goes to it, and one ReopenMenu plays
    // both keys.
    ExpectMenu(false, 'M'); // refused: the menu stays up
    Press('C');
    ReopenMenu();
    EXPECT_EQ(Member(0).creature.GetLocation(), CellPos(0, 0)) << "the walk is taken back";
    EXPECT_EQ(Member(0).creature.GetActionState(), 0);
    ExpectMenu(true, 'S');
    ReopenMenu();
    EXPECT_EQ(Member(0).creature.GetActionState(), 1);
}

// Takes the place of the equip dialog. It edits CurrentHero, and its result of 1 makes the command
// carry the change over to the party member.
int AcceptNewArmour(HWND) {
    CurrentHero.equipped[1] = 42;
    return 1;
}
// Makes the same edit but returns 0, so the command has to put CurrentHero back as well as leave
// the member alone.
int ChangeButCancel(HWND) {
    CurrentHero.equipped[1] = 42;
    return 0;
}

TEST_F(HeroCommands, EquipAfterAWalkSurvivesTheCancelThatTakesTheWalkBack) {
    SetEquipDialog(AcceptNewArmour);
    Load({"H...", "####", "H..."});
    Press('M');
    WM_LB_Hero(hWndMain);
    CH_Move_2(ClickAt(CellPos(2, 0)));
    Walk();
    Press('E');
    ReopenMenu();
    EXPECT_EQ(Member(0).equipped[1], 42);
    EXPECT_EQ(Member(0).creature.GetLocation(), CellPos(2, 0)) << "equipping keeps the walk";
    EXPECT_EQ(Member(0).creature.GetActionState(), 0) << "and does not use up the action";
    // This Cancel undoes the walk from (2, 0) to (0, 0), while the armour 42 put on in between
    // must stay.
    ExpectMenu(false, 'C');
    ReopenMenu();
    EXPECT_EQ(Member(0).creature.GetLocation(), CellPos(0, 0));
    EXPECT_EQ(Member(0).equipped[1], 42);
    Press('S');
    ReopenMenu();
    SetEquipDialog(nullptr);
}

TEST_F(HeroCommands, EquipCancelledChangesNothing) {
    SetEquipDialog(ChangeButCancel);
    Load({"H..", "H.."});
    // Read before the dialog runs, so the test does not depend on what armour the fixture gives.
    const std::int16_t before = Member(0).equipped[1];
    Press('E');
    WM_LB_Hero(hWndMain);
    ExpectMenu(true, 'C');
    ReopenMenu();
    EXPECT_EQ(Member(0).equipped[1], before);
    EXPECT_EQ(CurrentHero.equipped[1], before);
    SetEquipDialog(nullptr);
}

TEST_F(HeroCommands, AttackChosenAfterAWalkAndCancelledKeepsTheHeroWhereItWalked) {
    // After the walk the hero at (3, 0) is three cells from the enemy at (6, 0), and the attack is
    // refused there.
    Load({"H.....E", "#######", "H......"}, 0, 3, 1);
    Press('M');
    WM_LB_Hero(hWndMain);
    CH_Move_2(ClickAt(CellPos(3, 0)));
    Walk();
    Press('A');
    ExpectMessage("Hero 0 is either unable to attack at\nthis range or cannot see the target.");
    ReopenMenu();
    // The refusal took the hero back to the after-walk menu.
    EXPECT_EQ(nCommandStep, kFirstCommandStep);
    ExpectMenu(false, 'S');
    ReopenMenu();
    EXPECT_EQ(Member(0).creature.GetLocation(), CellPos(3, 0));
    EXPECT_EQ(Member(0).creature.GetActionState(), 1);
}

TEST_F(HeroCommands, AfterAGiveTheMenuRefusesMoveAndCancel) {
    Load({"H..", "H.."});
    // Set by hand in place of a real give, so no item or item dialog is needed.
    nItemsGiven = 1;
    Step([] {
        EXPECT_FALSE(Visible(Top(), menucmd::Move));
        EXPECT_FALSE(Visible(Top(), menucmd::Cancel));
        // The commands are sent straight to the dialog because hidden buttons cannot be clicked;
        // the handler itself must refuse them.
        SendMessageA(Top(), WM_COMMAND, menucmd::Move, 0);
        SendMessageA(Top(), WM_COMMAND, menucmd::Cancel, 0);
        EXPECT_EQ(nCommandStep, kFirstMenuStep) << "neither was counted";
    });
    Press('S'); // the menu is still up
    WM_LB_Hero(hWndMain);
    EXPECT_EQ(Member(0).creature.GetActionState(), 1);
    EXPECT_EQ(nItemsGiven, 0) << "a completed action clears the give count";
}

TEST_F(HeroCommands, ASelectedIndexOutsideThePartyTakesNoHero) {
    Load({"H.."});
    // One index lies below the party and two above it. No steps are queued, as no menu may open.
    for (std::int16_t bad : {std::int16_t(-1), std::int16_t(6), std::int16_t(300)}) {
        Battle.SetSelectedHero(bad);
        WM_LB_Hero(hWndMain);
        EXPECT_EQ(wCommandBusy, 0);
        EXPECT_EQ(Battle.GetCurrentMember(), nullptr);
    }
}

} // namespace
