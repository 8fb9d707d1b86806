// The battle screen's rules as tables: what a tick does, the edge-scroll
// code of a point, where clicks go, what the end of a battle shows and does,
// and the training arena with its opponent.
#include "battle/screen/battle.h"
#include "battle/screen/screen_input.h"
#include "battle/screen/screen_rules.h"
#include "data/game_flags.h"
#include "data/goal.h"
#include "data/quest.h"
#include "data/quest_file.h"
#include "data/random.h"
#include "shell/command_ids.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace w32;

// --- The tick ------------------------------------------------------------------

TEST(BattleTick, ChecksTheResultTheCounterTheHoldThePauseAndTheSideInThatOrder) {
    // The counter and pause given here are the values after the call. A pending result returns
    // before counting, so 5 stays 5; the other cases count one up first. A hold leaves pause at 1,
    // while a pause of 1 becomes 2, which costs one tick and then lets ticks through. The enemies'
    // wait looks at the raised counter: 1 becomes 2 and waits, 2 becomes 3 and steps.
    struct CASE {
        const char* what;
        TICKWORDS in;
        TICKSTEP step;
        std::int32_t counter;
        int pause;
    };
    // result, hold, pause, side, walking, wait, counter
    const CASE cases[] = {
        {"a result pending", {1, 1, 1, 0, 1, 0, 5}, TICKSTEP::Nothing, 5, 1},
        {"held: counted only", {0, 1, 1, 1, 0, 0, 5}, TICKSTEP::Held, 6, 1},
        {"pause 1: one tick skipped", {0, 0, 1, 0, 1, 0, 0}, TICKSTEP::Paused, 1, 2},
        {"pause 2: no longer skips", {0, 0, 2, 0, 1, 0, 0}, TICKSTEP::WalkHero, 1, 2},
        {"heroes walking", {0, 0, 0, 0, 1, 0, 0}, TICKSTEP::WalkHero, 1, 0},
        {"heroes, no walk: the edge scroll", {0, 0, 0, 0, 0, 0, 0}, TICKSTEP::Scroll, 1, 0},
        {"enemies waiting, 2 ticks counted", {0, 0, 0, 1, 0, 1, 1}, TICKSTEP::EnemyWaits, 2, 0},
        {"enemies waiting, 3 ticks counted", {0, 0, 0, 1, 0, 1, 2}, TICKSTEP::EnemyStep, 3, 0},
        {"enemies, no wait", {0, 0, 0, 1, 0, 0, 0}, TICKSTEP::EnemyStep, 1, 0},
        {"enemies: a pause is skipped first", {0, 0, 1, 1, 0, 0, 0}, TICKSTEP::Paused, 1, 2},
    };
    for (const CASE& c : cases) {
        // DecideTick writes the new counter and pause into its argument, so it gets a copy and the
        // table stays constant.
        TICKWORDS w = c.in;
        EXPECT_EQ(DecideTick(w), c.step) << c.what;
        EXPECT_EQ(w.counter, c.counter) << c.what;
        EXPECT_EQ(w.pause, c.pause) << c.what;
    }
}

// --- The mouse -----------------------------------------------------------------

