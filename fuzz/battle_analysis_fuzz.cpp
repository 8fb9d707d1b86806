// Random battle maps and unit placements (positions may lie off the map, tile
// ids past the table, counts and values anywhere in their words) through
// every flood, pass, set-up, list and path search of the battle analysis.
// Every path must start at its start, stay on walkable cells and step to one
// of the eight (or four) neighbours each time.
#include "battle/grid/map_cells.h"
#include "battle/grid/moves.h"
#include "battle/grid/node_list.h"
#include "battle/grid/path_finder.h"
#include "data/enemy.h"
#include "data/hero.h"
#include "data/item_table.h"
#include "data/party.h"
#include "data/quest.h"
#include "data/tile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The World owns everything the grids work on. RunEverything hands out plain pointers into it, so
// it has to outlive every MOVES made there. The item table has all kItemCount entries although
// Fill writes only the first eight, so an arbitrary item number can still be looked up at full
// table size.
struct World {
    std::array<TILE, 8> tiles{};
    std::array<std::uint16_t, kMapCells> cells{};
    PARTY party;
    QUEST quest;
    std::array<ENEMY, kEnemyCapacity> enemies{};
    std::array<TBOX, kBoxCapacity> boxes{};
    std::vector<ITEM> items = std::vector<ITEM>(kItemCount);
};

// Cells 0 to 39 serve both x and y, while start rows in RunEverything stop at 29, so even the
// first form can give a y past those rows. Once the input has run out, ConsumeBool gives false and
// the second form gives the type's minimum, -32768.
std::int16_t Position(FuzzedDataProvider& in) {
    // Mostly on the map, sometimes anywhere a 16-bit word can point.
    return in.ConsumeBool() ? std::int16_t(in.ConsumeIntegralInRange(0, 39) * kCellPixels +
                                           in.ConsumeIntegralInRange(0, 31))
                            : in.ConsumeIntegral<std::int16_t>();
}

// The order of the reads decides which input bytes become which field, so moving or adding one
// changes what a stored input means. Short inputs are fine: a spent provider gives the lowest
// value of each range.
void Fill(World& w, FuzzedDataProvider& in) {
    for (TILE& t : w.tiles)
        t.flags = in.ConsumeIntegral<std::uint8_t>();
    // About 97 of 100 cells name one of the eight tiles; the rest take any 16-bit id, so lookups
    // past tileCount occur without drowning the map in them.
    for (auto& c : w.cells)
        c = in.ConsumeProbability<float>() < 0.97f ? in.ConsumeIntegralInRange<std::uint16_t>(0, 7)
                                                   : in.ConsumeIntegral<std::uint16_t>();
    w.quest.SetEnemies(w.enemies.data());
    w.quest.SetBoxes(w.boxes.data());
    // The count may be far above the members that exist, so code that walks the party cannot rely
    // on it alone as a bound.
    w.party.SetCount(in.ConsumeIntegral<std::uint16_t>());
    for (HERO& h : w.party.member) {
        h.creature.x = Position(in);
        h.creature.y = Position(in);
        h.alive = in.ConsumeBool();
        h.creature.stat[STAT_MOVEMENT] = in.ConsumeIntegralInRange<std::int16_t>(-2, 60);
        h.creature.ability[ABILITY_RANGE] = in.ConsumeIntegral<std::int16_t>();
    }
    // The count goes up to 120 but only twelve records get random values; the enemies after them
    // keep their initial state, and passes that go by the count meet both sorts.
    w.quest.SetEnemyCount(in.ConsumeIntegralInRange<std::uint16_t>(0, 120));
    for (int i = 0; i < 12; ++i) {
        ENEMY& e = w.enemies[i];
        e.creature.x = Position(in);
        e.creature.y = Position(in);
        e.guardX = Position(in);
        e.guardY = Position(in);
        e.alive = in.ConsumeBool();
        e.behavior = in.ConsumeIntegralInRange<std::int16_t>(-1, 3);
        e.creature.stat[STAT_MOVEMENT] = in.ConsumeIntegralInRange<std::int16_t>(-2, 60);
        e.creature.ability[ABILITY_RANGE] = in.ConsumeIntegral<std::int16_t>();
        e.spell = in.ConsumeIntegral<std::int16_t>();
    }
    // As with the enemies, up to 60 boxes are announced and six are filled.
    w.quest.SetBoxCount(in.ConsumeIntegralInRange<std::uint16_t>(0, 60));
    for (int i = 0; i < 6; ++i) {
        w.boxes[i].x = Position(in);
        w.boxes[i].y = Position(in);
        w.boxes[i].unopened = in.ConsumeBool();
    }
    GOAL& goal = *w.quest.GetGoal();
    goal.x = Position(in);
    goal.y = Position(in);
    goal.kind = in.ConsumeIntegralInRange<std::int16_t>(0, 10);
    for (int id = 0; id < 8; ++id) {
        ITEM& item = w.items[id];
        item.kind = in.ConsumeIntegralInRange<std::int16_t>(0, 12);
        item.stat[13] = in.ConsumeIntegral<std::int16_t>();
        item.area = in.ConsumeIntegral<std::int16_t>();
    }
}

