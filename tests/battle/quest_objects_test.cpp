// The battle record's enemies, boxes and goal: which are drawn, with which
// picture, where; which one a click finds; and the minimap's dots for them.
#include "battle_fixture.h"

#include "battle/screen/battle_colors.h"
#include "battle/screen/quest_objects.h"
#include "data/game_buffers.h"
#include "sheets/enemy_pictures.h"

using namespace w32;
using battletest::BattleTest;
using battletest::CANVAS;

namespace {

// Puts the fixture's own enemy and box arrays behind the battle record, so a test can fill records
// through the helpers and change them directly afterwards. The helpers append at the current
// count, so the order of adding gives each record's index.
class QuestObjects : public BattleTest {
  protected:
    void SetUp() override {
        // The base must run first, since the lines after it use the battle it prepares.
        BattleTest::SetUp();
        quest = battle->GetQuest();
        battle->SetQuestEnemies(enemies);
        battle->SetQuestBoxes(boxes);
    }
    // The current count is the index of the next record, so the count is raised only after the
    // record is picked. The caller keeps the number of enemies within kEnemyCapacity.
    ENEMY& AddEnemy(std::int16_t x, std::int16_t y, std::int16_t picture) {
        ENEMY& e = enemies[quest->GetEnemyCount()];
        quest->SetEnemyCount(std::uint16_t(quest->GetEnemyCount() + 1));
        e.creature.SetLocation(PackLocation(x, y));
        e.creature.picture = picture;
        e.SetAlive(1);
        return e;
    }
    // The box starts unopened and its frame is left alone; a test that wants an opened one must
    // both clear the flag and set the opened frame.
    TBOX& AddBox(std::int16_t x, std::int16_t y, std::int16_t picture) {
        TBOX& b = boxes[quest->GetBoxCount()];
        quest->SetBoxCount(std::uint16_t(quest->GetBoxCount() + 1));
        b.SetLocation(PackLocation(x, y));
        b.picture = picture;
        b.SetUnopened(1);
        return b;
    }
    // A quest has one goal record, so a second call overwrites the first. The goal's own enemy is
    // made alive each time, and a case about a fallen one has to clear that after this call.
    GOAL& SetGoal(std::int16_t kind, std::int16_t x, std::int16_t y, std::int16_t picture) {
        GOAL& g = *quest->GetGoal();
        g.kind = kind;
        g.SetLocation(PackLocation(x, y));
        g.picture = picture;
        g.GetEnemy()->SetAlive(1);
        return g;
    }

    QUEST* quest = nullptr;
    ENEMY enemies[kEnemyCapacity];
    TBOX boxes[kBoxCapacity];
};

// Whether the 32x32 block at (x, y) of the view shows picture n at frame f
// exactly as the sheet's own drawing makes it.
::testing::AssertionResult ShowsPicture(const CANVAS& view, int x, int y, std::int16_t n,
                                        std::int16_t f) {
    // The reference canvas starts with the same background as the view, so pixels the sprite
    // leaves clear are compared as well as those it paints.
    CANVAS cell(32, 32);
    DrawEnemySprite(cell.DC(), n, f);
    int differ = 0;
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 32; ++i)
            if (view.At(x + i, y + j) != cell.At(i, j)) ++differ;
    if (differ) return ::testing::AssertionFailure() << differ << " pixels differ";
    return ::testing::AssertionSuccess();
}

// Takes pure white as untouched canvas, so one pixel of another colour is enough to fail.
bool Blank(const CANVAS& view, int x, int y) {
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 32; ++i)
            if (view.At(x + i, y + j) != RGB(255, 255, 255)) return false;
    return true;
}

