// The battle's map questions on a 40x30 map, each reported per call: the path
// search (ours, and a textbook A* on the same walkable cells as the
// reference), the movement floods and the range marking.
#include "battle/enemy_ai.h"
#include "battle/map_cells.h"
#include "battle/moves.h"
#include "battle/node_list.h"
#include "battle/path_finder.h"
#include "data/enemy.h"
#include "data/hero.h"
#include "data/party.h"
#include "data/quest.h"
#include "data/tile.h"

#include "bench/figures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <queue>
#include <random>
#include <vector>

namespace {

TILE Tile(std::uint8_t flags) {
    TILE t{};
    t.flags = flags;
    return t;
}
const TILE kTiles[] = {Tile(0x00), Tile(0x01)}; // wall, open ground

// A map of tile ids with a party, a quest and one enemy, and a grid on it.
struct Battle {
    std::array<std::uint16_t, kMapCells> cells{};
    PARTY party;
    QUEST quest;
    std::array<ENEMY, kEnemyCapacity> enemies{};
    std::array<TBOX, kBoxCapacity> boxes{};
    std::uint32_t start = 0, goal = 0; // cells

    Battle() {
        quest.SetEnemies(enemies.data());
        quest.SetBoxes(boxes.data());
        party.SetCount(kPartySize);
        cells.fill(1);
    }
    std::unique_ptr<MOVES> Grid(HERO* hero, ENEMY* enemy) {
        GRIDCONTEXT context;
        context.tiles = kTiles;
        context.tileCount = 2;
        context.actingEnemy = enemy;
        return std::make_unique<MOVES>(&party, &quest, hero, enemy, cells.data(), context);
    }
};

void OpenMap(Battle& b) {
    b.start = PackPos(0, 0);
    b.goal = PackPos(39, 29);
}

// A maze of one-cell corridors carved from a fixed seed: the walk from corner
// to corner winds over most of the map.
void Maze(Battle& b) {
    b.cells.fill(0);
    constexpr int kW = 20, kH = 15; // rooms at even cells
    std::mt19937 rng(12345);
    std::vector<bool> seen(kW * kH);
    std::vector<std::pair<int, int>> stack{{0, 0}};
    seen[0] = true;
    b.cells[0] = 1;
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        std::vector<std::pair<int, int>> next;
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < kW && ny < kH && !seen[nx + kW * ny])
                next.push_back({nx, ny});
        }
        if (next.empty()) {
            stack.pop_back();
            continue;
        }
        auto [nx, ny] = next[rng() % next.size()];
        seen[nx + kW * ny] = true;
        b.cells[CellIndex(2 * nx, 2 * ny)] = 1;
        b.cells[CellIndex(x + nx, y + ny)] = 1;
        stack.push_back({nx, ny});
    }
    b.start = PackPos(0, 0);
    b.goal = PackPos(38, 28);
}

// Open ground with a quarter of the cells walls.
void Scattered(Battle& b) {
    std::mt19937 rng(777);
    for (auto& c : b.cells)
        c = rng() % 4 == 0 ? 0 : 1;
    b.cells[0] = b.cells[kMapCells - 1] = 1;
    b.start = PackPos(0, 0);
    b.goal = PackPos(39, 29);
}

using MapMaker = void (*)(Battle&);

