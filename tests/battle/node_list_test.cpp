/*
 * Checks the linked list of map cells that the battle grid fills. A node holds a pixel position
 * with a value, a score and a steps field. Beside the nodes the list keeps a cursor, which adding
 * and walking move, and a stored count that is not tied to them: prepending raises it, SetCount
 * sets it, appending and removing leave it alone. Code that needs the true length therefore has to
 * walk the nodes.
 */
#include "battle/grid/map_cells.h"
#include "battle/grid/node_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::int16_t> Xs(const NODELIST& list) {
    std::vector<std::int16_t> xs;
    for (const NODE& n : list)
        xs.push_back(n.x);
    return xs;
}

// Taking a node sets its score to 0, so repeated calls go down the scores: 9 at node 2, 9 at node
// 3, 5 at node 1, 2 at node 4. Node n sits at x = 32 * n and carries steps 9 + n.
TEST(NodeList, TakeBestHandsOutHighestFirstAndEarliestOnTies) {
    NODELIST list;
    const std::uint32_t scores[] = {5, 9, 9, 2};
    for (int i = 0; i < 4; ++i)
        list.AppendScored(std::int16_t(32 * (i + 1)), 0, scores[i], std::int16_t(10 + i));

    const int expectedNode[] = {2, 3, 1, 4};
    for (int node : expectedNode) {
        std::uint32_t pos = 0;
        std::int16_t steps = 0;
        ASSERT_EQ(list.TakeBest(&pos, &steps), 1);
        EXPECT_EQ(PosX(pos), 32 * node);
        EXPECT_EQ(steps, 10 + node - 1);
    }
    // Every score is used up: 0, and the outputs hold the first node.
    std::uint32_t pos = 0;
    std::int16_t steps = 0;
    EXPECT_EQ(list.TakeBest(&pos, &steps), 0);
    EXPECT_EQ(pos, PackPos(32, 0));
    EXPECT_EQ(steps, 10);
}

// Read as signed, 0x80000000 would be negative and lose to 7.
TEST(NodeList, TakeBestComparesScoresUnsigned) {
    NODELIST list;
    list.AppendScored(0, 0, 7, 1);
    list.AppendScored(32, 0, 0x80000000u, 2);
    std::uint32_t pos = 0;
    std::int16_t steps = 0;
    EXPECT_EQ(list.TakeBest(&pos, &steps), 1);
    EXPECT_EQ(steps, 2);
}

TEST(NodeList, TakeBestOnEmptyListWritesNothing) {
    NODELIST list;
    std::uint32_t pos = 1234;
    std::int16_t steps = 7;
    EXPECT_EQ(list.TakeBest(&pos, &steps), 0);
    EXPECT_EQ(pos, 1234u);
    EXPECT_EQ(steps, 7);
}

// SetCount makes the count 2, PrependPoint makes it 3, and there it stays through the pops and
// Clear, even with no nodes left.
TEST(NodeList, StoredCountIsNeverLoweredByRemoval) {
    NODELIST list;
    list.AppendPoint(0, 0);
    list.AppendPoint(32, 0);
    list.SetCount(2);
    list.PrependPoint(64, 0);
    EXPECT_EQ(list.GetCount(), 3);
    list.PopFront();
    list.PopFront();
    list.PopFront();
    EXPECT_EQ(list.NotEmpty(), 0);
    EXPECT_EQ(list.GetCount(), 3);
    list.PopFront(); // empty: nothing happens
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
    list.AppendPoint(96, 0);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 3);
}

TEST(NodeList, PrependAndAppendKeepOrderAndCursor) {
    NODELIST list;
    list.AppendPoint(32, 0);
    EXPECT_EQ(list.Cursor(), list.Last());
    list.PrependPoint(0, 0);
    EXPECT_EQ(list.Cursor(), list.First());
    list.AppendPacked(PackPos(64, 96), 5, 6);
    EXPECT_EQ(Xs(list), (std::vector<std::int16_t>{0, 32, 64}));
    EXPECT_EQ(list.Last()->y, 96);
    EXPECT_EQ(list.Last()->value, 5);
    EXPECT_EQ(list.GetCount(), 1); // only PrependPoint counts
}