TEST_F(QuestObjects, EachObjectShowsItsPictureAndFrameAtItsPlaceInTheView) {
    ENEMY& e = AddEnemy(96, 64, 3);
    // For an enemy the gender value is what selects the frame, so 32 here must show up as frame 32
    // below.
    e.SetGender(32);
    AddBox(160, 64, 14);
    TBOX& open = AddBox(224, 64, 14);
    open.SetUnopened(0);
    open.SetFrame(kBoxOpenedFrame);
    GOAL& g = SetGoal(GOAL_FIND_ITEM, 288, 64, 25);
    g.SetState(kGoalFound);
    CANVAS view(kViewWidth, kViewHeight);
    // Scrolled by (32, 32), each object lands at its location less the scroll: the enemy at (96,
    // 64) appears at (64, 32).
    DrawQuestObjects(view.DC(), *quest, 32, 32);
    EXPECT_TRUE(ShowsPicture(view, 64, 32, 3, 32));
    EXPECT_TRUE(ShowsPicture(view, 128, 32, 14, 0));
    EXPECT_TRUE(ShowsPicture(view, 192, 32, 14, 32));
    EXPECT_TRUE(ShowsPicture(view, 256, 32, 25, 32));
}

TEST_F(QuestObjects, FallenEnemiesClosedEmptyBoxesAndSomeGoalsAreNotDrawn) {
    AddEnemy(0, 0, 3).SetAlive(0);
    AddBox(64, 0, 14).SetUnopened(0); // closed frame, flag cleared
    CANVAS view(kViewWidth, kViewHeight);
    DrawQuestObjects(view.DC(), *quest, 0, 0);
    EXPECT_TRUE(Blank(view, 0, 0));
    EXPECT_TRUE(Blank(view, 64, 0));

    // Kind, place and picture are set afresh for each row, so only the kind and the goal enemy's
    // life decide. A goal enemy that has fallen is not drawn, and neither is a kind the drawing
    // does not know, such as 10.
    const struct {
        std::int16_t kind;
        bool enemyAlive;
        bool drawn;
    } goals[] = {{GOAL_DEFEAT_ALL, true, false},
                 {GOAL_OPEN_BOXES, true, false},
                 {10, true, false},
                 {GOAL_DEFEAT_GOAL_ENEMY, false, false},
                 {GOAL_DEFEAT_GOAL_ENEMY, true, true},
                 {GOAL_FIND_ITEM, true, true},
                 {GOAL_FIND_ITEM_LAST, true, true}};
    for (const auto& c : goals) {
        SetGoal(c.kind, 128, 0, 25).GetEnemy()->SetAlive(c.enemyAlive);
        // A new canvas for each case keeps a goal drawn earlier from being taken for this one.
        CANVAS v(kViewWidth, kViewHeight);
        DrawQuestObjects(v.DC(), *quest, 0, 0);
        EXPECT_EQ(!Blank(v, 128, 0), c.drawn) << c.kind;
    }
}

// Drawn into a canvas larger than the view, so that what the view test
// lets through can be told from what it leaves out.
bool DrawnAt(const CANVAS& c, int x, int y) {
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 32; ++i)
            if (c.At(x + i, y + j) != RGB(255, 255, 255)) return true;
    return false;
}

TEST_F(QuestObjects, AnObjectIsDrawnOnlyWhileSomeOfItFallsInTheView) {
    const struct {
        std::int16_t x, y;
        bool drawn;
    } cases[] = {{655, 0, true}, {656, 0, false}, {0, 567, true}, {0, 568, false}};
    for (const auto& c : cases) {
        // Resetting the count makes AddEnemy reuse record 0, so each case has a single enemy.
        quest->SetEnemyCount(0);
        AddEnemy(c.x, c.y, 3);
        CANVAS wide(kViewWidth + 64, kViewHeight + 64);
        DrawQuestObjects(wide.DC(), *quest, 0, 0);
        EXPECT_EQ(DrawnAt(wide, c.x, c.y), c.drawn) << c.x << "," << c.y;
    }
}

TEST_F(QuestObjects, AnOpenedBoxIsDrawnEvenOutsideTheView) {
    TBOX& open = AddBox(700, 8, 14);
    open.SetUnopened(0);
    open.SetFrame(kBoxOpenedFrame);
    AddBox(700, 100, 14); // closed: left out
    // The extra 128 pixels leave room for the whole block at x 700, which would otherwise be cut
    // off by the canvas and not by the view test.
    CANVAS wide(kViewWidth + 128, kViewHeight);
    DrawQuestObjects(wide.DC(), *quest, 0, 0);
    EXPECT_TRUE(ShowsPicture(wide, 700, 8, 14, kBoxOpenedFrame));
    EXPECT_FALSE(DrawnAt(wide, 700, 100));
}

