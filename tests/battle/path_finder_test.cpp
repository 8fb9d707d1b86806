#include "battle/grid/path_finder.h"

#include "battle/grid/moves.h"
#include "battle/grid/node_list.h"
#include "battle/grid/start_cells.h"

#include "data/game_buffers.h"
#include "data/game_records.h"
#include "data/quest_file.h"
#include "data/tile.h"

#include "battle_map.h"
#include "game_data_fixture.h"
#include "literal_path_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::string>;
using Cells = std::vector<std::pair<int, int>>;

// Searches the picture from its first '@' to its second over the terrain.
struct Search {
    BattleMap map;
    std::unique_ptr<MOVES> grid;
    NODELIST path;

    explicit Search(const Rows& picture) : map(picture), grid(map.HeroGrid(0)) {
        grid->PrepareTerrainMap();
    }
    Cells Run(int sx, int sy, int gx, int gy, int eight = 1) {
        PATHFINDER finder;
        finder.FindPathToList(sx, sy, gx, gy, &path, grid.get(), eight);
        Cells cells;
        for (const NODE& n : path)
            cells.push_back({n.x / 32, n.y / 32});
        return cells;
    }
    Cells RunMarks(int eight = 1) {
        const std::uint32_t s = map.CellOfMark(0), g = map.CellOfMark(1);
        return Run(PosX(s), PosY(s), PosX(g), PosY(g), eight);
    }
};

// The picture with the path's cells drawn as 'o'.
Rows WithPath(Rows picture, const Cells& path) {
    for (auto [x, y] : path)
        picture[y][x] = 'o';
    return picture;
}

TEST(PathFinder, SmallCasesOnOpenGround) {
    struct Case {
        const char* name;
        int sx, sy, gx, gy, eight;
        Cells expected;
    };
    const Case cases[] = {
        {"eight neighbours", 0, 0, 3, 2, 1, {{0, 0}, {1, 1}, {2, 2}, {3, 2}}},
        // (1,1) and (2,0) both have f 7; (1,1), inserted last, is taken first.
        {"four neighbours", 0, 0, 3, 2, 0, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}}},
        {"start is the goal", 2, 2, 2, 2, 1, {{2, 2}}},
        {"straight line west", 5, 1, 1, 1, 1, {{5, 1}, {4, 1}, {3, 1}, {2, 1}, {1, 1}}},
    };
    for (const Case& c : cases) {
        Search s({"......", "......", "......"});
        EXPECT_EQ(s.Run(c.sx, c.sy, c.gx, c.gy, c.eight), c.expected) << c.name;
        EXPECT_EQ(s.path.GetCount(), int(c.expected.size())) << c.name << ": count = nodes";
        EXPECT_EQ(s.path.First()->x, c.sx * 32) << c.name;
    }
}

TEST(PathFinder, PixelPositionsFromStartToGoal) {
    Search s({"....", "....", "...."});
    s.Run(0, 0, 3, 2);
    std::vector<std::uint32_t> pixels;
    for (const NODE& n : s.path)
        pixels.push_back(PackPos(n.x, n.y));
    EXPECT_EQ(pixels, (std::vector<std::uint32_t>{PackPos(0, 0), PackPos(32, 32), PackPos(64, 64),
                                                  PackPos(96, 64)}));
}

TEST(PathFinder, DiagonalStepSqueezesBetweenTwoBlockedCells) {
    Search eight({".#", "#."});
    EXPECT_EQ(eight.Run(0, 0, 1, 1, 1), (Cells{{0, 0}, {1, 1}}));
    Search four({".#", "#."});
    EXPECT_EQ(four.Run(0, 0, 1, 1, 0), (Cells{{0, 0}}));
}

TEST(PathFinder, WithoutAPathTheStartStandsAlone) {
    const Rows walledGoal = {"@..#.", //
                             "...#@", //
                             "...##"};
    Search s(walledGoal);
    EXPECT_EQ(s.RunMarks(), (Cells{{0, 0}}));
    EXPECT_EQ(s.path.GetCount(), 1);
    // A goal that is not walkable itself (a wall) is never reached either.
    Search wall({"@.#"});
    EXPECT_EQ(wall.Run(0, 0, 2, 0), (Cells{{0, 0}}));
    // Nor one off the map, even where its number would name a map cell.
    Search off({"@....."});
    EXPECT_EQ(off.Run(0, 0, 40, 0), (Cells{{0, 0}}));
    Search far({"@....."});
    EXPECT_EQ(far.Run(0, 0, INT32_MAX, INT32_MIN), (Cells{{0, 0}}));
}

