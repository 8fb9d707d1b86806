// The battle's map questions on a 40x30 map, each reported per call: the path
// search (ours, and a textbook A* on the same walkable cells as the
// reference) on made-up maps and on the forty quest battles of the run
// directory, with four neighbours (the enemies' walks) and eight; the
// movement floods and the range marking; one enemy's plan and a whole enemy
// side on a real battle. Cases named Ours run the game's code, cases named
// Reference the measure it is held to.
#include "battle/enemies/enemy_ai.h"
#include "battle/grid/map_cells.h"
#include "battle/grid/moves.h"
#include "battle/grid/node_list.h"
#include "battle/grid/path_finder.h"
#include "data/enemy.h"
#include "data/game_buffers.h"
#include "data/hero.h"
#include "data/party.h"
#include "data/quest.h"
#include "data/tile.h"

#include "bench/figures.h"
#include "support/quest_battle.h"

#include "w32/gdi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <queue>
#include <random>
#include <string>
#include <vector>

namespace {

TILE Tile(std::uint8_t flags) {
    TILE t{};
    t.flags = flags;
    return t;
}
const TILE kTiles[] = {Tile(0x00), Tile(0x01)}; // wall, open ground

// A map of tile ids with a party, a quest and one enemy, and a grid on it.
struct GRIDBATTLE {
    std::array<std::uint16_t, kMapCells> cells{};
    PARTY party;
    QUEST quest;
    std::array<ENEMY, kEnemyCapacity> enemies{};
    std::array<TBOX, kBoxCapacity> boxes{};
    std::uint32_t start = 0, goal = 0; // cells
    const TILE* tiles = kTiles;
    int tileCount = 2;

