// The front end's screens as the player meets them: the main menu's quest
// buttons and quit question, the music switch, the genie choice and the
// start-up screen's pictures.
#include "front_end_fixture.h"
#include "own_temp_path.h"

#include "frontend/genie_choice_dlg.h"
#include "frontend/info_dlgs.h"
#include "frontend/main_menu_dlg.h"
#include "frontend/startup_dlg.h"

#include "music/song_list.h"
#include "ui/message_box_layouts.h"
#include "ui/table_dialog.h"

#include <filesystem>

using namespace w32;

namespace {

// Plays a player's visit to the front-end dialogs and checks what they show, what they return and
// what they leave in the game's globals. Steps, keys and commands are queued first; they run only
// once RunTableDialog has opened the dialog, in the order they were queued. A queued sequence must
// therefore end with something that closes the dialog, and the checks after RunTableDialog see the
// state it left.
class ScreensTest : public fetest::FrontEndTest {
  protected:
    // Top() is looked up when the step runs, because the dialog does not exist yet at the time of
    // queueing. The command is posted, not sent, so the dialog's own message loop handles it after
    // the step has returned.
    void Command(WORD id) {
        Step([id] { PostMessageA(Top(), WM_COMMAND, id, 0); });
    }
};

TEST_F(ScreensTest, EachQuestButtonLoadsThatQuestsFirstBattleFromACleanState) {
    for (int q = 0; q < 4; ++q) {
        // The step below reads these only after the menu has opened, so zeros there show that
        // opening the menu cleared them.
        GameFlags.SetWord(0, 0xFFFF); // a quest played before
        GameFlags.SetWord(1, 0xFFFF);
        QuestProgress.SetBattle(7);
        Step([] {
            EXPECT_EQ(GameFlags.GetWord(0), 0);
            EXPECT_EQ(GameFlags.GetWord(1), 0);
            EXPECT_EQ(CurrentQuest.GetEnemyCount(), QuestTemplate.GetEnemyCount());
        });
        Command(WORD(kQuestButton0 + q));
        EXPECT_EQ(RunTableDialog(hWndMain, kMainMenuDialog, MainMenuDlgProc), kMenuQuestChosen);
        EXPECT_EQ(GameFlags.Get(flags::QuestNumber), q);
        EXPECT_EQ(GameFlags.Get(flags::Phase), 0);
        EXPECT_EQ(QuestProgress.GetBattle(), 1);
        // Level indexes go up by ten per quest: the first battle of quest 2 is level 20.
        EXPECT_EQ(CurrentQuest.GetLevelIndex(), 10 * q) << "battle 1 of quest " << q;
        EXPECT_STRNE(QuestProgress.GetQuestTitle(), "");
    }
}

TEST_F(ScreensTest, EscAsksTheQuitQuestionAndNoLeavesTheMenuWithTheFocus) {
    // Filled by the first step and compared by later ones, hence the captures by reference.
    HWND menu = nullptr;
    Step([&] { menu = Top(); });
    Key(VK_ESCAPE);
    Step([&] {
        EXPECT_NE(Top(), menu) << "the question is up";
        // The menu has this button, so its absence shows that another dialog is on top.
        EXPECT_EQ(GetDlgItem(Top(), kQuestButton0), nullptr);
    });
    Key('N', 'n');
    Step([&] {
        EXPECT_EQ(Top(), menu);
        const HWND focus = GetFocus();
        // The focus may sit on the dialog itself or on one of its direct children.
        EXPECT_TRUE(focus == menu || GetParent(focus) == menu);
        EXPECT_TRUE(IsWindow(hWndMain));
    });
    // The menu is still open after No, and choosing a quest is what lets RunTableDialog return.
    Command(kQuestButton0);
    EXPECT_EQ(RunTableDialog(hWndMain, kMainMenuDialog, MainMenuDlgProc), kMenuQuestChosen);
}

TEST_F(ScreensTest, QuitAnsweredYesEndsTheGame) {
    // Kept before the run, so the last check asks about this very window whatever hWndMain holds
    // by then.
    const HWND main = hWndMain;
    Command(kQuitButton);
    Key(VK_RETURN); // Yes is the default
    RunTableDialog(hWndMain, kMainMenuDialog, MainMenuDlgProc);
    EXPECT_FALSE(IsWindow(main));
}

TEST_F(ScreensTest, TheMusicSwitchShowsTheSettingAndKeepsTheOneChosen) {
    // A row gives the setting before, the radio button pressed, the closing command and the
    // setting expected after. In the last row the music is on and Off is picked, but cancelling
    // leaves it on.
    struct Case {
        bool offBefore;
        WORD radio;
        WORD closing;
        bool offAfter;
    } cases[] = {
        {false, kMusicOnRadio, IDOK, false},      {false, kMusicOffRadio, IDOK, true},
        {true, kMusicOnRadio, IDOK, false},       {true, kMusicOffRadio, IDOK, true},
        {false, kMusicOffRadio, IDCANCEL, false}, // Esc changes nothing
    };
    for (const Case& c : cases) {
        c.offBefore ? SongList().SetMusicOff() : SongList().SetMusicOn();
        Step([&] {
            const WORD shown = c.offBefore ? kMusicOffRadio : kMusicOnRadio;
            EXPECT_EQ(IsDlgButtonChecked(Top(), shown), BST_CHECKED);
            // The sum of both ids less the shown one is the other one: with Off shown, On + Off -
            // Off leaves On.
            EXPECT_EQ(IsDlgButtonChecked(Top(), kMusicOnRadio + kMusicOffRadio - shown),
                      BST_UNCHECKED);
        });
        Command(c.radio);
        Command(c.closing);
        EXPECT_EQ(RunTableDialog(hWndMain, kMusicDialog, MusicDlgProc), c.closing);
        EXPECT_EQ(SongList().IsMusicOff() != 0, c.offAfter) << c.offBefore << " " << c.radio;
    }
    // The setting outlives the test, so it is put back for the tests that follow.
    SongList().SetMusicOn();
}

TEST_F(ScreensTest, TheGenieChoiceShowsBothGeniesAndCancelKeepsTheChoice) {
    // The rows depend on their order: nChosenGenie is not reset between them, so the cancelled
    // second row must still find the Jinni chosen by the first.
    struct Case {
        WORD button;
        int result;
        std::int16_t genie;
    } cases[] = {{kJinniButton, IDOK, kGenieJinni},
                 {IDCANCEL, IDCANCEL, kGenieJinni},
                 {kJinnButton, IDOK, kGenieJinn}};
    for (const Case& c : cases) {
        // One table unit is two pixels here, so (45, 92) becomes (90, 184) and (115, 92) becomes
        // (230, 184).
        Step([] {
            // Control 119 sits at (45, 92) and 120 at (115, 92) table units.
            for (int d : {3, 16, 28}) {
                EXPECT_EQ(ClientPixel(Top(), 90 + d, 184 + d),
                          fetest::PicturePixel("Town", d, kGeniePictureRow + d));
                // The second genie's picture starts 32 pixels to the right in the same row of
                // "Town"; d = 28 reads column 60.
                EXPECT_EQ(ClientPixel(Top(), 230 + d, 184 + d),
                          fetest::PicturePixel("Town", 32 + d, kGeniePictureRow + d));
            }
        });
        Command(c.button);
        EXPECT_EQ(RunTableDialog(hWndMain, kGenieChoiceDialog, GenieChoiceDlgProc), c.result);
        EXPECT_EQ(nChosenGenie, c.genie);
    }
}

TEST_F(ScreensTest, TheStartupScreenShowsItsPicturesAndEscLoadsLikeOk) {
    Step([] {
        RECT r;
        GetWindowRect(Top(), &r);
        // Centres a picture 320 pixels wide: a window 800 wide gives x = 240.
        const int x = (r.right - r.left - 320) / 2;
        for (int d : {0, 57, 199})
            EXPECT_EQ(ClientPixel(Top(), x + d, 10 + d), fetest::PicturePixel("IntroScr", d, d));
        // Going three pixels across for each one down samples a wide, low picture from corner to
        // corner: d = 49 reads (147, 49).
        for (int d : {0, 21, 49})
            EXPECT_EQ(ClientPixel(Top(), x + 3 * d, 210 + d),
                      fetest::PicturePixel("NoticeScr", 3 * d, d));
    });
    Shot("startup_screen");
    Key(VK_ESCAPE);
    EXPECT_EQ(RunTableDialog(hWndMain, kStartupDialog, StartupDlgProc), 1);
}

TEST_F(ScreensTest, AMissingDataFileIsNamedAndEndsTheGame) {
    const std::filesystem::path empty = OwnTempPath("om2_frontend_no_data");
    std::filesystem::create_directories(empty);
    // Must come before the run, so that the load started by Return finds an empty folder.
    SetGameDirectory(empty.string());
    const HWND main = hWndMain;
    Key(VK_RETURN);
    Step([] {
        char text[200] = {};
        GetDlgItemTextA(Top(), kMessageTextControlId, text, sizeof text);
        EXPECT_NE(std::string(text).find("ITEMS.DTA"), std::string::npos) << text;
    });
    Key(VK_RETURN);
    RunTableDialog(hWndMain, kStartupDialog, StartupDlgProc);
    EXPECT_FALSE(IsWindow(main));
    // The directory is global; later tests need the real data again.
    SetGameDirectory(OM2_RUN_DIR);
}

} // namespace
