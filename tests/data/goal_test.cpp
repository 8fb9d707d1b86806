/*
 * Runs the goal rules and the quest record through tables of literal cases. The goal tests count
 * what is left, ask whether the battle is won, and then whether a won battle goes on to a second
 * stage. The quest tests cover the level index, copying one quest's image into another, and the
 * limits on its texts; the buffers belong to the tests and are lent to a quest through its
 * setters.
 */
#include "data/goal.h"
#include "data/quest.h"

#include <gtest/gtest.h>

#include <cstring>

// One row per moment of a battle: the goal and what is left on the map, and
// what the turn engine and the end step decide.
TEST(Goal, DecisionTable) {
    // Kinds 0 and 3 count living enemies and kind 8 counts boxes. Kind 2 counts the living others
    // plus the goal enemy until it falls, so 4 others give 5. Kind 9 has 1 left until state 32
    // marks the goal as found, and then the boxes. Kind 3 is not won even with 0 left.
    const struct {
        const char* moment;
        std::int16_t kind;
        int living, boxes;
        std::int16_t state;
        bool goalEnemyDead;
        int remaining;
        bool won, continues;
    } rows[] = {
        {"kind 0, last enemy falls, 2 boxes left", 0, 0, 2, 0, false, 0, true, true},
        {"kind 8, one box left", 8, 0, 1, 0, false, 1, false, false},
        {"kind 8, second box opened", 8, 0, 0, 0, false, 0, true, false},
        {"kind 0, last enemy falls, no boxes", 0, 0, 0, 0, false, 0, true, false},
        {"kind 0, enemies live", 0, 3, 0, 0, false, 3, false, false},
        {"kind 1, enemies fall first", 1, 0, 0, 0, false, 0, true, true},
        {"kind 9, goal not yet found", 9, 0, 0, 0, false, 1, false, false},
        {"kind 9, goal found", 9, 0, 0, 32, false, 0, true, false},
        {"kind 9, goal found, boxes left", 9, 0, 2, 32, false, 2, false, false},
        {"kind 2, goal enemy falls, others live", 2, 4, 0, 0, true, 0, true, false},
        {"kind 2, goal enemy lives", 2, 4, 0, 0, false, 5, false, false},
        {"kind 2, only the goal enemy lives", 2, 0, 0, 0, false, 1, false, false},
        {"kind 3, all enemies down", 3, 0, 0, 0, false, 0, false, false},
        {"kind 3, enemies live", 3, 2, 0, 0, false, 2, false, false},
    };
    for (const auto& r : rows) {
        int unopened = UnopenedCount(r.kind, r.boxes, r.state);
        EXPECT_EQ(RemainingCount(r.kind, r.living, r.boxes, r.state, r.goalEnemyDead), r.remaining)
            << r.moment;
        bool won = IsWon(r.kind, r.living, r.boxes, r.state, r.goalEnemyDead);
        EXPECT_EQ(won, r.won) << r.moment;
        // Continuing matters after a win. Kind 1 goes on with no boxes on the map because its goal
        // is still unfound.
        EXPECT_EQ(won && EndStepContinues(r.kind, unopened, r.state), r.continues) << r.moment;
    }
}

TEST(Goal, KindsContinueAsEightAndNine) {
    GOAL goal;
    goal.kind = GOAL_DEFEAT_ALL;
    goal.AddKindFlags(kGoalContinues);
    EXPECT_EQ(goal.GetKind(), GOAL_OPEN_BOXES);
    goal.kind = GOAL_FIND_ITEM;
    goal.AddKindFlags(kGoalContinues);
    EXPECT_EQ(goal.GetKind(), GOAL_FIND_ITEM_LAST);
}

TEST(Goal, OnlyTheFindKindsCanBeOpened) {
    const std::pair<std::int16_t, bool> cases[] = {{0, false}, {1, true},  {2, false},
                                                   {3, false}, {8, false}, {9, true}};
    for (auto [kind, opens] : cases)
        EXPECT_EQ(GoalCanBeOpened(kind), opens) << "kind " << kind;
}

TEST(Quest, LevelIndex) {
    const struct {
        std::uint16_t quest, battle, index;
    } cases[] = {{2, 7, 27}, {0, 0, 0}, {3, 9, 39}, {4, 0, 40}};
    for (auto c : cases) {
        QUEST quest;
        quest.SetQuestNumber(c.quest);
        quest.SetBattleNumber(c.battle);
        EXPECT_EQ(quest.ComputeLevelIndex(), c.index);
        // The index is quest * 10 + battle, so 2 and 7 give 27. ComputeLevelIndex runs first
        // because this getter returns what it stored.
        EXPECT_EQ(quest.GetLevelIndex(), c.index);
    }
}

TEST(Quest, ImagesCopyWithoutTheirBuffers) {
    ENEMY enemiesA[kEnemyCapacity], enemiesB[kEnemyCapacity];
    QUEST a, b;
    a.SetEnemies(enemiesA);
    b.SetEnemies(enemiesB);
    a.SetEnemyCount(7);
    a.GetGoal()->kind = GOAL_DEFEAT_GOAL_ENEMY;
    b.Image() = a.Image();
    EXPECT_EQ(b.GetEnemyCount(), 7);
    EXPECT_EQ(b.GetGoal()->GetKind(), GOAL_DEFEAT_GOAL_ENEMY);
    // The image carries the count and the goal but not the buffer pointer; otherwise both quests
    // would end up writing to enemiesA.
    EXPECT_EQ(b.GetEnemies(), enemiesB);
    EXPECT_EQ(b.GetEnemy(3), &enemiesB[3]);
}

TEST(Quest, TextsAreBoundedBySizeAndBuffer) {
    char text[kMaxStoryText];
    std::memset(text, 'T', sizeof text);
    char title[kMaxTitle] = "The Pass";
    QUEST quest;
    quest.SetText(text);
    quest.SetTitle(title);
    // The buffer has no terminator and the claimed size exceeds it, so the view must stop at
    // kMaxStoryText by itself.
    quest.SetTextSize(60000);
    quest.SetTitleSize(5);
    EXPECT_EQ(quest.GetStoryText().size(), kMaxStoryText);
    EXPECT_EQ(quest.GetTitleText(), "The P");
}
