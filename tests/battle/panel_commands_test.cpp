// The side panel's commands on a real battle: each acts only while its
// button shows, End Turn asks first, Exit leaves the training battle, the
// game menu can leave for the main menu, and Cancel gives a waiting command
// up.
#include "command_fixture.h"

#include "battle/commands/panel_commands.h"

using namespace w32;
using commandtest::CommandTest;

namespace {

// Each test plays on the battle that LoadKind builds, presses a panel command directly through its
// handler, and reads the outcome from the game flags, the posted commands and the heroes' action
// states.
class PanelCommands : public CommandTest {
  protected:
    // The training flag goes in after the battle is loaded and before the buttons are rebuilt and
    // updated, so that the panel matches the kind of battle asked for.
    void LoadKind(bool training) {
        Load({"H....", "H...E"});
        GameFlags.Set(flags::Training, training ? 1 : 0);
        DestroyPanelButtons();
        CreatePanelButtons(nullptr, hWndMain);
        UpdatePanelButtons();
    }
    // Each comparison gives 0 or 1, so the sum runs from 0 to 2; any nonzero action state counts
    // as having acted.
    int ActedHeroes() {
        return (Member(0).creature.GetActionState() != 0) +
               (Member(1).creature.GetActionState() != 0);
    }
};

int menuRuns = 0;
// Takes the place of the game menu's dialog: it counts the call and answers at once, so no key has
// to be queued for it.
int LeaveForMainMenu(HWND) {
    ++menuRuns;
    return kLeaveForMainMenu;
}

TEST_F(PanelCommands, HiddenButtonsDoNothingWhateverKeySentThem) {
    SetGameMenuDialog(LeaveForMainMenu);
    struct CASE {
        const char* what;
        bool training;
        int (*command)(HWND);
    } cases[] = {
        {"Exit in a quest battle", false, OnExitButton},
        {"Save in the training battle", true, OnSaveButton},
        {"Cancel with no command waiting", false, OnCancelButton},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        ResetWords();
        LoadKind(c.training);
        // The handlers return 1 whether they act or not, so only the posted commands and ExitKind
        // show that nothing happened.
        EXPECT_EQ(c.command(hWndMain), 1);
        EXPECT_TRUE(PostedCommands().empty());
        EXPECT_EQ(GameFlags.Get(flags::ExitKind), 0);
    }
    // While the menu of a hero is open no button shows at all.
    menuRuns = 0;
    // Setting the word alone is not relied on to hide the buttons; the update that follows brings
    // them in line with it.
    wCommandBusy = kBusyMenuOpen;
    UpdatePanelButtons();
    EXPECT_EQ(OnMenuButton(hWndMain), 1);
    EXPECT_EQ(OnEndTurnButton(hWndMain), 1);
    EXPECT_EQ(menuRuns, 0);
    EXPECT_EQ(ActedHeroes(), 0);
    SetGameMenuDialog(nullptr);
}

TEST_F(PanelCommands, TheGameMenuLeavesForTheMainMenuFromEitherPanel) {
    SetGameMenuDialog(LeaveForMainMenu);
    for (bool training : {false, true}) {
        SCOPED_TRACE(training ? "training" : "quest");
        ResetWords();
        LoadKind(training);
        menuRuns = 0;
        EXPECT_EQ(OnMenuButton(hWndMain), 1);
        EXPECT_EQ(menuRuns, 1);
        EXPECT_EQ(PostedCommands(), std::vector<int>{cmd::QuitBattle});
    }
    SetGameMenuDialog(nullptr);
}

TEST_F(PanelCommands, EndTurnAnsweredNoChangesNothingAndYesEndsTheHeroesSide) {
    LoadKind(false);
    // The answer is queued before the command is called, because the call returns only once its
    // question has been answered.
    Step([] {});
    Key(VK_ESCAPE); // No
    EXPECT_EQ(OnEndTurnButton(hWndMain), 1);
    EXPECT_EQ(ActedHeroes(), 0);
    EXPECT_EQ(Battle.GetTurnState()->GetSide(), kHeroesSide);

    ExpectMessage("Do you want to end your turn?");
    Step([] {}); // whatever the hand-over says
    Key(VK_RETURN, 13);
    EXPECT_EQ(OnEndTurnButton(hWndMain), 1);
    // Neither hero did anything, yet Yes marks both as having acted and passes the turn to another
    // side.
    EXPECT_EQ(ActedHeroes(), 2);
    EXPECT_NE(Battle.GetTurnState()->GetSide(), kHeroesSide);
}

TEST_F(PanelCommands, ExitInTheTrainingBattleAsksAndEndsIt) {
    for (UINT answer : {UINT(VK_ESCAPE), UINT(VK_RETURN)}) {
        ResetWords();
        LoadKind(true);
        Key(answer, answer == VK_RETURN ? 13 : 27);
        EXPECT_EQ(OnExitButton(hWndMain), 1);
        const bool yes = answer == VK_RETURN;
        EXPECT_EQ(GameFlags.Get(flags::ExitKind), yes ? 1 : 0);
        EXPECT_EQ(PostedCommands(), yes ? std::vector<int>{cmd::EndOfBattle} : std::vector<int>{});
    }
}

TEST_F(PanelCommands, CancelOfAnAttackAfterAWalkReturnsToTheAfterWalkMenu) {
    Load({"H...E..", "#######", "H......"});
    Press('M');
    WM_LB_Hero(hWndMain);
    // The enemy stands at (4,0), so the walk to (3,0) ends beside it and Attack has a target.
    CH_Move_2(ClickAt(CellPos(3, 0)));
    Walk();
    Press('A');
    ReopenMenu();
    EXPECT_EQ(Mode(), flags::CommandAttack + flags::CommandWaitsForTarget);
    EXPECT_TRUE(IsWindowVisible(QuestPanelButtons[3].hWnd));
    EXPECT_EQ(OnCancelButton(hWndMain), 1);
    EXPECT_EQ(nCommandStep, kFirstCommandStep);
    EXPECT_EQ(Mode(), 0);
    Step([] { EXPECT_FALSE(IsWindowVisible(GetDlgItem(Top(), 226))) << "no Move after the walk"; });
    Press('S');
    ReopenMenu();
    // Cancel gives up the attack but not the walk: the hero is still at (3,0) when the next
    // command ends its action.
    EXPECT_EQ(Member(0).creature.GetLocation(), CellPos(3, 0));
    EXPECT_EQ(Member(0).creature.GetActionState(), 1);
}

} // namespace

namespace {

TEST_F(PanelCommands, SaveGivenUpInItsDialogKeepsTheUnsavedMark) {
    LoadKind(false);
    // The mark is set beforehand, so that finding it still there shows that leaving the dialog did
    // not count as saving.
    GameFlags.Set(flags::UnsavedChanges, 1);
    Step([] { EXPECT_NE(Top(), hWndMain) << "the save dialog is up"; });
    Key(VK_ESCAPE);
    EXPECT_EQ(OnSaveButton(hWndMain), 1);
    EXPECT_EQ(GameFlags.Get(flags::UnsavedChanges), 1);
    EXPECT_EQ(GetFocus(), hWndMain);
}

} // namespace
