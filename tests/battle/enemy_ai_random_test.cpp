// Plans on random maps with random records, damaged ones among them: the plan
// always ends, and what it hands the enemy turn is a place the enemy may be.
#include "battle/enemies/enemy_ai.h"

#include "battle/grid/node_list.h"

#include "battle_map.h"
#include "plan_ground.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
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

// A ring of wall `radius` cells around the first enemy, whose inside stays
// as it was drawn.
void WallInTheFirstEnemy(Rows& rows, int radius) {
    for (int y = 0; y < kMapRows; ++y)
        for (int x = 0; x < kMapCols; ++x)
            if (rows[y][x] == 'E') {
                for (int cy = y - radius; cy <= y + radius; ++cy)
                    for (int cx = x - radius; cx <= x + radius; ++cx) {
                        const bool ring = std::abs(cy - y) == radius || std::abs(cx - x) == radius;
                        if (ring && cy >= 0 && cy < kMapRows && cx >= 0 && cx < kMapCols)
                            rows[cy][cx] = '#';
                    }
                return;
            }
}

bool Reachable(BattleMap& map, ENEMY& enemy, std::uint32_t pos) {
    auto grid = map.EnemyGrid(0);
    grid->ComputeRangeForAI();
    grid->FloodReachable(enemy.creature.GetLocation());
    return grid->GetA(PosX(pos) / kCellPixels, PosY(pos) / kCellPixels) == 15;
}

// The plan of enemy e on the map, made with the marked ranges given (or its own).
std::unique_ptr<ENEMYAI> MakePlan(BattleMap& map, ENEMY& e, SIGHTSETS* sights = nullptr) {
    auto ai = std::make_unique<ENEMYAI>(&e, &map.party, FixtureGround(map, e, sights));
    ai->Plan();
    return ai;
}

// Builds trial `trial` of a run of random battles and plans it; `walled`
// shuts the enemy in a ring of wall, so an aggressive one has no way to any
// hero. `check` sees the map, the enemy and the finished plan.
template <class CHECK>
void PlanRandomBattle(std::mt19937& rng, int trial, bool walled, CHECK check) {
    SpellTable items;
    for (std::uint16_t id = 5; id < kItemCount; ++id) {
        // One draw a statement: the order of a call's arguments is the
        // compiler's, and the battles must be the same with every compiler.
        const std::int16_t kind = Any(rng, 0, 17);
        const std::int16_t range = Any(rng, -2, 30);
        const std::int16_t area = Any(rng, -1, 6);
        items.Set(id, kind, range, area);
        items.items[id].stat[ITEMSTAT_HPEFFECT] = Any(rng, -50, 400);
        items.items[id].stat[ITEMSTAT_MPCOST] = Any(rng, -5, 60);
    }
    Rows picture = RandomPicture(rng);
    if (walled) WallInTheFirstEnemy(picture, Any(rng, 1, 4));
    BattleMap map(picture, Any(rng, 0, 2));
    ENEMY& e = map.Enemy(0);
    e.creature.stat[STAT_AP] = trial % 10 == 0 ? INT16_MAX : Any(rng, -5, 60);
    e.creature.stat[STAT_MOVEMENT] = Any(rng, -1, 12);
    e.creature.SetRange(Any(rng, -1, 25));
    e.behavior = walled ? kBehaviorAggressive : Any(rng, 0, 2);
    e.spell = trial % 7 == 0 ? std::int16_t(-3) : Any(rng, 0, 170);
    e.magicPoints = Any(rng, 0, 80);
    if (e.behavior == kBehaviorDefensive) {
        const int x = Any(rng, 0, 39);
        const int y = Any(rng, 0, 29);
        e.SetGuardLocation(PackPos(x * kCellPixels, y * kCellPixels));
    }
    for (int i = 0; i < map.heroCount; ++i) {
        HERO& h = map.Hero(i);
        h.hitPoints = trial % 9 == 0 ? std::int16_t(INT16_MAX) : Any(rng, -3, 120);
        h.creature.SetDP(trial % 11 == 0 ? std::int16_t(INT16_MAX) : Any(rng, -10, 40));
        h.creature.SetResist(Any(rng, -20, 130));
    }
    if (trial % 13 == 0) map.Hero(0).creature.x = -4000; // a damaged position

    check(map, e, *MakePlan(map, e));
}

