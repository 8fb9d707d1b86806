#include "battle/grid/path_finder.h"

#include "battle/grid/map_cells.h"
#include "battle/grid/moves.h"
#include "battle/grid/node_list.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace {

constexpr std::int16_t kWalkable = 15;
constexpr std::int32_t kStepCost = 1;

struct STEP {
    std::int8_t dx, dy;
};
constexpr STEP kEight[8] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
constexpr STEP kFour[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// Each cell's neighbours in the order they are offered, -1 off the map (the
// eight and the four), and each cell's column and row.
struct NEIGHBOURS {
    std::int16_t eight[kMapCells][8];
    std::int16_t four[kMapCells][4];
    std::int8_t x[kMapCells], y[kMapCells];
};
constexpr NEIGHBOURS MakeNeighbours() {
    NEIGHBOURS table{};
    for (int c = 0; c < kMapCells; ++c) {
        const int x = c % kMapCols, y = c / kMapCols;
        auto at = [&](STEP s) {
            return std::int16_t(CellOnMap(x + s.dx, y + s.dy) ? CellIndex(x + s.dx, y + s.dy) : -1);
        };
        for (int i = 0; i < 8; ++i)
            table.eight[c][i] = at(kEight[i]);
        for (int i = 0; i < 4; ++i)
            table.four[c][i] = at(kFour[i]);
        table.x[c] = std::int8_t(x);
        table.y[c] = std::int8_t(y);
    }
    return table;
}
constexpr NEIGHBOURS kNeighbours = MakeNeighbours();

// A goal this far off the map keeps the squared distance of every cell far
// below what a 32-bit f holds.
constexpr int kNearGoal = 1 << 12;

} // namespace

PATHFINDER::PATHFINDER()
    : top(kRanks, kNone), bottom(kRanks, kNone), nodes(kMapCells), byCell(kMapCells, kNone) {}

void PATHFINDER::FindPathToList(int startX, int startY, int gx, int gy, NODELIST* path,
                                MOVES* movesGrid, int eightNeighbours) {
    walkLayer = movesGrid->MoveLayer();
    seenLayer = movesGrid->SightLayer();
    eight = eightNeighbours;
    goalX = gx;
    goalY = gy;
    goalCell = CellOnMap(gx, gy) ? CellIndex(gx, gy) : -1;
    goalNear = std::abs(goalX) < kNearGoal && std::abs(goalY) < kNearGoal;
    const int goal = FindPath(startX, startY);
    if (goal == kNone) {
        path->PrependPoint(std::int16_t(startX * kCellPixels), std::int16_t(startY * kCellPixels));
    } else {
        // Every parent has a g one below its child's, so the chain ends at the start.
        for (int n = goal; n != kNone; n = nodes[n].parent)
            path->PrependPoint(std::int16_t(kNeighbours.x[nodes[n].cell] * kCellPixels),
                               std::int16_t(kNeighbours.y[nodes[n].cell] * kCellPixels));
    }
    for (int i = 0; i < nodeCount; ++i)
        byCell[nodes[i].cell] = kNone;
    nodeCount = 0;
    stack.clear();
    ClearOpen();
}

// The squared distance to the goal.
inline std::int32_t PATHFINDER::Estimate(int x, int y) const {
    if (goalNear) return (x - goalX) * (x - goalX) + (y - goalY) * (y - goalY);
    return EstimateFar(x, y);
}

// The same, for a goal absurdly far off the map, held at a size that g can
// still be added to.
std::int32_t PATHFINDER::EstimateFar(int x, int y) const {
    constexpr std::int64_t kFar = 1 << 16; // past this the estimate is held anyway
    const std::int64_t dx = std::clamp<std::int64_t>(std::int64_t(x) - goalX, -kFar, kFar);
    const std::int64_t dy = std::clamp<std::int64_t>(std::int64_t(y) - goalY, -kFar, kFar);
    return std::int32_t(std::min<std::int64_t>(dx * dx + dy * dy, std::int64_t(1) << 30));
}

