// Plans on random maps with random records, damaged ones among them: the plan
// always ends, and what it hands the enemy turn is a place the enemy may be.
#include "battle/enemy_ai.h"

#include "battle_map.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Rows = std::vector<std::string>;

Rows RandomPicture(std::mt19937& rng) {
    const char ground[] = {'.', '.', '.', '.', '#', '~', '2', '3'};
    Rows rows(kMapRows, std::string(kMapCols, '.'));
    for (auto& row : rows)
        for (auto& c : row)
            c = ground[rng() % sizeof ground];
    auto place = [&](char what) { rows[rng() % kMapRows][rng() % kMapCols] = what; };
    place('E');
    for (int i = 0; i < 6; ++i)
        place(rng() % 5 ? 'H' : 'h');
    for (int i = 0; i < 4; ++i)
        place(rng() % 2 ? 'E' : 'B');
    return rows;
}

std::int16_t Any(std::mt19937& rng, int lo, int hi) {
    return std::int16_t(lo + int(rng() % unsigned(hi - lo + 1)));
}

bool Reachable(BattleMap& map, ENEMY& enemy, std::uint32_t pos) {
    auto grid = map.EnemyGrid(0);
    grid->ComputeRangeForAI();
    grid->FloodReachable(enemy.creature.GetLocation());
    return grid->GetA(PosX(pos) / kCellPixels, PosY(pos) / kCellPixels) == 15;
}

TEST(EnemyPlanOnRandomMaps, EndsWithAPlaceTheEnemyMayBe) {
    std::mt19937 rng(2024);
    for (int trial = 0; trial < 150; ++trial) {
        SpellTable items;
        for (std::uint16_t id = 5; id < kItemCount; ++id) {
            items.Set(id, Any(rng, 0, 17), Any(rng, -2, 30), Any(rng, -1, 6));
            items.items[id].stat[STAT_HP] = Any(rng, -50, 400);
            items.items[id].stat[STAT_MP] = Any(rng, -5, 60);
        }
        const Rows picture = RandomPicture(rng);
        BattleMap map(picture, Any(rng, 0, 2));
        ENEMY& e = map.Enemy(0);
        e.creature.stat[STAT_AP] = trial % 10 == 0 ? INT16_MAX : Any(rng, -5, 60);
        e.creature.stat[STAT_MOVEMENT] = Any(rng, -1, 12);
        e.creature.SetRange(Any(rng, -1, 25));
        e.behavior = Any(rng, 0, 2);
        e.spell = trial % 7 == 0 ? std::int16_t(-3) : Any(rng, 0, 170);
        e.magicPoints = Any(rng, 0, 80);
        if (e.behavior == kBehaviorDefensive)
            e.SetGuardLocation(
                PackPos(Any(rng, 0, 39) * kCellPixels, Any(rng, 0, 29) * kCellPixels));
        for (int i = 0; i < map.heroCount; ++i) {
            HERO& h = map.Hero(i);
            h.hitPoints = trial % 9 == 0 ? std::int16_t(INT16_MAX) : Any(rng, -3, 120);
            h.creature.SetDP(trial % 11 == 0 ? std::int16_t(INT16_MAX) : Any(rng, -10, 40));
            h.creature.SetResist(Any(rng, -20, 130));
        }
        if (trial % 13 == 0) map.Hero(0).creature.x = -4000; // a damaged position

        PLANGROUND ground;
        ground.quest = &map.quest;
        ground.tiles = map.cells;
        ground.context.tiles = FixtureTiles();
        ground.context.tileCount = 5;
        ground.context.actingEnemy = &e;
        ENEMYAI ai(&e, &map.party, ground);
        ai.Plan();

        SCOPED_TRACE("trial " + std::to_string(trial));
        const std::int16_t type = ai.GetAttackType();
        EXPECT_TRUE(type >= 0 && type <= 2);
        std::uint32_t d, a;
        ai.GetStart(&d);
        const bool stays = d == e.creature.GetLocation() || d == e.GetGuardLocation();
        EXPECT_TRUE(stays || Reachable(map, e, d));
        for (int i = 0; i < ENEMYAI::kSlots; ++i) {
            EXPECT_GE(ai.GetPhysScore(i), -1);
            EXPECT_LE(ai.GetPhysScore(i), 2);
            EXPECT_GE(ai.GetMagicScore(i), -1);
            EXPECT_LE(ai.GetMagicScore(i), 2);
        }
        if (e.behavior == kBehaviorAggressive && type == kAttackNone) {
            // Towards a hero, no farther than it walks this turn (unless it
            // cannot walk at all).
            ai.GetEnd(&a);
            auto walk = map.EnemyGrid(0);
            walk->ComputeMoveRange();
            const bool canWalk = walk->FloodReachable(e.creature.GetLocation()) > 0;
            EXPECT_TRUE(a == e.creature.GetLocation() || !canWalk ||
                        walk->GetA(PosX(a) / kCellPixels, PosY(a) / kCellPixels) == 15);
        }
    }
}

} // namespace
