#include "battle/path_finder.h"

#include "battle/moves.h"
#include "battle/node_list.h"

#include "battle_map.h"
#include "literal_path_search.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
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

// The battle's search against the rules as they read, on many random maps:
// the same path and the same examined cells.
TEST(PathFinder, AgreesWithTheLiteralRulesOnRandomMaps) {
    std::mt19937 rng(20261221);
    for (int trial = 0; trial < 2000; ++trial) {
        const int density = int(rng() % 45);
        Rows picture(kMapRows, std::string(kMapCols, '.'));
        for (auto& row : picture)
            for (char& c : row)
                if (int(rng() % 100) < density) c = '#';
        const int sx = int(rng() % kMapCols), sy = int(rng() % kMapRows);
        const int gx = int(rng() % kMapCols), gy = int(rng() % kMapRows);
        const int eight = int(rng() % 4 != 0);
        Search s(picture);
        s.grid->ClearC(0);
        const Cells ours = s.Run(sx, sy, gx, gy, eight);

        LiteralPathSearch literal;
        literal.eight = eight;
        literal.walkable = [&](int x, int y) { return picture[y][x] == '.'; };
        ASSERT_EQ(ours, literal.Find(sx, sy, gx, gy)) << "trial " << trial;
        for (auto [x, y] : literal.examined)
            ASSERT_EQ(s.grid->GetC(x, y), 15) << "trial " << trial;
        for (std::size_t i = 1; i < ours.size(); ++i) {
            const int dx = ours[i].first - ours[i - 1].first;
            const int dy = ours[i].second - ours[i - 1].second;
            ASSERT_TRUE(dx * dx + dy * dy == 1 || (eight && dx * dx + dy * dy == 2));
            ASSERT_EQ(picture[ours[i].second][ours[i].first], '.');
        }
    }
}

} // namespace