TEST(PathFinder, ATieCanCostAStepAroundScatteredWalls) {
    // From (4,4) the cells (5,3) and (5,5) tie; (5,5), met last, is taken, and
    // the walk is 10 steps where 9 would do.
    const Rows picture = {"......#..", //
                          "###......", //
                          "...##....", //
                          "..#....#.", //
                          "@....#.#@", //
                          "..#....#."};
    Search s(picture);
    EXPECT_EQ(WithPath(picture, s.RunMarks()), (Rows{"......#..", //
                                                     "###......", //
                                                     "...##..o.", //
                                                     "..#...o#o", //
                                                     "ooooo#o#o", //
                                                     "..#..o.#."}));
}

TEST(PathFinder, AcrossTheWholeOpenMap) {
    Search s(Rows(kMapRows, std::string(kMapCols, '.')));
    Cells expected;
    for (int i = 0; i <= 29; ++i)
        expected.push_back({i, i});
    for (int x = 30; x <= 39; ++x)
        expected.push_back({x, 29});
    EXPECT_EQ(s.Run(0, 0, 39, 29), expected);
    EXPECT_EQ(s.path.GetCount(), 40);
}

TEST(PathFinder, ThroughAMaze) {
    const Rows maze = {"@.#.......", //
                       "#.#.####.#", //
                       "#.#.#..#.#", //
                       "#...#@##.#", //
                       "######...#"};
    Search s(maze);
    // The one corridor, cutting each corner it can.
    EXPECT_EQ(WithPath(maze, s.RunMarks()), (Rows{"o.#.oooo..", //
                                                  "#o#o####o#", //
                                                  "#o#o#..#o#", //
                                                  "#.o.#o##o#", //
                                                  "######oo.#"}));
}

TEST(PathFinder, MarksTheCellsItExamined) {
    Search s({"..#", "..."});
    s.grid->ClearC(0);
    s.Run(0, 0, 1, 0);
    EXPECT_EQ(s.grid->GetC(1, 0), 15);
    EXPECT_EQ(s.grid->GetC(2, 0), 0); // a wall is never walkable
    EXPECT_EQ(s.grid->GetC(0, 0), 0); // the start was not offered
}

// The cells the search marked as examined.
std::set<std::pair<int, int>> Examined(MOVES& grid) {
    std::set<std::pair<int, int>> cells;
    for (int y = 0; y < kMapRows; ++y)
        for (int x = 0; x < kMapCols; ++x)
            if (grid.GetC(x, y) == 15) cells.insert({x, y});
    return cells;
}

// Runs ours and the literal rules from (sx, sy) to (gx, gy) on a grid whose
// cMoves is clear, and holds them to the same path and the same examined
// cells; the path steps to neighbours over walkable cells.
void ExpectLikeTheLiteralRules(MOVES& grid, int sx, int sy, int gx, int gy, int eight,
                               const std::string& what) {
    NODELIST path;
    PATHFINDER finder;
    finder.FindPathToList(sx, sy, gx, gy, &path, &grid, eight);
    Cells ours;
    for (const NODE& n : path)
        ours.push_back({n.x / 32, n.y / 32});

    LiteralPathSearch literal;
    literal.eight = eight;
    literal.walkable = [&](int x, int y) { return grid.GetA(x, y) == 15; };
    ASSERT_EQ(ours, literal.Find(sx, sy, gx, gy)) << what;
    const std::set<std::pair<int, int>> examined(literal.examined.begin(), literal.examined.end());
    ASSERT_EQ(Examined(grid), examined) << what;
    for (std::size_t i = 1; i < ours.size(); ++i) {
        const int dx = ours[i].first - ours[i - 1].first;
        const int dy = ours[i].second - ours[i - 1].second;
        ASSERT_TRUE(dx * dx + dy * dy == 1 || (eight && dx * dx + dy * dy == 2)) << what;
        ASSERT_EQ(grid.GetA(ours[i].first, ours[i].second), 15) << what;
    }
}

// A whole map of open ground with up to 44% of its cells walls.
Rows RandomPicture(std::mt19937& rng) {
    const int density = int(rng() % 45);
    Rows picture(kMapRows, std::string(kMapCols, '.'));
    for (auto& row : picture)
        for (char& c : row)
            if (int(rng() % 100) < density) c = '#';
    return picture;
}

// The battle's search against the rules as they read, on many random maps:
// the same path and the same examined cells.
TEST(PathFinder, AgreesWithTheLiteralRulesOnRandomMaps) {
    std::mt19937 rng(20261221);
    for (int trial = 0; trial < 2000; ++trial) {
        const Rows picture = RandomPicture(rng);
        const int sx = int(rng() % kMapCols), sy = int(rng() % kMapRows);
        const int gx = int(rng() % kMapCols), gy = int(rng() % kMapRows);
        const int eight = int(rng() % 4 != 0);
        Search s(picture);
        s.grid->ClearC(0);
        ExpectLikeTheLiteralRules(*s.grid, sx, sy, gx, gy, eight, "trial " + std::to_string(trial));
    }
}

