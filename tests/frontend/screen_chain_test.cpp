// The chain of front-end screens: what each screen's result posts next, when
// the battle screen takes the main window, and the flags the genie's
// services are opened with.
#include "front_end_fixture.h"

#include "frontend/genie_choice_dlg.h"
#include "frontend/screen_chain.h"

#include "data/quest_file.h"
#include "shell/command_ids.h"

using namespace w32;

namespace {

// Stand-ins for party creation and the genie's services: each ends at once
// with the result the test gives it.
int partyResult = 0;
int servicesResult = 0;
// Counts how often the services really opened, so a test can show that they were skipped.
int servicesRuns = 0;

// Ends the dialog while it is being initialised, so the modal call returns the chosen result
// without any input.
INT_PTR FakePartyType(HWND dialog, UINT msg, WPARAM, LPARAM) {
    if (msg == WM_INITDIALOG) EndDialog(dialog, partyResult);
    return msg == WM_INITDIALOG;
}
INT_PTR FakeServices(HWND dialog, UINT msg, WPARAM, LPARAM) {
    if (msg == WM_INITDIALOG) {
        ++servicesRuns;
        EndDialog(dialog, servicesResult);
    }
    return msg == WM_INITDIALOG;
}

// A table with no controls, just its two closing rows, since the fakes use none.
const DIALOGITEM kNoRows[] = {kEndControlRow, kTerminatorRow};

class ScreenChainTest : public fetest::FrontEndTest {
  protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        // Comes after the base SetUp, which registers the front end's own rows.
        SetDialogItems(kPartyTypeDialog, kNoRows);
        SetDialogItems(kGenieServicesDialog, kNoRows);
        SetPartyTypeScreen(FakePartyType);
        SetGenieServicesScreen(FakeServices);
        servicesRuns = 0;
    }
    void TearDown() override {
        // The hooks are global and would outlive this test, so they are removed again.
        SetPartyTypeScreen(nullptr);
        SetGenieServicesScreen(nullptr);
        FrontEndTest::TearDown();
    }
    void Command(WORD id) {
        Step([id] { PostMessageA(Top(), WM_COMMAND, id, 0); });
    }
};

TEST_F(ScreenChainTest, QuestMapAndGenieChoiceGoForwardOrBack) {
    struct Case {
        int screen;
        WORD button;
        std::vector<int> posted;
    } cases[] = {
        {cmd::QuestMap, IDOK, {cmd::GenieChoice}},
        {cmd::QuestMap, IDCANCEL, {cmd::MainMenu}},
        {cmd::GenieChoice, kJinniButton, {cmd::PartyType}},
        {cmd::GenieChoice, IDCANCEL, {cmd::QuestMap}},
    };
    for (const Case& c : cases) {
        // Queued before the screen is run, because RunScreenCommand doesn't return until the
        // dialog has ended.
        Command(c.button);
        EXPECT_TRUE(RunScreenCommand(hWndMain, c.screen));
        // Reading the commands also empties the queue, so the next case starts without leftovers.
        EXPECT_EQ(PostedCommands(), c.posted) << c.screen << " " << c.button;
        EXPECT_EQ(nPlayScreen, kFrontEndScreen);
    }
}