// Aborts unless the list is a connected walk from the start cell. The finder must therefore list
// the start even when the goal cannot be reached, since an empty list aborts too.
void CheckPath(const NODELIST& path, int sx, int sy, MOVES& walkable, bool eight) {
    const NODE* first = path.First();
    if (!first || first->x != sx * kCellPixels || first->y != sy * kCellPixels) std::abort();
    int count = 0;
    for (const NODE* n = first; n; n = n->next) {
        ++count;
        // The start is drawn at random and may lie on a blocked cell, so only the cells after it
        // must hold 15.
        if (n == first) continue;
        const int x = n->x / kCellPixels, y = n->y / kCellPixels;
        if (walkable.GetA(x, y) != 15) std::abort();
    }
    for (const NODE* n = first; n->next; n = n->next) {
        const int dx = std::abs(n->next->x - n->x) / kCellPixels;
        const int dy = std::abs(n->next->y - n->y) / kCellPixels;
        // A repeated cell gives dx + dy == 0 and fails. A step from cell (3,4) to (4,5) gives 1 +
        // 1 = 2, which passes with eight neighbours and fails with four.
        if (dx > 1 || dy > 1 || dx + dy == 0 || (!eight && dx + dy != 1)) std::abort();
    }
    // The stored count must agree with the links actually walked.
    if (count != path.GetCount()) std::abort();
}