// ---- The reference: a textbook A* with a binary heap and the octile
// estimate (diagonal steps cost 1, so it is the larger of the two distances),
// handing its path back as a vector of cells.
int ReferenceAStar(const MOVES& grid, int sx, int sy, int gx, int gy, int* expanded) {
    std::array<int, kMapCells> g;
    g.fill(INT32_MAX);
    std::array<std::int16_t, kMapCells> parent;
    std::array<bool, kMapCells> closed{};
    using Entry = std::pair<int, int>; // f, cell
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    auto estimate = [&](int x, int y) { return std::max(std::abs(x - gx), std::abs(y - gy)); };
    const int start = CellIndex(sx, sy), goal = CellIndex(gx, gy);
    g[start] = 0;
    parent[start] = -1;
    open.push({estimate(sx, sy), start});
    while (!open.empty()) {
        const int cell = open.top().second;
        open.pop();
        if (closed[cell]) continue;
        if (cell == goal) {
            std::vector<int> path;
            for (int c = goal; c != -1; c = parent[c])
                path.push_back(c);
            std::reverse(path.begin(), path.end());
            benchmark::DoNotOptimize(path.data());
            return int(path.size());
        }
        closed[cell] = true;
        ++*expanded;
        const int x = cell % kMapCols, y = cell / kMapCols;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if ((dx == 0 && dy == 0) || !CellOnMap(nx, ny) || grid.GetA(nx, ny) != 15) continue;
                const int n = CellIndex(nx, ny);
                if (g[cell] + 1 < g[n]) {
                    g[n] = g[cell] + 1;
                    parent[n] = std::int16_t(cell);
                    open.push({g[n] + estimate(nx, ny), n});
                }
            }
    }
    return 1;
}

void PathSearch(benchmark::State& state, MapMaker make) {
    Battle b;
    make(b);
    auto grid = b.Grid(nullptr, &b.enemies[0]);
    grid->PrepareTerrainMap();
    PATHFINDER finder;
    int nodes = 0;
    for (auto _ : state) {
        NODELIST path;
        finder.FindPathToList(PosX(b.start), PosY(b.start), PosX(b.goal), PosY(b.goal), &path,
                              grid.get(), 1);
        nodes = path.GetCount();
        benchmark::DoNotOptimize(path.First());
    }
    int examined = 0;
    for (int i = 0; i < kMapCells; ++i)
        examined += grid->GetCAt(i) == 15;
    ReportFigures(state, {{"path_nodes", nodes}, {"cells_examined", examined}});
}

void ReferenceSearch(benchmark::State& state, MapMaker make) {
    Battle b;
    make(b);
    auto grid = b.Grid(nullptr, &b.enemies[0]);
    grid->PrepareTerrainMap();
    int nodes = 0, expanded = 0;
    for (auto _ : state) {
        expanded = 0;
        nodes = ReferenceAStar(*grid, PosX(b.start), PosY(b.start), PosX(b.goal), PosY(b.goal),
                               &expanded);
        benchmark::DoNotOptimize(nodes);
    }
    ReportFigures(state, {{"path_nodes", nodes}, {"cells_expanded", expanded}});
}

void BM_PathSearch_Open(benchmark::State& s) {
    PathSearch(s, OpenMap);
}
void BM_ReferenceAStar_Open(benchmark::State& s) {
    ReferenceSearch(s, OpenMap);
}
void BM_PathSearch_Maze(benchmark::State& s) {
    PathSearch(s, Maze);
}
void BM_ReferenceAStar_Maze(benchmark::State& s) {
    ReferenceSearch(s, Maze);
}
void BM_PathSearch_Scattered(benchmark::State& s) {
    PathSearch(s, Scattered);
}
void BM_ReferenceAStar_Scattered(benchmark::State& s) {
    ReferenceSearch(s, Scattered);
}
BENCHMARK(BM_PathSearch_Open);
BENCHMARK(BM_ReferenceAStar_Open);
BENCHMARK(BM_PathSearch_Maze);
BENCHMARK(BM_ReferenceAStar_Maze);
BENCHMARK(BM_PathSearch_Scattered);
BENCHMARK(BM_ReferenceAStar_Scattered);

// ---- Floods and range marking at their largest: a hero with Movement 100
// in the middle of open ground floods the whole map.
void BM_MoveFlood_Full(benchmark::State& state) {
    Battle b;
    OpenMap(b);
    HERO& hero = b.party.member[0];
    hero.alive = 1;
    hero.creature.x = 20 * kCellPixels;
    hero.creature.y = 15 * kCellPixels;
    hero.creature.stat[STAT_MOVEMENT] = 100;
    auto grid = b.Grid(&hero, nullptr);
    int reached = 0;
    for (auto _ : state) {
        grid->SetupMove();
        reached = grid->FloodReachable(hero.creature.GetLocation());
        benchmark::DoNotOptimize(reached);
    }
    ReportFigures(state, {{"cells", reached}});
}
BENCHMARK(BM_MoveFlood_Full);

