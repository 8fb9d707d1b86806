// A whole duel of an aggressive enemy against one hero, turn after turn: the
// enemy plans, walks where its plan says (the walk itself is the enemy turn's
// business; here it stands there at once) and strikes, and the blow is
// applied as the scene would. The same seed gives the same duel.
#include "battle/turn/action_resolution.h"
#include "battle/enemies/enemy_ai.h"

#include "battle_map.h"
#include "plan_ground.h"
#include "data/random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One line per turn: where the enemy ended and what its blow did.
std::vector<std::string> Duel(w32::DWORD seed) {
    SpellTable items;
    BattleMap map({"E...........H"});
    ENEMY& enemy = map.Enemy(0);
    enemy.creature.stat[STAT_AP] = 6;
    enemy.creature.stat[STAT_MOVEMENT] = 4;
    enemy.creature.stat[STAT_HITPERCENT] = 70;
    enemy.creature.SetRange(1);
    enemy.behavior = kBehaviorAggressive;
    enemy.spell = kNoSpell;
    HERO& hero = map.Hero(0);
    hero.hitPoints = 30;
    hero.alive = 1;
    hero.creature.SetDP(1);

    const PLANGROUND ground = FixtureGround(map, enemy);
    RANDOM random;
    random.Seed(seed);
    std::vector<std::string> turns;
    for (int turn = 0; turn < 30 && hero.IsAlive(); ++turn) {
        ENEMYAI plan(&enemy, &map.party, ground);
        plan.Plan();
        std::uint32_t to;
        plan.GetStart(&to);
        if (plan.GetAttackType() == kAttackNone) plan.GetEnd(&to);
        enemy.creature.SetLocation(to);
        std::string line = "at " + std::to_string(PosX(to) / kCellPixels);
        if (plan.GetAttackType() == kAttackPhysical) {
            COMBAT c;
            c.kind = ACTION_ENEMY_ATTACK;
            ResolveActionIn(c, {&map.party, &map.quest}, 0, 0, plan.GetTargetHero(), 0, random);
            line += c.kind == ACTION_ENEMY_MISS ? " misses" : " hits " + std::to_string(c.amount);
            hero.SubHP(std::int16_t(c.amount));
        }
        turns.push_back(line);
    }
    return turns;
}

TEST(EnemyDuel, TheEnemyClosesInAndStrikesUntilTheHeroFalls) {
    const std::vector<std::string> turns = Duel(1);
    ASSERT_GE(turns.size(), 4u);
    EXPECT_EQ(turns[0], "at 4"); // four cells a turn towards the cell beside the hero
    EXPECT_EQ(turns[1], "at 8");
    int damage = 0;
    for (std::size_t t = 2; t < turns.size(); ++t) {
        const std::string& line = turns[t];
        ASSERT_EQ(line.rfind("at 11 ", 0), 0u) << line; // from beside the hero
        if (line.find(" hits ") != std::string::npos) {
            const int amount = std::stoi(line.substr(line.rfind(' ') + 1));
            EXPECT_GE(amount, 6 - 1);
            EXPECT_LE(amount, 12 - 1);
            damage += amount;
        }
    }
    EXPECT_GE(damage, 30); // the hero fell at the last blow
    EXPECT_EQ(Duel(1), turns);
    EXPECT_NE(Duel(2), turns);
}

} // namespace