TEST_F(QuestObjects, AClickFindsTheEnemyBeforeTheBoxBeforeTheGoal) {
    AddEnemy(64, 64, 3);
    AddBox(64, 64, 14);
    AddBox(96, 64, 14).SetUnopened(0);
    AddBox(96, 64, 14);
    // The goal shares the cell with the enemy and the first box but must not be reported while
    // either can be found. Its enemy has fallen, which the last part of the test relies on.
    SetGoal(GOAL_DEFEAT_GOAL_ENEMY, 64, 64, 25).GetEnemy()->SetAlive(0);
    // The codes are 1 for an enemy, 2 for a box, 3 for the goal and 0 for nothing. The index is
    // the record's place in its array, except for the goal, where it is the goal's kind.
    const struct {
        std::int16_t x, y;
        bool enemyAlive;
        int want, index;
    } cases[] = {
        {64, 64, true, 1, 0},  // the enemy
        {64, 64, false, 2, 0}, // the box under it once it fell
        {96, 64, true, 2, 2},  // the unopened of two boxes
        {65, 64, true, 0, -1}, // exact positions only
    };
    for (const auto& c : cases) {
        enemies[0].SetAlive(c.enemyAlive);
        int index = -1;
        EXPECT_EQ(FindObjectAt(*quest, PackLocation(c.x, c.y), &index), c.want) << c.x;
        // A want of 0 carries no index to compare, so the table marks it with -1.
        if (c.index >= 0) {
            EXPECT_EQ(index, c.index) << c.x;
        }
        // A cell is free exactly when the search finds nothing there, so the two functions are
        // held to the same answer.
        EXPECT_EQ(IsCellFree(*quest, PackLocation(c.x, c.y)), c.want == 0 ? 1 : 0);
    }
    // Box and enemy gone: the fallen goal enemy is still found, with its kind.
    enemies[0].SetAlive(0);
    boxes[0].SetUnopened(0);
    int index = -1;
    EXPECT_EQ(FindObjectAt(*quest, PackLocation(64, 64), &index), 3);
    EXPECT_EQ(index, GOAL_DEFEAT_GOAL_ENEMY);
    // A goal of this kind has no object on the map, so its location no longer counts even though
    // it is unchanged.
    quest->GetGoal()->kind = GOAL_DEFEAT_ALL;
    EXPECT_EQ(FindObjectAt(*quest, PackLocation(64, 64), &index), 0);
}

TEST_F(QuestObjects, ObjectsWinOverHeroesAndActedHeroesCanBeSkipped) {
    // Hero 1 is used rather than hero 0, so that the index reported can be told from a plain zero.
    battle->GetParty()->SetCount(2);
    HERO& h = *battle->GetHero(1);
    h.SetAlive(1);
    h.creature.SetLocation(PackLocation(32, 32));
    const struct {
        std::int16_t state;
        int skip;
        std::uint16_t want;
    } cases[] = {{0, 0, 4}, {0, 1, 4}, {1, 0, 4}, {1, 1, 0}};
    for (const auto& c : cases) {
        h.creature.SetActionState(c.state);
        int index = -1;
        EXPECT_EQ(battle->ObjectAt(PackLocation(32, 32), &index, c.skip), c.want);
        if (c.want) {
            EXPECT_EQ(index, 1);
        }
    }
    AddBox(32, 32, 14);
    int index = -1;
    // The hero is still in this cell and skipping is off, so it would be found if the box were not
    // looked for first.
    EXPECT_EQ(battle->ObjectAt(PackLocation(32, 32), &index, 0), objectcode::Box);
}