    GRIDBATTLE() {
        quest.SetEnemies(enemies.data());
        quest.SetBoxes(boxes.data());
        party.SetCount(kPartySize);
        cells.fill(1);
    }
    std::unique_ptr<MOVES> Grid(HERO* hero, ENEMY* enemy) {
        GRIDCONTEXT context;
        context.tiles = tiles;
        context.tileCount = tileCount;
        context.actingEnemy = enemy;
        return std::make_unique<MOVES>(&party, &quest, hero, enemy, cells.data(), context);
    }
};

void OpenMap(GRIDBATTLE& b) {
    b.start = PackPos(0, 0);
    b.goal = PackPos(39, 29);
}

// A maze of one-cell corridors carved from a fixed seed: the walk from corner
// to corner winds over most of the map.
void Maze(GRIDBATTLE& b) {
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
void Scattered(GRIDBATTLE& b) {
    std::mt19937 rng(777);
    for (auto& c : b.cells)
        c = rng() % 4 == 0 ? 0 : 1;
    b.cells[0] = b.cells[kMapCells - 1] = 1;
    b.start = PackPos(0, 0);
    b.goal = PackPos(39, 29);
}

using MAPMAKER = void (*)(GRIDBATTLE&);

// ---- The forty quest battles of the run directory, each as the game starts
// it with the first preset party, kept as records a GRIDBATTLE is filled from.
struct QUESTMAP {
    std::array<std::uint16_t, kMapCells> cells;
    QUESTIMAGE image;
    std::array<ENEMY, kEnemyCapacity> enemies;
    std::array<TBOX, kBoxCapacity> boxes;
    PARTY party;
};

// Empty when the run directory does not hold the quest files.
const std::vector<std::unique_ptr<QUESTMAP>>& QuestMaps() {
    static const auto maps = [] {
        std::vector<std::unique_ptr<QUESTMAP>> all;
        w32::HDC dc = w32::CreateCompatibleDC(nullptr);
        w32::HBITMAP bitmap = w32::CreateCompatibleBitmap(dc, 800, 600);
        w32::HGDIOBJ old = w32::SelectObject(dc, bitmap);
        auto battle = std::make_unique<BATTLE>();
        for (int q = 0; q < kQuestCount; ++q)
            for (int b = 0; b < kBattlesPerQuest; ++b) {
                if (!questbattle::StartQuestBattle(*battle, q, b, dc)) {
                    all.clear();
                    q = kQuestCount;
                    break;
                }
                auto m = std::make_unique<QUESTMAP>();
                std::copy_n(GameBuffers.pBattleMap, kMapCells, m->cells.begin());
                m->image = battle->GetQuest()->Image();
                std::copy_n(battle->GetQuest()->GetEnemies(), kEnemyCapacity, m->enemies.begin());
                std::copy_n(battle->GetQuest()->GetBoxes(), kBoxCapacity, m->boxes.begin());
                m->party = *battle->GetParty();
                all.push_back(std::move(m));
            }
        battle.reset();
        w32::SelectObject(dc, old);
        w32::DeleteObject(bitmap);
        w32::DeleteDC(dc);
        return all;
    }();
    return maps;
}

std::unique_ptr<GRIDBATTLE> FromQuestMap(const QUESTMAP& m) {
    auto b = std::make_unique<GRIDBATTLE>();
    b->cells = m.cells;
    b->quest.Image() = m.image;
    std::copy(m.enemies.begin(), m.enemies.end(), b->enemies.begin());
    std::copy(m.boxes.begin(), m.boxes.end(), b->boxes.begin());
    b->party = m.party;
    b->tiles = GameBuffers.pTileTable;
    b->tileCount = kTileCount;
    return b;
}

// ---- The reference: a textbook A* with a binary heap, ties between equal f
// going to the larger g (the node nearer the goal), the Manhattan estimate for
// four neighbours and the octile one for eight (a diagonal step costs 1, so it
// is the larger of the two distances), handing its path back as a vector.
struct REFERENCERESULT {
    int nodes = 1, expanded = 0, examined = 0; // examined: walkable cells it reached
};

REFERENCERESULT ReferenceAStar(const std::int16_t* walk, int sx, int sy, int gx, int gy,
                               bool eight) {
    REFERENCERESULT r;
    std::array<int, kMapCells> g;
    g.fill(INT32_MAX);
    std::array<std::int16_t, kMapCells> parent;
    std::array<bool, kMapCells> closed{};
    struct ENTRY {
        int f, g, cell;
        bool operator<(const ENTRY& o) const { return f != o.f ? f > o.f : g < o.g; }
    };
    std::priority_queue<ENTRY> open;
    auto estimate = [&](int x, int y) {
        const int dx = std::abs(x - gx), dy = std::abs(y - gy);
        return eight ? std::max(dx, dy) : dx + dy;
    };
    if (!CellOnMap(sx, sy)) return r;
    const int start = CellIndex(sx, sy), goal = CellOnMap(gx, gy) ? CellIndex(gx, gy) : -1;
    g[start] = 0;
    parent[start] = -1;
    open.push({estimate(sx, sy), 0, start});
    static constexpr int kSteps[8][2] = {{0, -1},  {1, 0},  {0, 1}, {-1, 0},
                                         {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    while (!open.empty()) {
        const int cell = open.top().cell;
        open.pop();
        if (closed[cell]) continue;
        if (cell == goal) {
            std::vector<int> path;
            for (int c = goal; c != -1; c = parent[c])
                path.push_back(c);
            std::reverse(path.begin(), path.end());
            benchmark::DoNotOptimize(path.data());
            r.nodes = int(path.size());
            return r;
        }
        closed[cell] = true;
        ++r.expanded;
        const int x = cell % kMapCols, y = cell / kMapCols;
        for (int i = 0; i < (eight ? 8 : 4); ++i) {
            const int nx = x + kSteps[i][0], ny = y + kSteps[i][1];
            if (!CellOnMap(nx, ny) || walk[CellIndex(nx, ny)] != 15) continue;
            const int n = CellIndex(nx, ny);
            r.examined += g[n] == INT32_MAX;
            if (g[cell] + 1 < g[n]) {
                g[n] = g[cell] + 1;
                parent[n] = std::int16_t(cell);
                open.push({g[n] + estimate(nx, ny), g[n], n});
            }
        }
    }
    return r;
}

// One search of a case: from (sx, sy) to (gx, gy) on a prepared grid.
struct SEARCH {
    MOVES* grid;
    int sx, sy, gx, gy;
};

// Ours on every search of a case, with four or eight neighbours; the figures
// are summed over the searches, the cells examined counted afresh for each.
void OursOnSearches(benchmark::State& state, const std::vector<SEARCH>& searches, int eight) {
    PATHFINDER finder;
    for (auto _ : state)
        for (const SEARCH& s : searches) {
            NODELIST path;
            finder.FindPathToList(s.sx, s.sy, s.gx, s.gy, &path, s.grid, eight);
            benchmark::DoNotOptimize(path.First());
        }
    int nodes = 0, found = 0, examined = 0;
    for (const SEARCH& s : searches) {
        std::fill_n(s.grid->SightLayer(), kMapCells, std::int16_t(0));
        NODELIST path;
        finder.FindPathToList(s.sx, s.sy, s.gx, s.gy, &path, s.grid, eight);
        nodes += path.GetCount();
        found += path.GetCount() > 1;
        examined += int(std::count(s.grid->SightLayer(), s.grid->SightLayer() + kMapCells, 15));
    }
    ReportFigures(state, {{"searches", double(searches.size())},
                          {"found", found},
                          {"path_nodes", nodes},
                          {"cells_examined", examined}});
}

void ReferenceOnSearches(benchmark::State& state, const std::vector<SEARCH>& searches, bool eight) {
    REFERENCERESULT sum;
    int found = 0;
    for (auto _ : state) {
        sum = {0, 0, 0};
        found = 0;
        for (const SEARCH& s : searches) {
            const REFERENCERESULT r =
                ReferenceAStar(s.grid->MoveLayer(), s.sx, s.sy, s.gx, s.gy, eight);
            sum.nodes += r.nodes;
            sum.expanded += r.expanded;
            sum.examined += r.examined;
            found += r.nodes > 1;
        }
        benchmark::DoNotOptimize(sum);
    }
    ReportFigures(state, {{"searches", double(searches.size())},
                          {"found", found},
                          {"path_nodes", sum.nodes},
                          {"cells_examined", sum.examined},
                          {"cells_expanded", sum.expanded}});
}

// A made-up map and its one search, from the start to the goal.
struct MADEUPCASE {
    GRIDBATTLE battle;
    std::unique_ptr<MOVES> grid;
    std::vector<SEARCH> searches;
    explicit MADEUPCASE(MAPMAKER make) {
        make(battle);
        grid = battle.Grid(nullptr, &battle.enemies[0]);
        grid->PrepareTerrainMap();
        searches.push_back({grid.get(), PosX(battle.start), PosY(battle.start), PosX(battle.goal),
                            PosY(battle.goal)});
    }
};

void BM_Ours_PathSearch(benchmark::State& state, MAPMAKER make, int eight) {
    MADEUPCASE c(make);
    OursOnSearches(state, c.searches, eight);
}
void BM_Reference_AStar(benchmark::State& state, MAPMAKER make, int eight) {
    MADEUPCASE c(make);
    ReferenceOnSearches(state, c.searches, eight != 0);
}
BENCHMARK_CAPTURE(BM_Ours_PathSearch, Open_Eight, OpenMap, 1);
BENCHMARK_CAPTURE(BM_Reference_AStar, Open_Eight, OpenMap, 1);
BENCHMARK_CAPTURE(BM_Ours_PathSearch, Open_Four, OpenMap, 0);
BENCHMARK_CAPTURE(BM_Reference_AStar, Open_Four, OpenMap, 0);
BENCHMARK_CAPTURE(BM_Ours_PathSearch, Maze_Eight, Maze, 1);
BENCHMARK_CAPTURE(BM_Reference_AStar, Maze_Eight, Maze, 1);
BENCHMARK_CAPTURE(BM_Ours_PathSearch, Maze_Four, Maze, 0);
BENCHMARK_CAPTURE(BM_Reference_AStar, Maze_Four, Maze, 0);
BENCHMARK_CAPTURE(BM_Ours_PathSearch, Scattered_Eight, Scattered, 1);
BENCHMARK_CAPTURE(BM_Reference_AStar, Scattered_Eight, Scattered, 1);
BENCHMARK_CAPTURE(BM_Ours_PathSearch, Scattered_Four, Scattered, 0);
BENCHMARK_CAPTURE(BM_Reference_AStar, Scattered_Four, Scattered, 0);

// The forty quest battles, five searches on each: from each of the first five
// living enemies to a hero, the map prepared as an enemy prepares it for a
// walk. Over the bare terrain (its last try) nothing but the ground blocks and
// the goal is the hero's cell; with every obstacle (its first try) heroes,
// enemies and boxes block and the goal is the first open cell beside the hero
// (up, right, down, left), so searches parted from it fail and search all
// they can reach.
struct QUESTCASES {
    std::vector<std::unique_ptr<GRIDBATTLE>> battles;
    std::vector<std::unique_ptr<MOVES>> grids;
    std::vector<SEARCH> searches;
    explicit QUESTCASES(void (MOVES::*prepare)()) {
        for (const auto& m : QuestMaps()) {
            battles.push_back(FromQuestMap(*m));
            GRIDBATTLE& b = *battles.back();
            grids.push_back(b.Grid(nullptr, &b.enemies[0]));
            MOVES& grid = *grids.back();
            (grid.*prepare)();
            int taken = 0;
            for (std::uint16_t i = 0; i < b.quest.GetEnemyCount() && taken < 5; ++i) {
                const ENEMY& e = b.enemies[i];
                if (!e.IsAlive()) continue;
                const HERO& h = b.party.member[taken % b.party.MemberCount()];
                int gx = PixelToCell(h.creature.x), gy = PixelToCell(h.creature.y);
                if (grid.MoveLayer()[CellIndex(gx, gy)] != 15)
                    for (auto [dx, dy] : {std::pair{0, -1}, {1, 0}, {0, 1}, {-1, 0}})
                        if (CellOnMap(gx + dx, gy + dy) &&
                            grid.MoveLayer()[CellIndex(gx + dx, gy + dy)] == 15) {
                            gx += dx;
                            gy += dy;
                            break;
                        }
                searches.push_back(
                    {&grid, PixelToCell(e.creature.x), PixelToCell(e.creature.y), gx, gy});
                ++taken;
            }
        }
    }
};

const QUESTCASES& QuestCases(bool obstacles) {
    static const QUESTCASES terrain(&MOVES::PrepareTerrainMap);
    static const QUESTCASES all(&MOVES::PrepareMapAllObstacles);
    return obstacles ? all : terrain;
}

bool HaveQuestMaps(benchmark::State& state) {
    if (!QuestMaps().empty()) return true;
    state.SkipWithError("the quest battles did not load from " OM2_RUN_DIR);
    return false;
}

void BM_Ours_PathSearch_QuestMaps(benchmark::State& state, bool obstacles, int eight) {
    if (HaveQuestMaps(state)) OursOnSearches(state, QuestCases(obstacles).searches, eight);
}
void BM_Reference_AStar_QuestMaps(benchmark::State& state, bool obstacles, int eight) {
    if (HaveQuestMaps(state))
        ReferenceOnSearches(state, QuestCases(obstacles).searches, eight != 0);
}
BENCHMARK_CAPTURE(BM_Ours_PathSearch_QuestMaps, Terrain_Four, false, 0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Reference_AStar_QuestMaps, Terrain_Four, false, 0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Ours_PathSearch_QuestMaps, Terrain_Eight, false, 1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Reference_AStar_QuestMaps, Terrain_Eight, false, 1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Ours_PathSearch_QuestMaps, Obstacles_Four, true, 0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Reference_AStar_QuestMaps, Obstacles_Four, true, 0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Ours_PathSearch_QuestMaps, Obstacles_Eight, true, 1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Reference_AStar_QuestMaps, Obstacles_Eight, true, 1)
    ->Unit(benchmark::kMicrosecond);

// Quest 3, battle 5 alone: the map where the plain list OPEN falls back to
// (a waiting node's g lowered) weighs most.
std::vector<SEARCH> OneQuestMap(bool obstacles, int map) {
    std::vector<SEARCH> one;
    for (const SEARCH& s : QuestCases(obstacles).searches)
        if (s.grid == QuestCases(obstacles).grids[std::size_t(map)].get()) one.push_back(s);
    return one;
}
void BM_Ours_PathSearch_Quest3Battle5(benchmark::State& state, int eight) {
    if (HaveQuestMaps(state)) OursOnSearches(state, OneQuestMap(false, 24), eight);
}
void BM_Reference_AStar_Quest3Battle5(benchmark::State& state, int eight) {
    if (HaveQuestMaps(state)) ReferenceOnSearches(state, OneQuestMap(false, 24), eight != 0);
}
BENCHMARK_CAPTURE(BM_Ours_PathSearch_Quest3Battle5, Four, 0);
BENCHMARK_CAPTURE(BM_Reference_AStar_Quest3Battle5, Four, 0);
BENCHMARK_CAPTURE(BM_Ours_PathSearch_Quest3Battle5, Eight, 1);
BENCHMARK_CAPTURE(BM_Reference_AStar_Quest3Battle5, Eight, 1);

// ---- Floods and range marking at their largest: a hero with Movement 100
// on open ground floods the whole map, from its middle or from a corner.
void BM_Ours_MoveFlood(benchmark::State& state, int x, int y) {
    GRIDBATTLE b;
    OpenMap(b);
    HERO& hero = b.party.member[0];
    hero.alive = 1;
    hero.creature.x = std::int16_t(x * kCellPixels);
    hero.creature.y = std::int16_t(y * kCellPixels);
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
BENCHMARK_CAPTURE(BM_Ours_MoveFlood, FromCentre, 20, 15);
BENCHMARK_CAPTURE(BM_Ours_MoveFlood, FromCorner, 0, 0);

void BM_Ours_MoveFlood_FromCentreWithNewGridAndList(benchmark::State& state) {
    GRIDBATTLE b;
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
BENCHMARK(BM_Ours_MoveFlood_FromCentreWithNewGridAndList);

void MarkRange(benchmark::State& state, int radius) {
    GRIDBATTLE b;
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
void BM_Ours_MarkRange_Radius9(benchmark::State& s) {
    MarkRange(s, 9);
}
void BM_Ours_MarkRange_Radius20(benchmark::State& s) {
    MarkRange(s, 20);
}
void BM_Ours_MarkRange_Radius68(benchmark::State& s) {
    MarkRange(s, 68);
}
BENCHMARK(BM_Ours_MarkRange_Radius9);
BENCHMARK(BM_Ours_MarkRange_Radius20);
BENCHMARK(BM_Ours_MarkRange_Radius68);

// One aggressive enemy's plan with six heroes and 100 enemies on an open map.
// Walled in, it has no way to any hero: the worst case, where every spot
// around every hero is sought and none can be walked to.
void PlanAggressive(benchmark::State& state, bool walledIn) {
    GRIDBATTLE b;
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
void BM_Ours_Plan_AggressiveWalledIn(benchmark::State& s) {
    PlanAggressive(s, true);
}
void BM_Ours_Plan_AggressiveInTheOpen(benchmark::State& s) {
    PlanAggressive(s, false);
}
BENCHMARK(BM_Ours_Plan_AggressiveWalledIn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ours_Plan_AggressiveInTheOpen)->Unit(benchmark::kMicrosecond);

// ---- A whole enemy side on a real battle (the last of quest 4, with the
// first preset party): its own enemies, then copies of them on free open
// cells (a fixed seed) up to `count`, their behaviours in turn defensive
// (guarding where it stands), offensive and aggressive, and every tenth an
// aggressive one boxed in by a ring of wall, with no path to any hero. Each
// enemy plans in turn on the same battle (nobody moves between the plans).
constexpr int kBoxedIn = 3; // the behaviour column of a boxed-in aggressive enemy
const char* const kBehaviourNames[] = {"defensive", "offensive", "aggressive", "boxed_in"};

struct SIDE {
    std::unique_ptr<GRIDBATTLE> battle;
    std::vector<int> kind; // per enemy: its behaviour, or kBoxedIn

    explicit SIDE(int count) {
        const auto& maps = QuestMaps();
        if (maps.empty()) return;
        battle = FromQuestMap(*maps.back());
        GRIDBATTLE& b = *battle;
        std::uint16_t wall = 0;
        while (wall < kTileCount && b.tiles[wall].GetMoveClass() != 0)
            ++wall;
        std::vector<bool> taken(kMapCells);
        auto mark = [&](std::uint32_t at) {
            const int x = PixelToCell(PosX(at)), y = PixelToCell(PosY(at));
            if (CellOnMap(x, y)) taken[CellIndex(x, y)] = true;
        };
        for (int i = 0; i < b.party.MemberCount(); ++i)
            mark(b.party.member[i].creature.GetLocation());
        for (int i = 0; i < b.quest.GetBoxCount(); ++i)
            mark(b.boxes[i].GetLocation());
        const int own = std::min<int>(b.quest.GetEnemyCount(), count);
        for (int i = 0; i < own; ++i)
            mark(b.enemies[i].creature.GetLocation());
        auto open = [&](int x, int y) {
            return CellOnMap(x, y) && !taken[CellIndex(x, y)] &&
                   b.tiles[b.cells[CellIndex(x, y)]].GetMoveClass() == 1;
        };
        std::mt19937 rng(4242);
        for (int i = own; i < count; ++i) {
            ENEMY& e = b.enemies[i];
            e = b.enemies[i % std::max(own, 1)];
            const bool boxed = i % 10 == 9;
            int x, y;
            do {
                x = int(rng() % kMapCols);
                y = int(rng() % kMapRows);
            } while (!open(x, y) ||
                     (boxed && !(open(x - 1, y - 1) && open(x, y - 1) && open(x + 1, y - 1) &&
                                 open(x - 1, y) && open(x + 1, y) && open(x - 1, y + 1) &&
                                 open(x, y + 1) && open(x + 1, y + 1))));
            e.creature.SetLocation(PackPos(x * kCellPixels, y * kCellPixels));
            e.SetAlive(1);
            taken[CellIndex(x, y)] = true;
            if (boxed)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (dx || dy) {
                            b.cells[CellIndex(x + dx, y + dy)] = wall;
                            taken[CellIndex(x + dx, y + dy)] = true;
                        }
        }
        b.quest.SetEnemyCount(std::uint16_t(count));
        for (int i = 0; i < count; ++i) {
            ENEMY& e = b.enemies[i];
            e.behavior = std::int16_t(i % 3);
            if (e.behavior == kBehaviorDefensive) e.SetGuardLocation(e.creature.GetLocation());
            if (i % 10 == 9) e.behavior = kBehaviorAggressive;
            kind.push_back(i % 10 == 9 ? kBoxedIn : e.behavior);
        }
    }

    // Plans enemy i, with the side's marked ranges or (null) its own; its
    // time in microseconds.
    double Plan(int i, SIGHTSETS* sights) {
        GRIDBATTLE& b = *battle;
        PLANGROUND ground;
        ground.quest = &b.quest;
        ground.tiles = b.cells.data();
        ground.context.tiles = b.tiles;
        ground.context.tileCount = b.tileCount;
        ground.context.actingEnemy = &b.enemies[i];
        ground.sights = sights;
        const auto start = std::chrono::steady_clock::now();
        ENEMYAI ai(&b.enemies[i], &b.party, ground);
        ai.Plan();
        benchmark::DoNotOptimize(ai.GetAttackType());
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count();
    }
};

// Every enemy of the side plans once per iteration, the plans sharing the
// ranges they mark as an enemy turn's do (from none at first); the label
// gives the slowest single plan of each kind over the whole run.
void BM_Ours_EnemySide(benchmark::State& state) {
    if (!HaveQuestMaps(state)) return;
    SIDE side(int(state.range(0)));
    double slowest[4] = {};
    for (auto _ : state) {
        SIGHTSETS sights;
        for (int i = 0; i < int(side.kind.size()); ++i)
            slowest[side.kind[i]] = std::max(slowest[side.kind[i]], side.Plan(i, &sights));
    }
    ReportFigures(state, {{"slowest_defensive_us", slowest[0]},
                          {"slowest_offensive_us", slowest[1]},
                          {"slowest_aggressive_us", slowest[2]},
                          {"slowest_boxed_in_us", slowest[3]}});
}
BENCHMARK(BM_Ours_EnemySide)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

// One enemy's plan of each kind with 100 enemies on the real battle: the
// first enemy of that kind, marking every range itself.
void BM_Ours_OnePlanAmong100(benchmark::State& state) {
    if (!HaveQuestMaps(state)) return;
    SIDE side(100);
    const int i =
        int(std::find(side.kind.begin(), side.kind.end(), int(state.range(0))) - side.kind.begin());
    for (auto _ : state)
        side.Plan(i, nullptr);
    state.SetLabel(kBehaviourNames[state.range(0)]);
}
BENCHMARK(BM_Ours_OnePlanAmong100)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

} // namespace