inline void PATHFINDER::MarkRank(int rank) {
    filled[rank / 64] |= std::uint64_t(1) << (rank % 64);
    filledWords |= std::uint64_t(1) << (rank / 64);
}

inline void PATHFINDER::UnmarkRank(int rank) {
    filled[rank / 64] &= ~(std::uint64_t(1) << (rank % 64));
    if (!filled[rank / 64]) filledWords &= ~(std::uint64_t(1) << (rank / 64));
}

inline void PATHFINDER::Append(int rank, int node) {
    nodes[node].next = kNone;
    nodes[node].rank = std::int16_t(rank);
    if (bottom[rank] == kNone) {
        top[rank] = std::int16_t(node);
        MarkRank(rank);
    } else {
        nodes[bottom[rank]].next = std::int16_t(node);
    }
    bottom[rank] = std::int16_t(node);
}

inline int PATHFINDER::PopFront(int rank) {
    const int node = top[rank];
    top[rank] = nodes[node].next;
    if (top[rank] == kNone) {
        bottom[rank] = kNone;
        UnmarkRank(rank);
    }
    return node;
}

inline int PATHFINDER::FirstRank() const {
    const int w = std::countr_zero(filledWords);
    return w * 64 + std::countr_zero(filled[std::size_t(w)]);
}

int PATHFINDER::FindPath(int sx, int sy) {
    ClearOpen();
    if (!CellOnMap(sx, sy)) return kNone;
    Insert(NewNode(kNone, CellIndex(sx, sy), 0));
    for (;;) {
        const int best = ReturnBestNode();
        if (best == kNone) return kNone;
        if (nodes[best].cell == goalCell) return best;
        GenerateSuccessors(best);
    }
}

int PATHFINDER::ReturnBestNode() {
    int best = kNone;
    if (ranked) {
        if (!filledWords) return kNone;
        const int rank = FirstRank();
        best = PopFront(rank);
        if (top[rank] != kNone && nodes[top[rank]].f != rank) Resplit(rank, -1);
    } else if (openHead != kNone) {
        best = openHead;
        openHead = nodes[best].next;
    }
    if (best != kNone) nodes[best].closed = true;
    return best;
}

// Each walkable neighbour, in the rules' order, is marked as examined and
// offered: a new cell becomes a waiting node, a known one may be lowered.
void PATHFINDER::GenerateSuccessors(int node) {
    const int from = nodes[node].cell;
    const std::int16_t* around = eight ? kNeighbours.eight[from] : kNeighbours.four[from];
    const int count = eight ? 8 : 4;
    const std::int32_t g = nodes[node].g + kStepCost;
    for (int i = 0; i < count; ++i) {
        const int cell = around[i];
        if (cell < 0 || walkLayer[cell] != kWalkable) continue;
        seenLayer[cell] = kWalkable;
        int child = byCell[cell];
        if (child == kNone) {
            child = NewNode(node, cell, g);
            Insert(child);
        } else if (g < nodes[child].g) {
            Improve(node, child, g);
        }
        SEARCHNODE& n = nodes[node];
        n.child[n.childCount++] = std::int16_t(child);
    }
}

// A cheaper way to a known node: a waiting one is lowered in place, an
// expanded one passes it on. The parent's own g is never lowered by this, so
// its children can be listed before or after.
void PATHFINDER::Improve(int parent, int known, std::int32_t g) {
    nodes[known].parent = std::int16_t(parent);
    SetG(known, g);
    if (nodes[known].closed) PropagateDown(known);
}

int PATHFINDER::NewNode(int parent, int cell, std::int32_t g) {
    const int index = nodeCount++;
    SEARCHNODE& n = nodes[index];
    n.h = Estimate(kNeighbours.x[cell], kNeighbours.y[cell]);
    n.g = g;
    n.f = g + n.h;
    n.cell = std::int16_t(cell);
    n.parent = std::int16_t(parent);
    n.next = kNone;
    n.childCount = 0;
    n.closed = false;
    byCell[cell] = std::int16_t(index);
    return index;
}