// Towards a goal off the map, which is never reached, the search examines
// every cell it can reach: goals next to the map and far from it, none whose
// number x + 40y names a map cell.
TEST(PathFinder, AgreesWithTheLiteralRulesTowardsGoalsOffTheMap) {
    const std::pair<int, int> goals[] = {{40, 29}, {20, 30},    {-1, -1},     {100, 29},
                                         {45, 40}, {-300, 400}, {2000, -2000}};
    std::mt19937 rng(7);
    for (auto [gx, gy] : goals)
        for (int trial = 0; trial < 20; ++trial) {
            const Rows picture = RandomPicture(rng);
            const int sx = int(rng() % kMapCols), sy = int(rng() % kMapRows);
            Search s(picture);
            s.grid->ClearC(0);
            ExpectLikeTheLiteralRules(*s.grid, sx, sy, gx, gy, trial % 2,
                                      "goal " + std::to_string(gx) + "," + std::to_string(gy) +
                                          " trial " + std::to_string(trial));
        }
}

// One finder serves a whole battle, so nothing of an earlier search may leak
// into a later one, however many came between. A search whose start is its
// goal expands nothing and so examines nothing, even long after a search that
// expanded the start's neighbours (and past the point where the finder's
// count of searches starts over).
TEST(PathFinder, OneFinderForManySearches) {
    Search s({"....", "....", "...."});
    PATHFINDER finder;
    NODELIST away;
    finder.FindPathToList(1, 1, 3, 2, &away, s.grid.get(), 1);
    ASSERT_EQ(away.GetCount(), 3);
    s.grid->ClearC(0);
    for (int i = 0; i < 70000; ++i) {
        NODELIST stay;
        finder.FindPathToList(1, 1, 1, 1, &stay, s.grid.get(), 1);
        ASSERT_EQ(stay.GetCount(), 1) << "search " << i;
        ASSERT_EQ(s.grid->GetC(1, 1), 0) << "search " << i;
    }
}

// The same on the forty quest battles' own maps, prepared over the bare
// terrain and with every obstacle in the way, with four and eight neighbours:
// from each of the first five enemies to each hero's start cell and between
// random cells.
TEST(PathFinder, AgreesWithTheLiteralRulesOnTheQuestMaps) {
    battletest::LoadGameData();
    std::mt19937 rng(40);
    for (int q = 0; q < kQuestCount; ++q)
        for (int b = 0; b < kBattlesPerQuest; ++b) {
            QuestProgress.SetBattle(std::uint16_t(b + 1));
            ASSERT_EQ(LoadQuestBattle(QuestFilePath(q), QuestProgress, CurrentQuest), 1);
            PARTY party = PresetParties[0];
            for (int i = 0; i < party.MemberCount(); ++i) {
                STARTCELL at;
                ASSERT_TRUE(FindHeroStart(q, b, i, &at));
                party.member[i].creature.SetLocation(PackLocation(at.x, at.y));
            }
            GRIDCONTEXT context;
            context.tiles = GameBuffers.pTileTable;
            context.tileCount = kTileCount;
            ENEMY* enemy = CurrentQuest.GetEnemy(0);
            context.actingEnemy = enemy;
            MOVES grid(&party, &CurrentQuest, nullptr, enemy, &CurrentQuest.GetCells()[0][0],
                       context);
            std::vector<std::pair<std::uint32_t, std::uint32_t>> walks; // cells
            auto cellOf = [](std::uint32_t pixels) {
                return PackPos(PosX(pixels) / kCellPixels, PosY(pixels) / kCellPixels);
            };
            for (int e = 0; e < std::min<int>(CurrentQuest.GetEnemyCount(), 5); ++e)
                for (int i = 0; i < party.MemberCount(); ++i)
                    walks.push_back(
                        {cellOf(CurrentQuest.GetEnemy(std::uint16_t(e))->creature.GetLocation()),
                         cellOf(party.member[i].creature.GetLocation())});
            for (int k = 0; k < 20; ++k)
                walks.push_back({PackPos(int(rng() % kMapCols), int(rng() % kMapRows)),
                                 PackPos(int(rng() % kMapCols), int(rng() % kMapRows))});
            for (auto prepare : {&MOVES::PrepareTerrainMap, &MOVES::PrepareMapAllObstacles})
                for (int eight = 0; eight < 2; ++eight)
                    for (auto [from, to] : walks) {
                        (grid.*prepare)();
                        grid.ClearC(0);
                        ExpectLikeTheLiteralRules(
                            grid, PosX(from), PosY(from), PosX(to), PosY(to), eight,
                            "quest " + std::to_string(q + 1) + " battle " + std::to_string(b + 1));
                    }
        }
}

} // namespace