void BM_MoveFlood_FullWithNewGridAndList(benchmark::State& state) {
    Battle b;
    OpenMap(b);
    HERO& hero = b.party.member[0];
    hero.alive = 1;
    hero.creature.x = 20 * kCellPixels;
    hero.creature.y = 15 * kCellPixels;
    hero.creature.stat[STAT_MOVEMENT] = 100;
    for (auto _ : state) {
        auto grid = b.Grid(&hero, nullptr);
        grid->SetupMove();
        grid->FloodReachable(hero.creature.GetLocation());
        NODELIST list;
        benchmark::DoNotOptimize(grid->ListReachable(&list));
    }
}
BENCHMARK(BM_MoveFlood_FullWithNewGridAndList);

void MarkRange(benchmark::State& state, int radius) {
    Battle b;
    Scattered(b);
    HERO& hero = b.party.member[0];
    hero.alive = 1;
    hero.creature.x = 20 * kCellPixels;
    hero.creature.y = 15 * kCellPixels;
    hero.creature.ability[ABILITY_RANGE] = std::int16_t(radius);
    auto grid = b.Grid(&hero, nullptr);
    for (auto _ : state) {
        grid->SetupAttack();
        benchmark::DoNotOptimize(grid->CountTargetsInRange());
    }
}
void BM_MarkRange_Radius9(benchmark::State& s) {
    MarkRange(s, 9);
}
void BM_MarkRange_Radius20(benchmark::State& s) {
    MarkRange(s, 20);
}
void BM_MarkRange_Radius68(benchmark::State& s) {
    MarkRange(s, 68);
}
BENCHMARK(BM_MarkRange_Radius9);
BENCHMARK(BM_MarkRange_Radius20);
BENCHMARK(BM_MarkRange_Radius68);

// One aggressive enemy's plan with six heroes and 100 enemies on an open map.
// Walled in, it has no way to any hero: the worst case, where every spot
// around every hero is sought and none can be walked to.
void PlanAggressive(benchmark::State& state, bool walledIn) {
    Battle b;
    std::mt19937 rng(99);
    for (int i = 0; i < kPartySize; ++i) {
        b.party.member[i].SetAlive(1);
        b.party.member[i].hitPoints = 30;
        b.party.member[i].creature.SetLocation(
            PackPos((30 + i) * kCellPixels, (5 + 3 * i) * kCellPixels));
    }
    b.quest.SetEnemyCount(kEnemyCapacity);
    for (int i = 0; i < kEnemyCapacity; ++i) {
        ENEMY& e = b.enemies[i];
        e.SetAlive(1);
        e.behavior = kBehaviorAggressive;
        e.creature.stat[STAT_MOVEMENT] = 6;
        e.creature.SetLocation(
            PackPos(int(rng() % 25) * kCellPixels, int(rng() % 30) * kCellPixels));
    }
    ENEMY& acting = b.enemies[0];
    acting.creature.SetLocation(PackPos(5 * kCellPixels, 15 * kCellPixels));
    if (walledIn)
        for (int y = 13; y <= 17; ++y)
            for (int x = 3; x <= 7; ++x)
                if (y == 13 || y == 17 || x == 3 || x == 7) b.cells[CellIndex(x, y)] = 0;
    PLANGROUND ground;
    ground.quest = &b.quest;
    ground.tiles = b.cells.data();
    ground.context.tiles = kTiles;
    ground.context.tileCount = 2;
    ground.context.actingEnemy = &acting;
    for (auto _ : state) {
        ENEMYAI ai(&acting, &b.party, ground);
        ai.Plan();
        benchmark::DoNotOptimize(ai.GetAttackType());
    }
}
void BM_Plan_AggressiveWalledIn(benchmark::State& s) {
    PlanAggressive(s, true);
}
void BM_Plan_AggressiveInTheOpen(benchmark::State& s) {
    PlanAggressive(s, false);
}
BENCHMARK(BM_Plan_AggressiveWalledIn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Plan_AggressiveInTheOpen)->Unit(benchmark::kMicrosecond);

} // namespace
