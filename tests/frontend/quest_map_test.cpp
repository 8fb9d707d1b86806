// The quest map: the battle markers, the text its pane shows, and what is
// drawn onto the map picture from the main menu and before a battle.
#include "front_end_fixture.h"

#include "frontend/quest_map_dlg.h"

#include "data/quest_file.h"
#include "ui/table_dialog.h"

#include <cstring>

using namespace w32;

namespace {

TEST(QuestMarker, EachBattleHasItsPlaceAndNothingOutsideTheTable) {
    struct Case {
        int q, battle;
        bool found;
        int x, y;
    } cases[] = {
        {0, 1, true, 491, 280}, {0, 10, true, 539, 232}, {1, 2, true, 83, 149},
        {2, 3, true, 437, 165}, {3, 10, true, 130, 219}, {0, 0, false, 0, 0},
        {0, 11, false, 0, 0}, // a finished quest
        {3, 11, false, 0, 0},   {4, 1, false, 0, 0},     {15, 5, false, 0, 0},
        {-1, 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        MAPPOINT p{-1, -1};
        EXPECT_EQ(QuestMarker(c.q, c.battle, &p), c.found) << c.q << "," << c.battle;
        if (c.found) {
            EXPECT_TRUE(p.x == c.x && p.y == c.y) << c.q << "," << c.battle;
        }
    }
}

class QuestMapTest : public fetest::FrontEndTest {
  protected:
    // Map pixel (x, y) as the dialog shows it: the map lies at (CenterX(601),
    // top of control 2001) of the client area.
    static std::uint32_t MapPixel(HWND dialog, int x, int y) {
        RECT r;
        GetWindowRect(dialog, &r);
        return ClientPixel(dialog, (r.right - r.left - 601) / 2 + x, 8 + y);
    }
    // The marker drawn over `under`: mask with SRCAND, then the square with SRCINVERT.
    static std::uint32_t Marked(std::uint32_t under, int dx, int dy) {
        return (under & fetest::PicturePixel("SquareMask", dx, dy)) ^
               fetest::PicturePixel("Square", dx, dy);
    }
    void OpenMap(int q, int phase, int battle) {
        GameFlags.Clear();
        GameFlags.Set(flags::QuestNumber, q);
        QuestProgress.SetBattle(std::uint16_t(battle));
        LoadQuestData(hWndMain, q);
        GameFlags.Set(flags::Phase, phase);
    }
};

// The game's own reader takes every battle of the shipped quests, each
// length L agreeing with the battle it skips, the epilogue (counter 11) too.
TEST_F(QuestMapTest, EveryBattleOfTheShippedQuestsIsRead) {
    for (int q = 0; q < kQuestCount; ++q)
        for (std::uint16_t battle = 1; battle <= kQuestFinished; ++battle) {
            QuestProgress.SetBattle(battle);
            ASSERT_EQ(LoadQuestBattle(QuestFilePath(q), QuestProgress, CurrentQuest), 1)
                << "quest " << q << " battle " << battle;
            EXPECT_EQ(CurrentQuest.Image().battleNumber, battle > 10 ? 9 : battle - 1);
        }
}

TEST_F(QuestMapTest, FromTheMainMenuTheInsetShowsWithoutAMarker) {
    OpenMap(2, flags::PhaseNone, 1);
    Step([] {
        // Battle 3's marker place, inside quest 2's inset at (261, 166).
        for (int d : {4, 16, 27})
            EXPECT_EQ(MapPixel(Top(), 437 + d, 165 + d),
                      fetest::PicturePixel("Insert3", 437 + d - 261, 165 + d - 166));
        EXPECT_EQ(MapPixel(Top(), 20, 300), fetest::PicturePixel("Map", 20, 300));
    });
    Shot("quest_map_menu");
    Key(VK_ESCAPE);
    EXPECT_EQ(RunTableDialog(hWndMain, kQuestMapDialog, QuestMapDlgProc), IDCANCEL);
}

TEST_F(QuestMapTest, BeforeABattleTheMarkerShowsWhereItIsFought) {
    OpenMap(2, flags::PhaseBattle, 3);
    Step([] {
        for (int d : {4, 16, 27}) {
            const std::uint32_t under =
                fetest::PicturePixel("Insert3", 437 + d - 261, 165 + d - 166);
            EXPECT_EQ(MapPixel(Top(), 437 + d, 165 + d), Marked(under, d, d)) << d;
        }
    });
    Shot("quest_map_battle");
    Key(VK_RETURN);
    EXPECT_EQ(RunTableDialog(hWndMain, kQuestMapDialog, QuestMapDlgProc), IDOK);
}

TEST_F(QuestMapTest, ThePaneShowsTheIntroTheBattleStoryOrTheEnding) {
    OpenMap(1, flags::PhaseNone, 1);
    EXPECT_EQ(QuestPaneText(), QuestProgress.GetIntroText());
    GameFlags.Set(flags::Phase, flags::PhaseBattle);
    EXPECT_EQ(QuestPaneText(), CurrentQuest.GetText());
    QuestProgress.SetBattle(kQuestFinished);
    EXPECT_EQ(QuestPaneText(), QuestProgress.GetEndText());
    EXPECT_GT(std::strlen(QuestProgress.GetEndText()), 0u);
}

TEST_F(QuestMapTest, AQuestNumberBeyondTheFourShowsThePlainMap) {
    OpenMap(0, flags::PhaseBattle, 1);
    GameFlags.Set(flags::QuestNumber, 9); // as a damaged saved game could carry
    Step([] {
        EXPECT_EQ(MapPixel(Top(), 501 + 30, 159 + 70), fetest::PicturePixel("Map", 531, 229));
    });
    Key(VK_ESCAPE);
    EXPECT_EQ(RunTableDialog(hWndMain, kQuestMapDialog, QuestMapDlgProc), IDCANCEL);
}

} // namespace