TEST_F(QuestObjects, RemovingARecordClosesTheGapAndAnIndexPastTheCountChangesNothing) {
    AddEnemy(0, 0, 1);
    AddEnemy(32, 0, 2);
    AddEnemy(64, 0, 3);
    RemoveEnemy(*quest, 0);
    ASSERT_EQ(quest->GetEnemyCount(), 2);
    EXPECT_EQ(enemies[0].creature.GetPicture(), 2);
    EXPECT_EQ(enemies[1].creature.GetPicture(), 3);
    // Two enemies remain, so index 2 is the first one past the end.
    RemoveEnemy(*quest, 2);
    // With no boxes at all even index 0 is past the count, and the unsigned count must stay 0 and
    // not wrap round.
    RemoveBox(*quest, 0);
    EXPECT_EQ(quest->GetEnemyCount(), 2);
    EXPECT_EQ(quest->GetBoxCount(), 0);
}

// The minimap of a battle on an all-open map, as drawn at (32, 30).
class MinimapDots : public QuestObjects {
  protected:
    void SetUp() override {
        QuestObjects::SetUp();
        tiles[1].flags = 1; // tile 1 open
        // The global table points into this fixture, so it has to be in place before SetupLevel
        // and taken away again in TearDown.
        GameBuffers.pTileTable = tiles;
        for (auto& t : map)
            t = 1;
        HDC screen = GetDC(nullptr);
        battle->SetupLevel(map, screen, nullptr, 0);
        ReleaseDC(nullptr, screen);
    }
    void TearDown() override {
        // The tiles go away with the fixture, so the global pointer is cleared before they do.
        GameBuffers.pTileTable = nullptr;
        QuestObjects::TearDown();
    }
    // Coordinates are relative to the minimap's corner. One minimap pixel stands for 16 map
    // pixels, so a 32-pixel cell covers two by two.
    COLORREF Dot(const CANVAS& c, int mx, int my) const {
        return c.At(kMinimapX + mx, kMinimapY + my);
    }

    TILE tiles[kTileCapacity] = {};
    std::uint16_t map[kMapCells];
};

const COLORREF kGrey = kBattleColors[battlecolor::Grey];
const COLORREF kRed = kBattleColors[battlecolor::Red];
const COLORREF kYellow = kBattleColors[battlecolor::Yellow];
const COLORREF kBlue = kBattleColors[battlecolor::Blue];
const COLORREF kWhite = kBattleColors[battlecolor::White];

TEST_F(MinimapDots, EachUnitAndObjectGetsATwoByTwoDotInItsColour) {
    battle->SetScroll(0, 0);
    // 1248 / 16 = 78 and 928 / 16 = 58, so the dot fills columns 78 and 79 and rows 58 and 59, the
    // minimap's last corner.
    AddEnemy(1248, 928, 3);
    AddBox(320, 320, 14);
    AddBox(352, 320, 14).SetUnopened(0);
    SetGoal(GOAL_DEFEAT_GOAL_ENEMY, 480, 480, 25).GetEnemy()->SetAlive(0);
    battle->GetParty()->SetCount(2);
    battle->GetHero(0)->SetAlive(1);
    battle->GetHero(0)->creature.SetLocation(PackLocation(704, 160));
    // This hero is given a place but never made alive, so the spot at 736 / 16 = 46 must stay the
    // colour of the ground.
    battle->GetHero(1)->creature.SetLocation(PackLocation(736, 160)); // fallen
    CANVAS window(800, 600);
    battle->DrawMinimap(window.DC());
    const struct {
        int mx, my;
        COLORREF want;
    } dots[] = {
        {78, 58, kRed},    {79, 59, kRed},    {77, 58, kGrey}, // the enemy in the last cell
        {20, 20, kYellow}, {21, 21, kYellow}, {22, 20, kGrey}, // box; the empty one has none
        {30, 30, kRed}, // the fallen goal enemy keeps its dot
        {44, 10, kBlue},   {45, 11, kBlue},   {46, 10, kGrey}, // the fallen hero has none
    };
    for (const auto& d : dots)
        EXPECT_EQ(Dot(window, d.mx, d.my), d.want) << d.mx << "," << d.my;
}

