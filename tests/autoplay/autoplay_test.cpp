// The automatic player: its tactic on battles it sees, its report, and its
// heroes' sides on a real quest battle.
#include "quest_battle_fixture.h"

#include "battle/screen/battle.h"
#include "data/game_flags.h"

#include "data/quest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace autoplay {
namespace {

SEENFIGURE Figure(int x, int y, int hp = 20, int maxHp = 30) {
    SEENFIGURE f;
    f.cell = {x, y};
    f.alive = true;
    f.hp = hp;
    f.maxHp = maxHp;
    return f;
}

struct AIMCASE {
    const char* what;
    SEENBATTLE seen;
    AIM aim;
    CELL cell;
};

TEST(Tactic, DrinksStrikesTheWeakestOpensAndClosesIn) {
    auto with = [](std::vector<SEENFIGURE> heroes, std::vector<SEENFIGURE> enemies,
                   std::vector<SEENBOX> boxes = {}, int goalKind = 0, CELL goal = {30, 20}) {
        SEENBATTLE s;
        s.heroes = std::move(heroes);
        s.enemies = std::move(enemies);
        s.boxes = std::move(boxes);
        s.goalKind = goalKind;
        s.goal = goal;
        return s;
    };
    SEENFIGURE low = Figure(5, 5, 9, 30);
    low.potions = 1;
    SEENFIGURE archer = Figure(5, 5);
    archer.range = 4;
    SEENFIGURE dead = Figure(6, 5, 1);
    dead.alive = false;
    const AIMCASE cases[] = {
        {"below a third with a potion", with({low}, {Figure(6, 5)}), AIM::Drink, {5, 5}},
        {"below a third without one strikes",
         with({Figure(5, 5, 9, 30)}, {Figure(6, 5)}),
         AIM::Strike,
         {6, 5}},
        {"the weakest of two in reach",
         with({Figure(5, 5)}, {Figure(6, 5, 12), Figure(4, 4, 7)}),
         AIM::Strike,
         {4, 4}},
        {"out of reach is not struck",
         with({Figure(5, 5)}, {Figure(7, 5, 1), Figure(6, 6, 9)}),
         AIM::Strike,
         {6, 6}},
        {"a long reach", with({archer}, {Figure(9, 5)}), AIM::Strike, {9, 5}},
        {"the dead are not struck",
         with({Figure(5, 5)}, {dead, Figure(12, 5)}),
         AIM::Approach,
         {12, 5}},
        {"a shut box beside",
         with({Figure(5, 5)}, {Figure(20, 5)}, {{{5, 6}, true}}),
         AIM::Open,
         {5, 6}},
        {"an opened box is left",
         with({Figure(5, 5)}, {Figure(20, 5)}, {{{5, 6}, false}}),
         AIM::Approach,
         {20, 5}},
        {"the goal box beside",
         with({Figure(5, 5)}, {Figure(20, 5)}, {}, 1, {4, 4}),
         AIM::Open,
         {4, 4}},
        {"the nearest of enemy, box and goal",
         with({Figure(5, 5)}, {Figure(20, 5)}, {{{9, 9}, true}}, 1, {12, 12}),
         AIM::Approach,
         {9, 9}},
        {"no enemy left: the goal",
         with({Figure(5, 5)}, {dead}, {}, 0, {30, 20}),
         AIM::Approach,
         {30, 20}},
    };
    for (const AIMCASE& c : cases) {
        SCOPED_TRACE(c.what);
        const PLAN plan = ChooseAim(c.seen, 0);
        EXPECT_EQ(int(plan.aim), int(c.aim));
        EXPECT_EQ(plan.cell, c.cell);
    }
}

TEST(Tactic, AWalkEndsOnTheFreeLitCellNearestItsAim) {
    SEENBATTLE seen;
    seen.heroes = {Figure(5, 5), Figure(7, 5)};
    seen.enemies = {Figure(10, 5)};
    seen.lit = {{5, 5}, {6, 5}, {7, 5}, {6, 6}, {4, 4}};
    EXPECT_EQ(ChooseWalkEnd(seen, {5, 5}, {10, 5}), (CELL{6, 5}))
        << "the other hero's cell is taken";
    EXPECT_EQ(ChooseWalkEnd(seen, {5, 5}, {0, 0}), (CELL{4, 4}));
    seen.lit = {{5, 5}, {4, 5}};
    EXPECT_EQ(ChooseWalkEnd(seen, {5, 5}, {10, 5}), std::nullopt) << "nothing nearer";
}

TEST(Report, OneRowPerBattle) {
    const std::vector<BATTLERECORD> rows = {{"The Emberfell Crown", 1, 1000, true, 4, 0, 850},
                                            {"Training", 3, 1001, false, 20, 6, 0}};
    EXPECT_EQ(ReportTable(rows),
              "| quest | battle | start | result | turns | heroes lost | gold |\n"
              "|---|---|---|---|---|---|---|\n"
              "| The Emberfell Crown | 1 | 1000 | won | 4 | 0 | 850 |\n"
              "| Training | 3 | 1001 | lost | 20 | 6 | 0 |\n");
}

using QuestBattle = QuestBattleTest;

TEST_F(QuestBattle, TheFirstBattleIsWonThroughTheCommandMenu) {
    LoadBattle(0, 1);
    Shot("autoplay_start");
    const BATTLERECORD r = Play(40);
    Shot("autoplay_won");
    std::string notices;
    for (const std::string& n : player->Notices())
        notices += n + "\n";
    EXPECT_TRUE(r.won) << notices;
    EXPECT_GT(r.turns, 1) << "the enemies' side was played and handed back";
    EXPECT_EQ(r.quest, "The Emberfell Crown");
    EXPECT_EQ(r.battle, 1);
    EXPECT_NE(notices.find("It is now your turn."), std::string::npos) << notices;
    std::printf("%s", ReportTable({r}).c_str());
}

// The whole set: every battle of the four quests from several start ticks
// (OM2_AUTOPLAY_STARTS, default 5), each with a fresh preset party, the table
// written where OM2_AUTOPLAY_REPORT names (scripts/autoplay.sh); skipped
// without it. OM2_AUTOPLAY_QUEST (0 to 3) plays one quest only, and
// OM2_AUTOPLAY_BATTLE (1 to 11) one battle of each quest. The screen
// at each battle's end is kept as shots/report_qQ_bB_sS.png.
TEST_F(QuestBattle, EveryBattleOfEveryQuestForTheReport) {
    const char* path = std::getenv("OM2_AUTOPLAY_REPORT");
    if (!path) GTEST_SKIP() << "set OM2_AUTOPLAY_REPORT to a file for the table";
    const char* starts = std::getenv("OM2_AUTOPLAY_STARTS");
    const int startCount = starts ? std::max(1, std::atoi(starts)) : 5;
    const char* only = std::getenv("OM2_AUTOPLAY_QUEST");
    const int first = only ? std::clamp(std::atoi(only), 0, kQuestCount - 1) : 0;
    const int last = only ? first : kQuestCount - 1;
    const char* battle = std::getenv("OM2_AUTOPLAY_BATTLE");
    const int firstBattle = battle ? std::clamp(std::atoi(battle), 1, kBattlesPerQuest + 1) : 1;
    const int lastBattle = battle ? firstBattle : kBattlesPerQuest + 1;
    std::vector<BATTLERECORD> rows;
    for (int q = first; q <= last; ++q)
        for (int b = firstBattle; b <= lastBattle; ++b)
            for (int s = 0; s < startCount; ++s) {
                TearDown();
                SetUp();
                LoadBattle(q, b, 100000 + 7919 * s);
                rows.push_back(Play(60));
                const std::string shot = "report_q" + std::to_string(q + 1) + "_b" +
                                         std::to_string(b) + "_s" + std::to_string(s + 1);
                Shot(shot.c_str());
            }
    std::ofstream(path) << ReportTable(rows);
    std::printf("%s", ReportTable(rows).c_str());
    long gameMs = 0;
    for (const BATTLERECORD& r : rows)
        gameMs += r.gameMs;
    std::printf("%zu battles in %ld minutes of game time\n", rows.size(), gameMs / 60000);
}

TEST_F(QuestBattle, TheFirstTrainingOpponentIsBeatenInTheArena) {
    LoadTraining(0, 1);
    const BATTLERECORD r = Play(40);
    Shot("autoplay_training_won");
    EXPECT_TRUE(r.won);
    EXPECT_EQ(r.quest, "Training");
    EXPECT_EQ(r.battle, 0);
    EXPECT_EQ(r.heroesLost, 0);
}

// The training opponents for the report: each of the 41 as the genie's
// services offer it before a battle (opponent 10 x quest + battle - 1; the
// last one after the last quest's tenth battle), for the quest's fresh
// preset party, from several start ticks (OM2_AUTOPLAY_STARTS, default 5),
// the table written where OM2_AUTOPLAY_TRAINING_REPORT names.
TEST_F(QuestBattle, EveryTrainingOpponentForTheReport) {
    const char* path = std::getenv("OM2_AUTOPLAY_TRAINING_REPORT");
    if (!path) GTEST_SKIP() << "set OM2_AUTOPLAY_TRAINING_REPORT to a file for the table";
    const char* starts = std::getenv("OM2_AUTOPLAY_STARTS");
    const int startCount = starts ? std::max(1, std::atoi(starts)) : 5;
    std::vector<BATTLERECORD> rows;
    for (int opponent = 0; opponent < kTrainingOpponents; ++opponent)
        for (int s = 0; s < startCount; ++s) {
            TearDown();
            SetUp();
            const int quest = std::min(opponent / kBattlesPerQuest, kQuestCount - 1);
            LoadTraining(quest, opponent - kBattlesPerQuest * quest + 1, 100000 + 7919 * s);
            rows.push_back(Play(60));
        }
    std::ofstream(path) << ReportTable(rows);
    std::printf("%s", ReportTable(rows).c_str());
}

} // namespace
} // namespace autoplay
