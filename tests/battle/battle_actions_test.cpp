// The resolution and the plan as the game calls them: on the battle object,
// the game's combat block and random source.
#include "battle_map.h"

#include "battle/turn/action_resolution.h"
#include "battle/enemies/enemy_ai.h"
#include "battle/screen/battle.h"
#include "data/random.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The game's battle object holding a battle drawn as text. Its map is not
// composed (that needs the window's sheets), so it has no tiles: every cell
// reads as wall.
class GameBattleTest : public ::testing::Test {
  protected:
    void Load(const std::vector<std::string>& picture) {
        map = std::make_unique<BattleMap>(picture);
        Battle.SetParty(map->party);
        Battle.GetQuest()->Image() = map->quest.Image();
        Battle.SetQuestEnemies(map->enemies);
    }
    void TearDown() override {
        Battle.FreeEnemyPlan();
        Battle.SetQuestEnemies(nullptr);
        Battle.GetQuest()->Image() = QUESTIMAGE{};
        Battle.SetParty(PARTY{});
    }

    SpellTable items;
    std::unique_ptr<BattleMap> map;
};

TEST_F(GameBattleTest, ResolveActionFillsTheGameCombatBlockFromTheBattle) {
    Load({"H..E"});
    HERO& hero = *Battle.GetHero(0);
    hero.creature.stat[STAT_AP] = 10;
    hero.creature.stat[STAT_HITPERCENT] = 41;
    ENEMY& enemy = *Battle.GetQuest()->GetEnemy(0);
    enemy.creature.SetDP(3);
    Random.Seed(1); // first draws 41, then 18467
    Combat.kind = ACTION_HERO_ATTACK;
    Combat.item = 0;
    ResolveAction(0, 0, 0, 0);
    EXPECT_EQ(Combat.actor, &hero);
    EXPECT_EQ(Combat.enemy, &enemy);
    EXPECT_EQ(Combat.kind, ACTION_HERO_ATTACK);
    EXPECT_EQ(Combat.amount, 10 + 18467 % 11 - 3);
    EXPECT_EQ(Random.DrawCount(), 2);
}

TEST_F(GameBattleTest, TheBattleOwnsEachNewPlan) {
    Load({"E...H"});
    ENEMY* enemy = Battle.GetQuest()->GetEnemy(0);
    enemy->creature.stat[STAT_AP] = 5;
    enemy->creature.stat[STAT_MOVEMENT] = 5;
    enemy->creature.SetRange(1);
    enemy->spell = kNoSpell;
    Battle.GetHero(0)->hitPoints = 25;
    ENEMYAI* first = MakeEnemyPlan(enemy);
    EXPECT_EQ(Battle.GetEnemyPlan(), first);
    ENEMYAI* plan = MakeEnemyPlan(enemy); // the first is deleted
    EXPECT_EQ(Battle.GetEnemyPlan(), plan);
    // Estimated on the battle's party; with no map to walk on it stays.
    EXPECT_EQ(plan->GetPhysScore(0), kScoreNoKill);
    EXPECT_EQ(plan->GetPhysDamage(0), 7);
    std::uint32_t d;
    plan->GetStart(&d);
    EXPECT_EQ(d, enemy->creature.GetLocation());
    EXPECT_EQ(plan->GetAttackType(), kAttackNone);
}

} // namespace