// A party result of 209 leads on to the services, whose own result picks the next command: 248 for
// training, 209 for the quest's battle. In both cases the play screen must already be set when the
// command is posted, while the other results stay in the front end.
TEST_F(ScreenChainTest, TheGenieServicesStartABattleOnlyAfterThePlayScreenTakesOver) {
    struct Case {
        int party, services;
        std::vector<int> posted;
        std::int16_t screen;
    } cases[] = {
        {IDCANCEL, 0, {cmd::GenieChoice}, kFrontEndScreen},
        {209, 248, {cmd::StartTraining}, kPlayScreen},
        {209, 209, {cmd::StartBattle}, kPlayScreen},
        {209, 0, {cmd::MainMenu}, kFrontEndScreen}, // Exit
        // Only 209 is a complete party: a dialog that failed to run is not.
        {0, 209, {cmd::GenieChoice}, kFrontEndScreen},
        {-1, 209, {cmd::GenieChoice}, kFrontEndScreen},
        {IDOK, 209, {cmd::GenieChoice}, kFrontEndScreen},
    };
    for (const Case& c : cases) {
        // An earlier case may have left the play screen set.
        nPlayScreen = kFrontEndScreen;
        partyResult = c.party;
        servicesResult = c.services;
        // Stale values on purpose, so the checks below can tell that opening the services resets
        // them.
        GameFlags.Set(flags::UnsavedChanges, 1);
        GameFlags.Set(flags::HeroChangedInShop, 1);
        GameFlags.Set(flags::ShopKind, 7);
        EXPECT_TRUE(RunScreenCommand(hWndMain, cmd::PartyType));
        EXPECT_EQ(PostedCommands(), c.posted) << c.party << " " << c.services;
        EXPECT_EQ(nPlayScreen, c.screen) << c.services;
        if (c.party != 209) {
            // Without a complete party the services must not open, so the flag checks below don't
            // apply.
            EXPECT_EQ(servicesRuns, 0) << c.party;
            continue;
        }
        // Cleared for the later cases that expect no run.
        servicesRuns = 0;
        EXPECT_EQ(GameFlags.Get(flags::UnsavedChanges), 0);
        EXPECT_EQ(GameFlags.Get(flags::HeroChangedInShop), 0);
        EXPECT_EQ(GameFlags.Get(flags::ShopKind), 4);
    }
}

TEST_F(ScreenChainTest, AGameSavedInBattleResumesAtOnceAndOneSavedBetweenBattlesOpensTheServices) {
    // The phase decides the way: a game saved in battle goes straight back to it, past the
    // services.
    GameFlags.Set(flags::Phase, flags::PhaseBattle);
    EXPECT_TRUE(RunScreenCommand(hWndMain, cmd::ContinueGame));
    EXPECT_EQ(PostedCommands(), std::vector<int>{cmd::ResumeBattle});
    EXPECT_EQ(nPlayScreen, kPlayScreen);
    EXPECT_EQ(servicesRuns, 0);

    // Saved before battle 3 of quest 2: Play Quest loads that battle first.
    nPlayScreen = kFrontEndScreen;
    // Clearing the flags also removes the battle phase, so this game counts as saved between
    // battles.
    GameFlags.Clear();
    GameFlags.Set(flags::QuestNumber, 2);
    QuestProgress.SetBattle(3);
    servicesResult = 209;
    EXPECT_TRUE(RunScreenCommand(hWndMain, cmd::ContinueGame));
    EXPECT_EQ(PostedCommands(), std::vector<int>{cmd::StartBattle});
    EXPECT_EQ(nPlayScreen, kPlayScreen);
    EXPECT_EQ(servicesRuns, 1);
    // Ten battles to a quest, with battles counted from 1: 20 + 3 - 1 = 22.
    EXPECT_EQ(CurrentQuest.GetLevelIndex(), 10 * 2 + 3 - 1) << "quest 2, battle 3";
    EXPECT_EQ(GameFlags.Get(flags::QuestLoaded), 1);
}

TEST_F(ScreenChainTest, CommandsWhoseScreenIsNotThereAreLeftToTheDefaultProcedure) {
    // With the hooks gone there is no screen to run, and the false result tells the caller that
    // the command was not handled.
    SetPartyTypeScreen(nullptr);
    SetGenieServicesScreen(nullptr);
    EXPECT_FALSE(RunScreenCommand(hWndMain, cmd::PartyType));
    EXPECT_FALSE(RunScreenCommand(hWndMain, cmd::ContinueGame)); // saved between battles
    EXPECT_FALSE(RunScreenCommand(hWndMain, cmd::StartBattle));
    EXPECT_FALSE(RunScreenCommand(hWndMain, 0));
    // A command that is turned down must leave no trace: nothing posted, and the screen unchanged.
    EXPECT_TRUE(PostedCommands().empty());
    EXPECT_EQ(nPlayScreen, kFrontEndScreen);
}

} // namespace