// Runs the hero's passes on one grid and the enemy's on another, then searches paths on fresh
// grids. The first two are reused from pass to pass on purpose, so each pass must cope with the
// marks the last one left.
void RunEverything(World& w, FuzzedDataProvider& in) {
    GRIDCONTEXT context;
    context.tiles = w.tiles.data();
    context.tileCount = int(w.tiles.size());
    context.selectedSpell = in.ConsumeIntegralInRange<std::int16_t>(-1, 9);
    HERO* hero = &w.party.member[in.ConsumeIntegralInRange(0, kPartySize - 1)];
    ENEMY* enemy = &w.enemies[in.ConsumeIntegralInRange(0, 11)];
    const std::uint32_t spot = PackPos(Position(in), Position(in));

    MOVES heroGrid(&w.party, &w.quest, hero, nullptr, w.cells.data(), context);
    heroGrid.SetupMove();
    heroGrid.FloodReachable(hero->creature.GetLocation());
    NODELIST list;
    heroGrid.ListReachable(&list);
    using Setup = void (MOVES::*)();
    // Both counts and the listing run after each setup, with a new list every round so that
    // results do not pile up.
    for (Setup s : {&MOVES::SetupAttack, &MOVES::SetupOpen, &MOVES::SetupResurrect,
                    &MOVES::SetupUseItem, &MOVES::SetupGiveItem, &MOVES::MarkSpellTargets}) {
        (heroGrid.*s)();
        std::uint32_t free = 0;
        heroGrid.CountTargetsInRange();
        heroGrid.CountFreeCellsInRange(&free);
        NODELIST range;
        heroGrid.ListInRange(&range);
    }
    heroGrid.MarkAreaTargets(spot);

    // Set before enemyGrid and the path grids are built, since they take the context in their
    // constructors.
    context.actingEnemy = enemy;
    MOVES enemyGrid(&w.party, &w.quest, nullptr, enemy, w.cells.data(), context);
    enemyGrid.ComputeRangeForAI();
    enemyGrid.FloodReachable(enemy->creature.GetLocation());
    NODELIST candidates;
    // One list collects the cells for all heroes, tagged 1 for physical and 2 for magic attacks,
    // with any 32-bit value as the score, negatives included. Merging comes after, when the same
    // cell may be there several times.
    for (int i = 0; i < kPartySize; ++i) {
        enemyGrid.PhysicalRangeAroundHero(i);
        enemyGrid.ListAttackCells(&candidates, in.ConsumeIntegral<std::int32_t>(), 1);
        enemyGrid.MagicRangeAroundHero(i);
        enemyGrid.ListAttackCells(&candidates, in.ConsumeIntegral<std::int32_t>(), 2);
    }
    enemyGrid.MergeCandidates(&candidates);
    std::uint32_t best = 0;
    std::int16_t type = 0;
    // The loop ends only when TakeBest returns false, so each call has to use up a candidate; one
    // that did not would hang here and show as a timeout.
    while (candidates.TakeBest(&best, &type)) {
    }
    for (Setup s :
         {&MOVES::SetupEnemyAttackRange, &MOVES::SetupEnemySpellRange, &MOVES::ComputeMoveRange}) {
        (enemyGrid.*s)();
        enemyGrid.CountTargetsInRange();
    }
    enemyGrid.AreaAround(spot);
    enemyGrid.PhysicalRangeFrom(spot);
    enemyGrid.MagicRangeFrom(spot);
    enemyGrid.SearchAreaAround(spot, in.ConsumeIntegralInRange(-2, 80));

    PATHFINDER finder;
    for (Setup prepare : {&MOVES::PrepareTerrainMap, &MOVES::PrepareMapNearObstacles,
                          &MOVES::PrepareMapAllObstacles}) {
        // A new grid for each preparation keeps the marks of one search out of the next.
        MOVES pathGrid(&w.party, &w.quest, nullptr, enemy, w.cells.data(), context);
        (pathGrid.*prepare)();
        const int sx = in.ConsumeIntegralInRange(0, 39), sy = in.ConsumeIntegralInRange(0, 29);
        // One goal in twenty may be any int, to strain the coordinate arithmetic. The others reach
        // just one cell past the start range, such as -1 or 40 for x, while the start itself stays
        // inside.
        const bool farGoal = in.ConsumeProbability<float>() < 0.05f;
        const int gx = farGoal ? in.ConsumeIntegral<int>() : in.ConsumeIntegralInRange(-1, 40);
        const int gy = farGoal ? in.ConsumeIntegral<int>() : in.ConsumeIntegralInRange(-1, 30);
        const bool eight = in.ConsumeBool();
        NODELIST path;
        finder.FindPathToList(sx, sy, gx, gy, &path, &pathGrid, eight);
        // Checked before TrimPath, which gets the list by pointer and may change it.
        CheckPath(path, sx, sy, pathGrid, eight);
        std::uint32_t out = 0;
        // The move range and the flood are made anew for each path, as earlier passes have used
        // this grid for other marks. The path seldom starts where the enemy stands, so TrimPath
        // also meets paths unrelated to the flood.
        enemyGrid.ComputeMoveRange();
        enemyGrid.FloodReachable(enemy->creature.GetLocation());
        enemyGrid.TrimPath(&path, &out);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    auto world = std::make_unique<World>();
    Fill(*world, in);
    BindItemTable(world->items.data());
    RunEverything(*world, in);
    // Unbound before the World is freed, so the global table pointer does not dangle into the next
    // run.
    BindItemTable(nullptr);
    return 0;
}