void PATHFINDER::Insert(int node) {
    const std::int32_t f = nodes[node].f;
    if (ranked && (f < 0 || f >= kRanks)) RunsToList();
    if (!ranked) {
        InsertInList(node);
    } else if (top[f] == kNone) {
        Append(f, node);
    } else {
        nodes[node].next = top[f];
        nodes[node].rank = std::int16_t(f);
        top[f] = std::int16_t(node);
    }
}

void PATHFINDER::InsertInList(int node) {
    std::int16_t* link = &openHead;
    while (*link != kNone && nodes[*link].f < nodes[node].f)
        link = &nodes[*link].next;
    nodes[node].next = *link;
    *link = std::int16_t(node);
}

// A waiting node keeps its place in OPEN; when it led its run, the run is
// split again from there.
void PATHFINDER::SetG(int node, std::int32_t g) {
    SEARCHNODE& n = nodes[node];
    n.g = g;
    n.f = g + n.h;
    if (!n.closed && ranked && top[n.rank] == node) Resplit(n.rank, RankBelow(n.rank));
}

// The nodes of run `rank` from its first, with `highest` the highest f before
// the run, go to the runs of the highest f so far until that is the run's own
// again; the rest stay.
void PATHFINDER::Resplit(int rank, int highest) {
    while (top[rank] != kNone) {
        highest = std::max<int>(highest, nodes[top[rank]].f);
        if (highest == rank) return;
        Append(highest, PopFront(rank));
    }
}

void PATHFINDER::ClearOpen() {
    for (std::uint64_t words = filledWords; words; words &= words - 1) {
        const int w = std::countr_zero(words);
        for (std::uint64_t bits = filled[w]; bits; bits &= bits - 1) {
            const int f = w * 64 + std::countr_zero(bits);
            top[f] = bottom[f] = kNone;
        }
        filled[w] = 0;
    }
    filledWords = 0;
    openHead = kNone;
    ranked = true;
}

int PATHFINDER::RankBelow(int rank) const {
    int w = rank / 64;
    const std::uint64_t bits = filled[std::size_t(w)] & ((std::uint64_t(1) << (rank % 64)) - 1);
    if (bits) return w * 64 + 63 - std::countl_zero(bits);
    const std::uint64_t words = filledWords & ((std::uint64_t(1) << w) - 1);
    if (!words) return -1;
    w = 63 - std::countl_zero(words);
    return w * 64 + 63 - std::countl_zero(filled[std::size_t(w)]);
}

// The runs in rank order, each from its first node, are the list.
void PATHFINDER::RunsToList() {
    std::int16_t* link = &openHead;
    for (std::uint64_t words = filledWords; words; words &= words - 1) {
        const int w = std::countr_zero(words);
        for (std::uint64_t bits = filled[w]; bits; bits &= bits - 1) {
            const int f = w * 64 + std::countr_zero(bits);
            *link = top[f];
            link = &nodes[bottom[f]].next;
            top[f] = bottom[f] = kNone;
        }
        filled[w] = 0;
    }
    *link = kNone;
    filledWords = 0;
    ranked = false;
}

// Passes each lowered node's g on to its children, depth first.
void PATHFINDER::PropagateDown(int node) {
    stack.push_back(std::int16_t(node));
    while (!stack.empty()) {
        const int from = stack.back();
        stack.pop_back();
        const std::int32_t g = nodes[from].g + kStepCost;
        for (int i = 0; i < nodes[from].childCount; ++i) {
            const int child = nodes[from].child[i];
            if (g >= nodes[child].g) continue;
            SetG(child, g);
            nodes[child].parent = std::int16_t(from);
            stack.push_back(std::int16_t(child));
        }
    }
}
