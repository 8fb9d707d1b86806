// The battle's dialogs as the player meets them over a battle: the game
// menu's way out with and without saving, its Information, the hero and
// enemy information with their help and the hero's inventory, the victory
// dialogs and the treasure-box notices.
#include "item_magic_fixture.h"

#include "data/goal.h"
#include "data/save_dialogs.h"
#include "ui/res_strings.h"
#include "ui/table_dialog.h"
#include "ui/text_pane.h"

using namespace w32;
using namespace itemtest;

namespace {

// Stand-ins for the dialogs of the front end and the party screens that the
// battle dialogs open: an OK button, and a count of the runs.
const DIALOGITEM kStandInRows[] = {
    {10, 10, 40, 14, 1, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, "BUTTON", "&OK"},
    kEndControlRow,
    kTerminatorRow,
};
int standInRuns = 0;
// Any WM_COMMAND closes the dialog with result 1, whichever control sent it. The count goes up on
// WM_INITDIALOG, so it records dialogs opened, not dialogs closed.
INT_PTR StandInDlgProc(HWND dialog, UINT msg, WPARAM, LPARAM) {
    if (msg == WM_INITDIALOG) {
        ++standInRuns;
        return 1;
    }
    if (msg == WM_COMMAND) {
        EndDialog(dialog, 1);
        return 1;
    }
    return 0;
}

// Reads whichever window is active at the moment of the call, so it belongs inside a Step, while
// the dialog under test is up.
std::string Caption() {
    char text[64] = {};
    GetWindowTextA(GetActiveWindow(), text, sizeof text);
    return text;
}

// Each test queues its clicks, keys and checks first and starts the dialog last, because that call
// returns only once the dialog has closed. A sequence that never closes the dialog would leave the
// call waiting.
class BattleDialogs : public ItemMagicTest {
  protected:
    void SetUp() override {
        ItemMagicTest::SetUp();
        RegisterTextPanes(nullptr);
        RegisterStatsHelpRows();
        // Only the layouts are replaced here. The dialog procedures stay uninstalled until a test
        // sets them, which lets a test cover the uninstalled case as well.
        SetDialogItems(bdlg::kInformation, kStandInRows);
        SetDialogItems(bdlg::kReadOnlyInventory, kStandInRows);
        standInRuns = 0;
    }
    // The layouts, procedures and menu hook are global and the tests don't undo them themselves.
    // Left in place, they would carry over into the next test.
    void TearDown() override {
        SetDialogItems(bdlg::kInformation, nullptr);
        SetDialogItems(bdlg::kReadOnlyInventory, nullptr);
        SetInformationDlgProc(nullptr);
        SetReadOnlyInventoryDlgProc(nullptr);
        SetGameMenuDialog(nullptr);
        ItemMagicTest::TearDown();
    }
    // A shot of the dialog that is up over the battle.
    void ShotOverBattle(const std::string& name) {
        // Drawing is queued as a step of its own ahead of the shot, so the picture has the battle
        // behind the open dialog.
        Step(DrawBattle);
        Shot(name);
    }
    // Recognises the menu by its Exit button in the active window, so it is false while another
    // dialog is active on top of the menu.
    static bool MenuUp() { return GetDlgItem(GetActiveWindow(), bdlg::kExitButton) != nullptr; }
};

TEST_F(BattleDialogs, LeavingWithUnsavedChangesAsksAndNoLeavesWithoutSaving) {
    Load({"H....", "H...E"});
    // OnMenuButton below reaches the menu through this hook; the other menu tests call RunGameMenu
    // directly and don't need it.
    SetGameMenuDialog(RunGameMenu);
    GameFlags.Set(flags::UnsavedChanges, 1);
    ShotOverBattle("game_menu");
    ClickButton(bdlg::kExitButton);
    ExpectText(kMessageTextControlId, "Do you want to save your\ngame before you exit?");
    ShotOverBattle("game_menu_save_first");
    Press('N');
    EXPECT_EQ(OnMenuButton(hWndMain), 1);
    EXPECT_EQ(PostedCommands(), std::vector<int>{cmd::QuitBattle});
    // The flag still being set is the evidence that leaving with No did not go through a save.
    EXPECT_EQ(GameFlags.Get(flags::UnsavedChanges), 1) << "nothing was saved";
}

// Backs out at two depths within a single menu run: first from the save dialog after Yes, then
// from the question itself. Both must land on the menu again, and only the Return button ends the
// run, with result 1.
TEST_F(BattleDialogs, YesThenACancelledSaveKeepsTheMenu) {
    Load({"H....", "H...E"});
    GameFlags.Set(flags::UnsavedChanges, 1);
    FileDialog.szFile[0] = '\0';
    ClickButton(bdlg::kExitButton);
    Press('Y');
    Step([] { EXPECT_FALSE(MenuUp()) << "the save dialog is up"; });
    Key(VK_ESCAPE);
    Step([] { EXPECT_TRUE(MenuUp()); });
    ClickButton(bdlg::kExitButton);
    Key(VK_ESCAPE); // Cancel: the question is put away
    Step([] { EXPECT_TRUE(MenuUp()); });
    ClickButton(bdlg::kReturnButton);
    EXPECT_EQ(RunGameMenu(hWndMain), 1);
    EXPECT_EQ(GameFlags.Get(flags::UnsavedChanges), 1);
}

TEST_F(BattleDialogs, WithNothingUnsavedExitLeavesAtOnce) {
    Load({"H....", "H...E"});
    // No key follows the click: if the question appeared, nothing queued here would answer it.
    ClickButton(bdlg::kExitButton);
    EXPECT_EQ(RunGameMenu(hWndMain), bdlg::kLeaveForMainMenu);
}

TEST_F(BattleDialogs, InformationOpensTheInformationDialogAndTheMenuStays) {
    Load({"H....", "H...E"});
    // This first run has no procedure installed, so the count must still be 0 after it; the second
    // run installs one and expects exactly 1.
    ClickButton(bdlg::kInfoButton); // not installed: nothing happens
    Step([] { EXPECT_TRUE(MenuUp()); });
    ClickButton(bdlg::kReturnButton);
    EXPECT_EQ(RunGameMenu(hWndMain), 1);
    EXPECT_EQ(standInRuns, 0);

    SetInformationDlgProc(StandInDlgProc);
    ClickButton(bdlg::kInfoButton);
    Key(VK_RETURN);
    Step([] { EXPECT_TRUE(MenuUp()); });
    ClickButton(bdlg::kReturnButton);
    EXPECT_EQ(RunGameMenu(hWndMain), 1);
    EXPECT_EQ(standInRuns, 1);
}

TEST_F(BattleDialogs, TheHeroInformationShowsItsSheetHelpAndInventory) {
    Load({"H....", "H...E"});
    HERO& h = Member(0);
    h.creature.stat[STAT_ENDURANCE] = 31;
    h.creature.stat[STAT_MANA] = 27;
    h.creature.stat[STAT_MP] = 18;
    h.magicPoints = 9;
    // The sheet is checked through CurrentHero, which is assigned from the party member here, so
    // the statistics have to be set before this line.
    CurrentHero = h;
    SetReadOnlyInventoryDlgProc(StandInDlgProc);
    ExpectText(2003, "Hero 0");
    ExpectText(2010, "31");
    ExpectText(2015, "27");
    ShotOverBattle("hero_stats");
    ClickButton(bdlg::kHelpButton);
    Step([] { EXPECT_EQ(Caption(), "Player Character"); });
    ShotOverBattle("hero_stats_help");
    ClickButton(kStatsHelpOkButton);
    ClickButton(bdlg::kInventoryButton);
    ExpectMessage("Hero 0 has no unequipped items.");
    Step([] { CurrentHero.AddItem(kSword); });
    ClickButton(bdlg::kInventoryButton);
    Step([] { EXPECT_EQ(standInRuns, 1) << "the read-only inventory"; });
    Key(VK_RETURN);
    ClickButton(IDOK);
    EXPECT_EQ(RunTableDialog(hWndMain, bdlg::kHeroStats, HeroStatsDlgProc), 1);
    EXPECT_EQ(nHelpSelector, kHeroHelp);
}

TEST_F(BattleDialogs, TheEnemyInformationShowsItsSheetAndTheEnemyHelp) {
    Load({"H....", "H...E"});
    // Works on a copy, so the name, spell and hit points set below leave the battle's own enemy as
    // it was.
    ShownEnemy = *Battle.GetQuest()->GetEnemy(0);
    ShownEnemy.creature.SetName("Marsh Troll");
    ShownEnemy.creature.picture = 5;
    std::strcpy(ShownEnemy.spellName, "Fire Dart");
    ShownEnemy.hitPoints = 40;
    ShownEnemy.creature.stat[STAT_HP] = 60;
    ExpectText(2003, "Marsh Troll");
    ExpectText(2001, "Fire Dart");
    ShotOverBattle("enemy_stats");
    ClickButton(bdlg::kHelpButton);
    // The caption tells the two help dialogs apart: the hero's sheet opens one titled "Player
    // Character".
    Step([] { EXPECT_EQ(Caption(), "Enemy Character"); });
    ShotOverBattle("enemy_stats_help");
    ClickButton(kStatsHelpOkButton);
    ClickButton(IDOK);
    EXPECT_EQ(RunTableDialog(hWndMain, bdlg::kEnemyStats, EnemyStatsDlgProc), 1);
}

TEST_F(BattleDialogs, TheVictoryOverTheGoalEnemyClosesWithTheQuestsText) {
    Load({"H....", "H...G"}, GOAL_DEFEAT_GOAL_ENEMY);
    Battle.GetGoalEnemy()->creature.picture = 3;
    GameFlags.Set(flags::QuestNumber, 2);
    QuestProgress.SetBattle(8);
    // The expected text is loaded from the resources, so the test checks which string quest 2 with
    // counter 8 selects, not its wording.
    const std::string questText = LoadResString(725, 0);
    ExpectText(bdlg::kQuestEndText, questText);
    ShotOverBattle("victory_goal_enemy_61");
    Key(VK_RETURN);
    EXPECT_EQ(RunTableDialog(hWndMain, bdlg::kQuestEndSmall, QuestEndDlgProc), 1);

    // The other closing texts of the small layout.
    for (auto [quest, counter] : {std::pair{0, 9}, {0, 10}, {1, 10}, {2, 4}, {2, 10}}) {
        // These pairs are checked only by screenshot and closing result. Each pass runs its own
        // dialog, and the pair goes into the file name: quest 0 with counter 9 gives
        // victory_61_0_9.
        GameFlags.Set(flags::QuestNumber, quest);
        QuestProgress.SetBattle(std::uint16_t(counter));
        ShotOverBattle("victory_61_" + std::to_string(quest) + "_" + std::to_string(counter));
        Key(VK_RETURN);
        EXPECT_EQ(RunTableDialog(hWndMain, bdlg::kQuestEndSmall, QuestEndDlgProc), 1);
    }

    // Quest 3 gets the placeholder text and is run in the kQuestEnd layout instead of the small
    // one. The counter is still 10 from the last pass above.
    GameFlags.Set(flags::QuestNumber, 3);
    ExpectText(bdlg::kQuestEndText, "The Sorrowdeep Vaults\n\nSpecial text needs to be added to "
                                    "code for this character.");
    ShotOverBattle("victory_placeholder");
    Key(VK_RETURN);
    EXPECT_EQ(RunTableDialog(hWndMain, bdlg::kQuestEnd, QuestEndDlgProc), 1);
}

TEST_F(BattleDialogs, TheVictoryOfAFoundItemShowsItAndKeepsTheGoal) {
    Load({"H....", "H...G"}, GOAL_FIND_ITEM);
    Battle.GetQuest()->GetGoal()->item = 7;
    // Cleared first, so that the 7 found after the dialog closes can only have been put there
    // during the run.
    VictoryGoal = GOAL{};
    const std::string questText = LoadResString(722, 0);
    ExpectText(bdlg::kQuestEndText, questText);
    ShotOverBattle("victory_goal_item");
    Key(VK_RETURN);
    EXPECT_EQ(RunTableDialog(hWndMain, bdlg::kQuestEnd, QuestEndDlgProc), 1);
    EXPECT_EQ(VictoryGoal.GetItem(), 7);
}

TEST_F(BattleDialogs, TheTreasureNoticesSayWhatIsLeftAndEndWith6) {
    Load({"H....", "H...E"});
    const std::string left = LoadResString(649, 0);
    ExpectText(bdlg::kTreasureText, left);
    ShotOverBattle("treasure_left");
    Key(VK_RETURN);
    // Both notices end with 6, unlike the other dialogs here, which return 1. This one is closed
    // by the Return key and the next by its OK button, covering both ways out.
    EXPECT_EQ(RunTableDialog(hWndMain, bdlg::kTreasureLeft, TreasureLeftDlgProc), 6);
    const std::string done = LoadResString(720, 0);
    ExpectText(bdlg::kTreasureText, done);
    ShotOverBattle("treasure_done");
    ClickButton(IDOK);
    EXPECT_EQ(RunTableDialog(hWndMain, bdlg::kTreasureDone, TreasureDoneDlgProc), 6);
}

} // namespace
