/*
 * Runs MarkSightRange on small hand-worked maps and compares the marks it leaves. Sight holds the
 * cell and distance arrays, places the opaque cells, and reads results back as offsets from the
 * centre. Cells start as 1 when clear and 0 when opaque; a pass turns those in reach into 2 for
 * seen, 3 for hidden and 4 for an opaque cell. Marking overwrites the cells in place, so a new
 * Sight is built for each pass.
 */
#include "battle/grid/map_cells.h"
#include "battle/grid/sight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace {

using Offset = std::pair<int, int>;

// A clear map (sight 1) with some opaque cells, marked around a centre.
struct Sight {
    std::vector<std::int16_t> c = std::vector<std::int16_t>(kMapCells, 1);
    std::vector<std::int16_t> d = std::vector<std::int16_t>(kMapCells, 0);
    int cx, cy;

    // The offsets index the array directly, so each opaque cell has to lie on the map.
    Sight(int x, int y, const std::vector<Offset>& opaque = {}) : cx(x), cy(y) {
        for (auto [dx, dy] : opaque)
            c[CellIndex(cx + dx, cy + dy)] = 0;
    }
    void Mark(int n) { MarkSightRange(c.data(), d.data(), cx, cy, n); }
    int At(int dx, int dy) const { return c[CellIndex(cx + dx, cy + dy)]; }
    int DistAt(int dx, int dy) const { return d[CellIndex(cx + dx, cy + dy)]; }
    // Scans the whole map, so comparing the full set also catches a mark outside the expected
    // area.
    std::set<Offset> With(int value) const {
        std::set<Offset> cells;
        for (int i = 0; i < kMapCells; ++i)
            if (c[i] == value) cells.insert({i % kMapCols - cx, i / kMapCols - cy});
        return cells;
    }
};

TEST(Sight, OpenGroundMarksTheDiamondWithDistances) {
    for (int n = 1; n <= 20; ++n) {
        Sight s(20, 15);
        s.Mark(n);
        for (int i = 0; i < kMapCells; ++i) {
            const int dx = i % kMapCols - 20, dy = i / kMapCols - 15;
            const int dist = std::abs(dx) + std::abs(dy);
            const bool inRange = dist >= 1 && dist <= n;
            ASSERT_EQ(s.c[i], inRange ? 2 : 1) << "radius " << n << " at " << dx << "," << dy;
            // Distances are compared only for marked cells; the test leaves open what the others
            // hold.
            if (inRange) {
                ASSERT_EQ(s.d[i], dist) << "radius " << n << " at " << dx << "," << dy;
            }
        }
    }
}

TEST(Sight, CellCountsOfSmallRadii) {
    // A full diamond holds 2n(n + 1) cells without its centre: radius 3 gives 2 * 3 * 4 = 24. Zero
    // and negative radii mark nothing.
    const std::pair<int, int> cases[] = {{0, 0}, {-3, 0}, {1, 4}, {2, 12}, {3, 24}, {4, 40}};
    for (auto [n, cells] : cases) {
        Sight s(20, 15);
        s.Mark(n);
        EXPECT_EQ(s.With(2).size(), std::size_t(cells)) << "radius " << n;
        EXPECT_EQ(s.At(0, 0), 1) << "the centre is never marked";
    }
}

TEST(Sight, CornerKeepsToTheMap) {
    Sight s(0, 0);
    s.Mark(2);
    EXPECT_EQ(s.With(2), (std::set<Offset>{{1, 0}, {2, 0}, {0, 1}, {0, 2}, {1, 1}}));
}