// A list built with a first node still counts 0. Last() must be cleared along with the only node,
// or the next append would link to a node that is gone.
TEST(NodeList, PopFrontOfOnlyNodeClearsLast) {
    NODELIST list(32, 64, 3, 4);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.Cursor(), list.First());
    list.PopFront();
    EXPECT_EQ(list.Last(), nullptr);
    list.AppendPoint(0, 0); // relinks from an empty list
    EXPECT_EQ(list.First(), list.Last());
}

TEST(NodeList, GetFirstPosReportsAnEmptyList) {
    NODELIST list;
    std::uint32_t pos = 99;
    EXPECT_EQ(list.GetFirstPos(&pos), 0);
    EXPECT_EQ(pos, 99u);
    list.AppendPoint(64, 32);
    EXPECT_EQ(list.GetFirstPos(&pos), 1);
    EXPECT_EQ(pos, PackPos(64, 32));
}

struct HitCase {
    int dx, dy;
    int hit;
};

// A cell is 32 pixels wide, but offsets 0 to 30 hit and 31 misses. The second node shows that the
// search goes on past the first.
TEST(NodeList, HitTestCoversTheCellButItsLastRowAndColumn) {
    const HitCase cases[] = {{0, 0, 1},  {30, 30, 1}, {31, 0, 0},  {0, 31, 0},
                             {-1, 0, 0}, {0, -1, 0},  {15, 30, 1}, {31, 31, 0}};
    NODELIST list;
    list.AppendPoint(32, 64);
    list.AppendPoint(160, 64);
    for (const HitCase& c : cases) {
        EXPECT_EQ(list.HitTest(PackPos(32 + c.dx, 64 + c.dy)), c.hit) << c.dx << "," << c.dy;
        EXPECT_EQ(list.HitTest(PackPos(160 + c.dx, 64 + c.dy)), c.hit) << c.dx << "," << c.dy;
    }
}

// The copy has nodes of its own with position, value and steps, but the score of 500 becomes 0.
// The source's cursor is null afterwards, so rewind it before walking the source again.
TEST(NodeList, CopyTakesCountAndNodesButNoScores) {
    NODELIST source;
    source.Append(0, 32, 7, 2);
    source.AppendScored(64, 96, 500, 1);
    source.SetCount(5);
    NODELIST copy(source);
    EXPECT_EQ(copy.GetCount(), 5);
    EXPECT_EQ(source.Cursor(), nullptr);
    ASSERT_EQ(Xs(copy), (std::vector<std::int16_t>{0, 64}));
    EXPECT_EQ(copy.First()->y, 32);
    EXPECT_EQ(copy.First()->value, 7);
    EXPECT_EQ(copy.First()->steps, 2);
    EXPECT_EQ(copy.Last()->score, 0u);
    EXPECT_NE(copy.First(), source.First());
}

// The rectangle's edges are inclusive: 32 + 31 = 63 and 64 + 31 = 95. Rewind is needed because
// appending leaves the cursor on the last node.
TEST(NodeList, TileRectsWalkTheCursor) {
    NODELIST list;
    list.AppendPoint(32, 64);
    list.AppendPoint(96, 0);
    list.Rewind();
    TILERECT r{};
    NODE* next = list.NextTileRect(&r);
    EXPECT_EQ(next, list.Last());
    EXPECT_EQ(r.left, 32);
    EXPECT_EQ(r.top, 64);
    EXPECT_EQ(r.right, 63);
    EXPECT_EQ(r.bottom, 95);
    // Null means that no node follows, not that there is no rectangle: the last node's has just
    // been filled in.
    EXPECT_EQ(list.NextTileRect(&r), nullptr);
    EXPECT_EQ(r.left, 96);
}

TEST(NodeList, WalkingTheNodesIgnoresAStaleCount) {
    // A list whose stored count says 2 but holds one node (a dead hero listed,
    // a trimmed path): drawing walks the nodes and meets exactly one.
    NODELIST list;
    list.AppendPoint(32, 32);
    list.SetCount(2);
    int drawn = 0;
    for (const NODE& n : list) {
        EXPECT_EQ(n.x, 32);
        ++drawn;
    }
    EXPECT_EQ(drawn, 1);
}

TEST(NodeList, FirstNonZeroValue) {
    NODELIST list;
    EXPECT_EQ(list.FirstNonZeroValue(), 0);
    list.Append(0, 0, 0, 0);
    list.Append(32, 0, 4, 0);
    list.Append(64, 0, 9, 0);
    EXPECT_EQ(list.FirstNonZeroValue(), 4);
}

} // namespace