TEST(EnemyPlanOnRandomMaps, EndsWithAPlaceTheEnemyMayBe) {
    std::mt19937 rng(2024);
    for (int trial = 0; trial < 150; ++trial)
        PlanRandomBattle(rng, trial, false, [&](BattleMap& map, ENEMY& e, ENEMYAI& ai) {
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
        });
}

} // namespace

namespace {

// Everything a plan hands the enemy turn, folded into one number.
std::uint64_t Fingerprint(const ENEMYAI& ai) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](std::int64_t v) { h = (h ^ std::uint64_t(v)) * 1099511628211ull; };
    std::uint32_t d, a;
    ai.GetStart(&d);
    ai.GetEnd(&a);
    mix(d);
    mix(a);
    mix(ai.GetAttackType());
    mix(ai.GetTargetHero());
    for (int i = 0; i < ENEMYAI::kSlots; ++i)
        for (std::int16_t v :
             {ai.GetPhysScore(i), ai.GetPhysDamage(i), ai.GetMagicScore(i), ai.GetMagicDamage(i),
              ai.GetHeroAttackType(i), ai.GetAttackLocations(i), ai.GetPathLength(i)})
            mix(v);
    for (const NODELIST* list : {ai.GetPath(), ai.GetCandidates()}) {
        mix(list ? 1 : 0);
        if (list)
            for (const NODE& n : *list) {
                mix(n.x);
                mix(n.y);
                mix(n.value);
            }
    }
    return h;
}

// The plans of random battles, open ones and ones where the enemy is walled
// in, stay exactly the plans they were when this fingerprint was taken: a
// faster planning must choose the same moves, targets and paths.
TEST(EnemyPlanOnRandomMaps, ChoosesWhatItAlwaysChose) {
    std::mt19937 rng(77);
    std::uint64_t all = 0;
    for (int trial = 0; trial < 600; ++trial)
        PlanRandomBattle(rng, trial, trial % 3 == 0, [&](BattleMap&, ENEMY&, ENEMYAI& ai) {
            all = all * 31 + Fingerprint(ai);
        });
    EXPECT_EQ(all, 14581659155366802760u);
}

} // namespace

namespace {

// One set of marked ranges shared, as the plans of an enemy turn share it,
// over battles of other terrain, by every enemy of a battle, and again after
// heroes moved, a hero died and the terrain changed: each plan is the plan
// the enemy makes alone.
TEST(EnemyPlanOnRandomMaps, SharedRangesChangeNoPlan) {
    std::mt19937 rng(31);
    SIGHTSETS shared;
    for (int trial = 0; trial < 200; ++trial)
        PlanRandomBattle(rng, trial, trial % 3 == 0, [&](BattleMap& map, ENEMY& e, ENEMYAI&) {
            SCOPED_TRACE("trial " + std::to_string(trial));
            auto same = [&](ENEMY& who, const char* after) {
                SCOPED_TRACE(after);
                EXPECT_EQ(Fingerprint(*MakePlan(map, who, &shared)),
                          Fingerprint(*MakePlan(map, who)));
            };
            for (int i = 0; i < map.quest.GetEnemyCount(); ++i)
                if (map.Enemy(i).IsAlive()) same(map.Enemy(i), "each enemy in turn");
            for (int i = 0; i < map.heroCount; ++i)
                map.Hero(i).creature.x = std::int16_t(map.Hero(i).creature.x + kCellPixels);
            same(e, "the heroes moved");
            if (map.heroCount > 1) map.Hero(1).SetAlive(0);
            same(e, "a hero died");
            const int x = PixelToCell(map.Hero(0).creature.x) - 1;
            const int y = PixelToCell(map.Hero(0).creature.y);
            if (CellOnMap(x, y))
                map.cells[CellIndex(x, y)] = map.cells[CellIndex(x, y)] ? kWall : kOpen;
            for (int c = 0; c < kMapCells; c += 7)
                if (map.cells[c] == kOpen) map.cells[c] = kWater;
            same(e, "the terrain changed");
        });
}

} // namespace