TEST(Sight, BeyondRadiusTwentyOnlyAxesDiagonalsAndRayPointsReach) {
    // A centre in the corner leaves room for 25 cells along both axes.
    Sight s(0, 0);
    s.Mark(25);
    EXPECT_EQ(s.At(25, 0), 2);
    EXPECT_EQ(s.DistAt(25, 0), 25);
    EXPECT_EQ(s.At(0, 25), 2);
    EXPECT_EQ(s.At(12, 12), 2);
    EXPECT_EQ(s.DistAt(12, 12), 24);
    EXPECT_EQ(s.At(19, 1), 2); // the last point of the flattest ray
    EXPECT_EQ(s.At(22, 1), 1); // inside the diamond, but no ray goes there
    EXPECT_EQ(s.At(1, 22), 1);
    EXPECT_EQ(s.At(13, 12), 1);
}

// The hidden cells are given for the first octant and mirrored together with the opaque cell.
struct ShadowCase {
    int radius;
    Offset opaque;
    std::set<Offset> hidden;
};

// The eight mirror images of an offset, in the order of the octants.
Offset Mirror(Offset o, int k) {
    // For (2, 1) and k = 2 the result is (-1, 2). Offsets on an axis or diagonal repeat among the
    // eight, which only repeats a check.
    auto [p, q] = o;
    const Offset images[8] = {{p, q},   {q, p},   {-q, p}, {-p, q},
                              {-p, -q}, {-q, -p}, {q, -p}, {p, -q}};
    return images[k];
}

TEST(Sight, AnOpaqueCellCastsItsShadowInEveryOctant) {
    const ShadowCase cases[] = {
        {4, {2, 0}, {{3, 0}, {4, 0}, {3, 1}, {3, -1}}},
        {3, {1, 0}, {{2, 0}, {3, 0}, {2, 1}, {2, -1}}},
        {5, {1, 1}, {{2, 2}, {2, 3}, {3, 2}}},
        // (+3,+1) and (+4,+1) were seen by an earlier ray and stay seen.
        {6, {2, 1}, {{3, 2}, {4, 2}}},
    };
    for (const ShadowCase& c : cases)
        for (int k = 0; k < 8; ++k) {
            const Offset wall = Mirror(c.opaque, k);
            std::set<Offset> hidden;
            for (Offset h : c.hidden)
                hidden.insert(Mirror(h, k));
            Sight s(20, 15, {wall});
            s.Mark(c.radius);
            EXPECT_EQ(s.With(4), std::set<Offset>{wall})
                << "radius " << c.radius << " octant " << k;
            EXPECT_EQ(s.With(3), hidden) << "radius " << c.radius << " octant " << k;
            // The full diamond has to fit on the map for this count. The first case gives 40
            // cells, less the wall and 4 hidden ones, so 35 are seen.
            const int diamond = 2 * c.radius * (c.radius + 1);
            EXPECT_EQ(s.With(2).size(), std::size_t(diamond) - 1 - hidden.size());
        }
}

TEST(Sight, AWallOfOpaqueCellsHidesEverythingBehindIt) {
    // A column of walls at dx = +2 from dy = -6 to +6.
    std::vector<Offset> wall;
    for (int dy = -6; dy <= 6; ++dy)
        wall.push_back({2, dy});
    Sight s(20, 15, wall);
    s.Mark(6);
    // The bounds on dy keep to cells within radius 6, since cells beyond it are not marked as
    // hidden.
    for (int dx = 3; dx <= 6; ++dx)
        for (int dy = -(6 - dx); dy <= 6 - dx; ++dy)
            EXPECT_EQ(s.At(dx, dy), 3) << dx << "," << dy;
    EXPECT_EQ(s.At(-3, 0), 2);
    EXPECT_EQ(s.At(1, 4), 2);
}

TEST(Sight, OpaqueCellsOutOfRangeAndCellsOffTheMapAreLeftAlone) {
    // The centre is the map's last cell and the opaque one lies 4 away, beyond radius 3, so it
    // must stay 0 and not become 4.
    Sight s(39, 29, {{-4, 0}});
    s.Mark(3);
    EXPECT_EQ(s.At(-4, 0), 0);
    // Three cells on each of the two axes and three between them make 9.
    EXPECT_EQ(s.With(2).size(), 9u); // the quarter diamond of radius 3 on the map
}

} // namespace