TEST(BattleMouse, APointGivesItsEdgeScrollCode) {
    // A code is the sum of a sideways part, 1 for right or 2 for left, and an upright part, 30 for
    // down or 40 for up. The top right corner gives 40 + 1 = 41. The points at 16 and 784 give 0,
    // so they are already inside the border.
    const struct {
        int x, y;
        int code;
    } cases[] = {
        {790, 300, 1},  {5, 590, 32}, {400, 10, 40}, {790, 5, 41}, {10, 300, 2},  {400, 590, 30},
        {790, 590, 31}, {5, 5, 42},   {784, 584, 0}, {16, 16, 0},  {400, 300, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EdgeScrollCode(c.x, c.y), c.code) << c.x << "," << c.y;
}

// One call moves the map by 32 on each axis the code names. Codes outside the eight do nothing,
// even when their digits look usable: 33 does not scroll down.
TEST(BattleMouse, AnEdgeScrollCodeScrollsEachWayItNames) {
    const struct {
        int code;
        int dx, dy;
    } cases[] = {{1, 32, 0},    {2, -32, 0},  {30, 0, 32},   {31, 32, 32},
                 {32, -32, 32}, {40, 0, -32}, {41, 32, -32}, {42, -32, -32},
                 {0, 0, 0},     {3, 0, 0},    {10, 0, 0},    {33, 0, 0}};
    for (const auto& c : cases) {
        // Starting at 200 leaves room for a step of 32 in either direction and puts each case back
        // to the same place, so steps don't add up.
        Battle.SetScroll(200, 200);
        ScrollByCode(Battle, c.code);
        EXPECT_EQ(Battle.GetScrollX(), 200 + c.dx) << c.code;
        EXPECT_EQ(Battle.GetScrollY(), 200 + c.dy) << c.code;
    }
    // Battle outlives this test, so its scroll goes back to the origin for whatever runs next.
    Battle.SetScroll(0, 0);
}

TEST(BattleMouse, ALeftClickGoesToTheMinimapAHeroOrTheWaitingSecondStep) {
    using L = LEFTCLICK;
    // The map area takes x from 128 to 784 and y up to 583. The minimap point, x 72, lies outside
    // it and so needs its own check, which also wins over a waiting command. The enemies' side
    // blocks both. On the map, mode 0 chooses a hero unless a walk is under way, and modes 9, 11,
    // 12, 14 and 15 lead to their second steps; modes 1 and 8 are ignored.
    const struct {
        const char* what;
        POINT p;
        int side, scroll, mode, walking;
        L route;
    } cases[] = {
        {"a map click, no command", {400, 300}, 0, 0, 0, 0, L::ChooseHero},
        {"x 784 still counts", {784, 300}, 0, 0, 0, 0, L::ChooseHero},
        {"x 785 does not", {785, 300}, 0, 0, 0, 0, L::Ignore},
        {"x 128 counts", {128, 300}, 0, 0, 0, 0, L::ChooseHero},
        {"y 583 counts", {400, 583}, 0, 0, 0, 0, L::ChooseHero},
        {"y 584 does not", {400, 584}, 0, 0, 0, 0, L::Ignore},
        {"y 15 does not", {400, 15}, 0, 0, 0, 0, L::Ignore},
        {"the enemies' side", {400, 300}, 1, 0, 0, 0, L::Ignore},
        {"the minimap on the enemies' side", {72, 60}, 1, 0, 0, 0, L::Ignore},
        {"an edge scroll under way", {400, 300}, 0, 1, 0, 0, L::Ignore},
        {"the minimap", {72, 60}, 0, 0, 0, 0, L::Minimap},
        {"the minimap while Move waits", {72, 60}, 0, 0, 9, 0, L::Minimap},
        {"the minimap's frame", {32, 60}, 0, 0, 0, 0, L::Ignore},
        {"the side panel", {60, 200}, 0, 0, 0, 0, L::Ignore},
        {"during a walk", {400, 300}, 0, 0, 0, 1, L::Ignore},
        {"Move waits", {400, 300}, 0, 0, 9, 0, L::MoveStep},
        {"Open waits", {400, 300}, 0, 0, 11, 0, L::OpenStep},
        {"Items wait", {400, 300}, 0, 0, 12, 0, L::ItemStep},
        {"Attack waits", {400, 300}, 0, 0, 14, 0, L::AttackStep},
        {"Magic waits", {400, 300}, 0, 0, 15, 0, L::MagicStep},
        {"Move chosen, not yet waiting", {400, 300}, 0, 0, 1, 0, L::Ignore},
        {"the wait step of a walk", {400, 300}, 0, 0, 8, 1, L::Ignore},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RouteLeftClick(c.p, c.side, c.scroll, c.mode, c.walking), c.route) << c.what;
}

TEST(BattleMouse, ARightClickAsksTheMapOnTheHeroesSideAndShowsUnitsOnly) {
    // The lower edge differs from a left click's by one: y 584 counts here but is ignored there.
    EXPECT_TRUE(RightClickAsksMap({400, 584}, 0)) << "y 584 still counts";
    EXPECT_TRUE(RightClickAsksMap({784, 16}, 0));
    EXPECT_FALSE(RightClickAsksMap({400, 585}, 0));
    EXPECT_FALSE(RightClickAsksMap({127, 300}, 0));
    EXPECT_FALSE(RightClickAsksMap({400, 300}, 1)) << "the enemies' side";
    // The index matters for a goal: only the goal enemy gets the enemy dialog, 39, while an item
    // to find gets none. A dialog of 0 means there is nothing to show.
    const struct {
        std::uint16_t object;
        int index;
        int dialog;
    } cases[] = {
        {objectcode::Enemy, 7, 39},
        {objectcode::Goal, GOAL_DEFEAT_GOAL_ENEMY, 39},
        {objectcode::Goal, GOAL_FIND_ITEM, 0},
        {objectcode::Box, 0, 0},
        {objectcode::Hero, 3, 38},
        {objectcode::None, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InfoDialogFor(c.object, c.index), c.dialog) << c.object << " " << c.index;
}

// --- The end of a battle -------------------------------------------------------

TEST(BattleEnd, NoticesGoingOnAndWhatFollowsByResultGoalAndCounter) {
    using N = ENDNOTICE;
    // goesOn has three values: 0 ends the battle, 1 carries on with nothing else decided, and 2
    // carries on with the exit kind already set, as when K1 is won without the item.
    struct CASE {
        const char* what;
        BATTLEEND in; // result, K, goal state, open, training, counter, quest, exit kind
        N notice;
        int goesOn, exitKind;
        bool copy, next, services;
    };
    // Where the battle ends, a win gives exit kind 1 and a defeat 2, even over an incoming 1. The
    // party is copied out unless the battle was lost. A next battle needs a win outside training
    // with the counter below 11. Services follow when the exit kind is not 0. For K2 the late
    // notice depends on quest and counter together: counter 9 gives it in quest 0 but not in quest
    // 1.
    const CASE cases[] = {
        {"K0, a box left", {1, 0, 0, 1, 0, 3, 0, 0}, N::None, 1, 0, false, false, false},
        {"K0 at counter 10", {1, 0, 0, 0, 0, 10, 0, 0}, N::Victory, 0, 1, true, true, true},
        {"K0 on the way", {1, 0, 0, 0, 0, 3, 1, 0}, N::VictoryGenie, 0, 1, true, true, true},
        {"K1, the item found", {1, 1, 32, 0, 0, 5, 0, 0}, N::QuestEnd, 0, 1, true, true, true},
        {"K1, the item not found", {1, 1, 0, 1, 0, 5, 0, 0}, N::None, 2, 1, false, false, false},
        {"K2, quest 2 counter 4",
         {1, 2, 0, 0, 0, 4, 2, 0},
         N::QuestEndLate,
         0,
         1,
         true,
         true,
         true},
        {"K2, quest 0 counter 9",
         {1, 2, 0, 0, 0, 9, 0, 0},
         N::QuestEndLate,
         0,
         1,
         true,
         true,
         true},
        {"K2, quest 1 counter 9", {1, 2, 0, 0, 0, 9, 1, 0}, N::QuestEnd, 0, 1, true, true, true},
        {"K2, quest 3 counter 10", {1, 2, 0, 0, 0, 10, 3, 0}, N::QuestEnd, 0, 1, true, true, true},
        {"K3", {1, 3, 0, 0, 0, 2, 0, 0}, N::None, 0, 1, true, true, true},
        {"K8, every box open", {1, 8, 0, 0, 0, 2, 0, 0}, N::TreasureDone, 0, 1, true, true, true},
        {"K9, the item found", {1, 9, 32, 0, 0, 2, 0, 0}, N::QuestEnd, 0, 1, true, true, true},
        {"lost", {2, 0, 0, 3, 0, 4, 0, 1}, N::Defeat, 0, 2, false, false, true},
        {"training won", {1, 0, 0, 0, 1, 4, 0, 0}, N::Training, 0, 1, true, false, true},
        {"training left by Exit", {0, 0, 0, 0, 1, 4, 0, 1}, N::None, 0, 1, true, false, true},
        {"training lost", {2, 0, 0, 0, 1, 4, 0, 0}, N::Defeat, 0, 2, false, false, true},
        {"no result, no exit kind", {0, 0, 0, 0, 0, 4, 0, 0}, N::None, 0, 0, true, false, false},
        {"the epilogue won", {1, 0, 0, 0, 0, 11, 0, 0}, N::VictoryGenie, 0, 1, true, false, true},
    };
    for (const CASE& c : cases) {
        const BATTLEENDPLAN p = DecideBattleEnd(c.in);
        EXPECT_EQ(p.notice, c.notice) << c.what;
        EXPECT_EQ(p.goesOn, c.goesOn) << c.what;
        if (p.goesOn == 1) continue; // nothing else is decided
        EXPECT_EQ(p.exitKind, c.exitKind) << c.what;
        // With goesOn at 2 the exit kind still counts, but the three flags are not compared.
        if (p.goesOn) continue;
        EXPECT_EQ(p.copyPartyOut, c.copy) << c.what;
        EXPECT_EQ(p.nextBattle, c.next) << c.what;
        EXPECT_EQ(p.servicesFollow, c.services) << c.what;
    }
}

// Only 248 and 209 lead back into play; the other answers tried, 0 and -1 among them, end at the
// main menu.
TEST(BattleEnd, TheGeniesAnswerChoosesTheNextScreen) {
    EXPECT_EQ(CommandAfterServices(248), cmd::StartTraining);
    EXPECT_EQ(CommandAfterServices(209), cmd::StartBattle);
    for (int other : {0, 1, 2, 236, -1})
        EXPECT_EQ(CommandAfterServices(other), cmd::MainMenu) << other;
}

// --- The training arena -------------------------------------------------------

TEST(TrainingArena, IsAWalledCheckerboardOnPlainGround) {
    // The array starts uninitialised and the ground count below reads all of it, so
    // BuildTrainingArena has to write each of the 1200 cells.
    std::uint16_t cells[1200];
    BuildTrainingArena(cells);
    // Cells lie row by row, 40 to a row: column 15 of row 10 is cell 415.
    auto at = [&](int c, int r) { return cells[r * 40 + c]; };
    const std::uint16_t row10[] = {885, 882, 885, 882, 885, 882, 885, 882, 885, 882};
    for (int c = 15; c <= 24; ++c)
        EXPECT_EQ(at(c, 10), row10[c - 15]) << c;
    // The next row starts with the other tile, which makes the pattern a checkerboard and not
    // stripes.
    EXPECT_EQ(at(15, 11), 882);
    // The walls form a ring around the 10 by 10 board, at columns 14 and 25 and rows 9 and 20. The
    // two lower corners use the same tile, 883, as the upper wall.
    EXPECT_EQ(at(14, 9), 886);
    EXPECT_EQ(at(25, 9), 884);
    EXPECT_EQ(at(20, 9), 883);
    EXPECT_EQ(at(14, 19), 888);
    EXPECT_EQ(at(25, 10), 887);
    EXPECT_EQ(at(14, 20), 883);
    EXPECT_EQ(at(25, 20), 883);
    int ground = 0;
    for (std::uint16_t t : cells)
        ground += t == 889;
    // Board and ring together are 12 by 12, so 1200 - 144 = 1056 cells must be plain ground.
    EXPECT_EQ(ground, 1200 - 12 * 12);
}

TEST(TrainingArena, TheOpponentLandsOnTheUpperPartOfTheBoardForEverySeed) {
    RANDOM random;
    std::set<int> columns, rows;
    for (std::uint32_t seed = 0; seed < 1000; ++seed) {
        // The seeds are fixed, so a failing draw can be repeated from the seed in the message.
        random.Seed(seed * 7919u + 13u);
        const std::uint32_t at = DrawTrainingOpponentCell(random);
        // The draw is a packed position in pixels; dividing by 32 gives the cell, and the check
        // below wants x on a cell's edge.
        const int c = PosX(at) / 32, r = PosY(at) / 32;
        ASSERT_EQ(PosX(at) % 32, 0);
        ASSERT_TRUE(c >= 15 && c <= 24 && r >= 10 && r <= 16) << seed << ": " << c << "," << r;
        columns.insert(c);
        rows.insert(r);
    }
    // The range check alone would pass if the draw hit the same cell each time. These counts show
    // that all ten columns and all seven rows, 10 to 16, do come up.
    EXPECT_EQ(columns.size(), 10u);
    EXPECT_EQ(rows.size(), 7u);
}

TEST(TrainingArena, TheOpponentIsTheFilesOwnForEveryPointOfTheGame) {
    // train.dta holds 41 opponents: ten a quest and one for a party that has
    // finished the last quest.
    const struct {
        // The index is quest * 10 + counter - 1: quest 1, counter 1 gives 10, and quest 3, counter
        // 11 gives 40, the last of the 41.
        int quest, counter, index;
    } cases[] = {{0, 1, 0}, {0, 10, 9}, {1, 1, 10}, {3, 10, 39}, {3, 11, 40}};
    for (const auto& c : cases)
        EXPECT_EQ(TrainingOpponentIndex(c.quest, c.counter, 41), c.index)
            << c.quest << " " << c.counter;
}

} // namespace