TEST_F(MinimapDots, HeroesAreDottedOverEnemiesAndTheGoalItemIsYellow) {
    AddEnemy(320, 320, 3);
    SetGoal(GOAL_FIND_ITEM, 480, 320, 25);
    battle->GetParty()->SetCount(1);
    battle->GetHero(0)->SetAlive(1);
    // The hero stands exactly on the enemy, so the one colour left there shows which dot was drawn
    // last.
    battle->GetHero(0)->creature.SetLocation(PackLocation(320, 320));
    CANVAS window(800, 600);
    battle->DrawMinimap(window.DC());
    EXPECT_EQ(Dot(window, 20, 20), kBlue);
    EXPECT_EQ(Dot(window, 30, 20), kYellow);
}

TEST_F(MinimapDots, TheViewRectangleOutlinesWhatTheViewShows) {
    const struct {
        std::int16_t sx, sy;
        int l, t, r, b;
    } cases[] = {{624, 392, 39, 24, 79, 59}, {0, 0, 0, 0, 40, 35}, {320, 160, 20, 10, 60, 45}};
    for (const auto& c : cases) {
        battle->SetScroll(c.sx, c.sy);
        // An odd background colour tells pixels that were never drawn from the minimap's own
        // black, grey and white.
        CANVAS window(800, 600, RGB(9, 9, 9));
        battle->DrawMinimap(window.DC());
        EXPECT_EQ(Dot(window, c.l, c.t), kWhite) << c.sx;
        EXPECT_EQ(Dot(window, c.r, c.b), kWhite) << c.sx;
        EXPECT_EQ(Dot(window, c.r, c.t), kWhite) << c.sx;
        EXPECT_EQ(Dot(window, c.l + 1, c.t + 1), kGrey) << c.sx; // not filled
        // At 79 the rectangle already touches the minimap's last column, so there is no ground to
        // its right to read.
        if (c.r < 79) {
            EXPECT_EQ(Dot(window, c.r + 1, c.t), kGrey) << c.sx;
        }
    }
    // Nothing is drawn outside the 80x60 minimap.
    battle->SetScroll(624, 392);
    CANVAS window(800, 600, RGB(9, 9, 9));
    battle->DrawMinimap(window.DC());
    EXPECT_EQ(window.At(kMinimapX + 80, kMinimapY + 30), RGB(9, 9, 9));
    EXPECT_EQ(window.At(kMinimapX + 30, kMinimapY + 60), RGB(9, 9, 9));
}

TEST_F(MinimapDots, TerrainIsGreyWhereOpenAndBlackWhereBlockedOrPastTheTileTable) {
    tiles[2].flags = 0x04; // blocked (see-through does not open it)
    map[0] = 2;
    // Cells are numbered x + 40y, so this is (39, 29), the last cell, seen at minimap pixels 78 to
    // 79 by 58 to 59.
    map[39 + 40 * 29] = 2;
    map[5] = 1799;  // last tile of the table, zero: blocked
    map[6] = 65535; // past the table
    map[7] = 1;
    HDC screen = GetDC(nullptr);
    // SetUp has already set the level up from an all-open map, so it must be done again for the
    // changed cells to count.
    battle->SetupLevel(map, screen, nullptr, 0);
    ReleaseDC(nullptr, screen);
    battle->SetScroll(320, 320); // the view rectangle away from the cells read
    CANVAS window(800, 600);
    battle->DrawMinimap(window.DC());
    const COLORREF black = kBattleColors[battlecolor::Black];
    const struct {
        int mx, my;
        COLORREF want;
    } px[] = {{0, 0, black},   {1, 1, black},  {2, 0, kGrey},  {78, 58, black}, {79, 59, black},
              {77, 59, kGrey}, {10, 0, black}, {12, 1, black}, {14, 0, kGrey}};
    for (const auto& p : px)
        EXPECT_EQ(Dot(window, p.mx, p.my), p.want) << p.mx << "," << p.my;
}

} // namespace
