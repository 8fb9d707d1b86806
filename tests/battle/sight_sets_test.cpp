// Kept ranges: each set is what the grid's own sight pass and marking give,
// on either sight layer, and a set never answers for another terrain.
#include "battle/grid/sight_sets.h"

#include "battle/grid/moves.h"

#include "battle_map.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// A 40x30 picture of walls, water and open ground at random.
std::vector<std::string> RandomGround(std::mt19937& rng) {
    const char ground[] = {'.', '.', '.', '#', '~'};
    std::vector<std::string> rows(kMapRows, std::string(kMapCols, '.'));
    for (auto& row : rows)
        for (auto& c : row)
            c = ground[rng() % sizeof ground];
    return rows;
}

// The cells the grid marks in sight around the centre, in row order, with
// their distances, after the sight pass of the ground given.
std::vector<std::pair<int, int>> GridMarks(MOVES& grid, int cx, int cy, int n, SIGHTGROUND g) {
    if (g == SIGHTGROUND::Seen)
        grid.InitSight();
    else
        grid.InitSightPassable();
    grid.FillD(0);
    grid.MarkRange(PackPos(cx, cy), n);
    std::vector<std::pair<int, int>> marks;
    for (int i = 0; i < kMapCells; ++i)
        if (grid.GetCAt(i) == 2) marks.push_back({i, grid.GetDAt(i)});
    return marks;
}

std::vector<std::pair<int, int>> SetMarks(const SIGHTSET& set) {
    std::vector<std::pair<int, int>> marks;
    for (const SIGHTSET::SPOT& s : set.spots) {
        marks.push_back({s.cell, s.distance});
        EXPECT_TRUE(set.in.test(std::size_t(s.cell)));
    }
    EXPECT_EQ(set.in.count(), set.spots.size());
    return marks;
}

TEST(SightSets, EachSetIsTheGridsOwnMarking) {
    std::mt19937 rng(8);
    SIGHTSETS sets;
    for (int map = 0; map < 6; ++map) {
        BattleMap m(RandomGround(rng));
        auto grid = m.Grid(nullptr, nullptr);
        sets.Attune(*grid);
        for (int k = 0; k < 150; ++k) {
            const int cx = int(rng() % kMapCols), cy = int(rng() % kMapRows);
            const int n = k % 2 ? int(rng() % 8) : int(rng() % 75);
            const SIGHTGROUND g = rng() % 2 ? SIGHTGROUND::Seen : SIGHTGROUND::Walked;
            SCOPED_TRACE("map " + std::to_string(map) + " at " + std::to_string(cx) + "," +
                         std::to_string(cy) + " radius " + std::to_string(n));
            const auto expected = GridMarks(*grid, cx, cy, n, g);
            EXPECT_EQ(SetMarks(sets.Seen(PackPos(cx, cy), n, g)), expected);
            EXPECT_EQ(SetMarks(sets.Seen(PackPos(cx, cy), n, g)), expected); // kept
        }
    }
}

TEST(SightSets, OffTheMapOrWithoutRadiusNothingIsInSight) {
    BattleMap m(std::vector<std::string>(kMapRows, std::string(kMapCols, '.')));
    auto grid = m.Grid(nullptr, nullptr);
    SIGHTSETS sets;
    EXPECT_TRUE(sets.Seen(PackPos(5, 5), 3, SIGHTGROUND::Seen).spots.empty()); // not attuned
    sets.Attune(*grid);
    EXPECT_EQ(sets.Seen(PackPos(5, 5), 3, SIGHTGROUND::Seen).spots.size(), 24u);
    for (auto [x, y, n] : {std::tuple{-1, 5, 3}, {40, 5, 3}, {5, 30, 3}, {5, 5, 0}, {5, 5, -4}})
        EXPECT_TRUE(sets.Seen(PackPos(x, y), n, SIGHTGROUND::Seen).spots.empty());
}

TEST(SightSets, AnotherTerrainDropsTheKeptSets) {
    std::vector<std::string> rows(kMapRows, std::string(kMapCols, '.'));
    BattleMap open(rows);
    rows[5][7] = '#';
    BattleMap walled(rows);
    auto openGrid = open.Grid(nullptr, nullptr);
    auto walledGrid = walled.Grid(nullptr, nullptr);
    SIGHTSETS sets;
    sets.Attune(*openGrid);
    EXPECT_EQ(sets.Seen(PackPos(5, 5), 5, SIGHTGROUND::Seen).spots.size(), 60u);
    sets.Attune(*walledGrid);
    const auto& behind = sets.Seen(PackPos(5, 5), 5, SIGHTGROUND::Seen);
    EXPECT_FALSE(behind.in.test(std::size_t(CellIndex(8, 5)))); // in the wall's shadow
    EXPECT_EQ(SetMarks(behind), GridMarks(*walledGrid, 5, 5, 5, SIGHTGROUND::Seen));
}

} // namespace
