#include "battle/grid/path_search.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <utility>

namespace {

constexpr std::int16_t kWalkable = 15;

struct STEP {
    std::int8_t dx, dy;
};
// The orders neighbours are offered in: NW, N, NE, E, SE, S, SW, W, and N, E, S, W.
constexpr STEP kEight[8] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
constexpr STEP kFour[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// Each cell's neighbours in the order they are offered (the cell itself
// where the neighbour is off the map, so that every one can be read) and the
// bits of those on the map.
template <int kDirs> struct AROUND {
    std::int16_t cell[kMapCells][kDirs];
    std::uint8_t onMap[kMapCells];
};
template <int kDirs> constexpr AROUND<kDirs> MakeAround(const STEP (&steps)[kDirs]) {
    AROUND<kDirs> table{};
    for (int c = 0; c < kMapCells; ++c) {
        const int x = c % kMapCols, y = c / kMapCols;
        for (int i = 0; i < kDirs; ++i) {
            const int nx = x + steps[i].dx, ny = y + steps[i].dy;
            const bool on = CellOnMap(nx, ny);
            table.cell[c][i] = std::int16_t(on ? CellIndex(nx, ny) : c);
            table.onMap[c] = std::uint8_t(table.onMap[c] | (on ? 1 << i : 0));
        }
    }
    return table;
}
constexpr AROUND<8> kAroundEight = MakeAround(kEight);
constexpr AROUND<4> kAroundFour = MakeAround(kFour);
template <int kDirs> constexpr const AROUND<kDirs>& Around() {
    if constexpr (kDirs == 8)
        return kAroundEight;
    else
        return kAroundFour;
}

// The bits of the neighbours listed in `around` for which test(cell) holds,
// all tested at once.
template <typename TEST, std::size_t... kI>
inline unsigned Bits(const std::int16_t* around, TEST test, std::index_sequence<kI...>) {
    return ((unsigned(test(around[kI])) << kI) | ...);
}
template <int kDirs, typename TEST> inline unsigned Bits(const std::int16_t* around, TEST test) {
    return Bits(around, test, std::make_index_sequence<kDirs>());
}

// Each cell's column and row.
struct PLACES {
    std::int8_t x[kMapCells], y[kMapCells];
};
constexpr PLACES MakePlaces() {
    PLACES places{};
    for (int c = 0; c < kMapCells; ++c) {
        places.x[c] = std::int8_t(c % kMapCols);
        places.y[c] = std::int8_t(c / kMapCols);
    }
    return places;
}
constexpr PLACES kPlaces = MakePlaces();

// The squared distance of a goal this far off the map, held at a size that
// g can still be added to.
std::int32_t EstimateFar(int x, int y, int gx, int gy) {
    constexpr std::int64_t kFar = 1 << 16; // past this the estimate is held anyway
    const std::int64_t dx = std::clamp<std::int64_t>(std::int64_t(x) - gx, -kFar, kFar);
    const std::int64_t dy = std::clamp<std::int64_t>(std::int64_t(y) - gy, -kFar, kFar);
    return std::int32_t(std::min<std::int64_t>(dx * dx + dy * dy, std::int64_t(1) << 30));
}

// Whether every f of a search towards (gx, gy) stays below OPEN's ranks: the
// largest squared distance on the map plus the longest chain of steps.
bool FitsTheRanks(int gx, int gy) {
    auto farthest = [](std::int64_t goal, int size) {
        return std::min<std::int64_t>(std::max(std::abs(goal), std::abs(goal - (size - 1))),
                                      OPENLIST::kRanks);
    };
    const std::int64_t dx = farthest(gx, kMapCols), dy = farthest(gy, kMapRows);
    return dx * dx + dy * dy + kMapCells < OPENLIST::kRanks;
}

} // namespace

PATHSEARCH::PATHSEARCH() : stamp{} {
    stack.reserve(kMapCells);
}

void PATHSEARCH::NextStamps() {
    stampOpen = std::uint16_t(stampOpen + 2);
    if (stampOpen == 0) { // the stamps went round: none may look current
        std::fill(std::begin(stamp), std::end(stamp), std::uint16_t(0));
        stampOpen = 2;
    }
}

int PATHSEARCH::Find(const std::int16_t* walk, std::int16_t* seen, int sx, int sy, int gx, int gy,
                     bool eight) {
    if (!CellOnMap(sx, sy)) return kNone;
    walkLayer = walk;
    seenLayer = seen;
    goalX = gx;
    goalY = gy;
    nearGoal = FitsTheRanks(gx, gy);
    NextStamps();
    open.Clear(nearGoal);
    const int start = CellIndex(sx, sy);
    return eight ? Run<8>(start) : Run<4>(start);
}

// The squared distance to the goal.
inline std::int32_t PATHSEARCH::Estimate(int cell) const {
    const int x = kPlaces.x[cell], y = kPlaces.y[cell];
    if (nearGoal) return (x - goalX) * (x - goalX) + (y - goalY) * (y - goalY);
    return EstimateFar(x, y, goalX, goalY);
}

template <int kDirs> int PATHSEARCH::Run(int start) {
    const int goal = CellOnMap(goalX, goalY) ? CellIndex(goalX, goalY) : kNone;
    stamp[start] = stampOpen;
    g[start] = 0;
    parent[start] = kNone;
    open.Insert(start, Estimate(start));
    int best;
    while ((best = open.TakeFirst()) != kNone && best != goal) {
        stamp[best] = std::uint16_t(stampOpen + 1);
        Expand<kDirs>(best);
    }
    MarkStartExamined<kDirs>(start);
    return best;
}

// Each walkable neighbour, in the rules' order, is offered: a new cell is
// marked as examined and starts waiting, a known one (examined already, but
// for the start: see MarkStartExamined) may be lowered.
template <int kDirs> void PATHSEARCH::Expand(int from) {
    const std::int16_t* around = Around<kDirs>().cell[from];
    const unsigned walkable =
        Bits<kDirs>(around, [&](int c) { return walkLayer[c] == kWalkable; }) &
        Around<kDirs>().onMap[from];
    children[from] = std::uint8_t(walkable);
    OfferInTurn<kDirs>(from, walkable);
}

template <int kDirs> void PATHSEARCH::OfferInTurn(int from, unsigned walkable) {
    const std::int16_t* around = Around<kDirs>().cell[from];
    const int steps = g[from] + 1;
    for (; walkable; walkable &= walkable - 1) {
        const int cell = around[std::countr_zero(walkable)];
        if (stamp[cell] < stampOpen)
            Meet(cell, from, steps);
        else if (steps < g[cell])
            Reroute<kDirs>(cell, from, steps);
    }
}

// A cell met for the first time is examined and starts waiting.
inline void PATHSEARCH::Meet(int cell, int from, int steps) {
    seenLayer[cell] = kWalkable;
    stamp[cell] = stampOpen;
    g[cell] = std::int16_t(steps);
    parent[cell] = std::int16_t(from);
    open.Insert(cell, steps + Estimate(cell));
}

// The start is examined when it is walkable and a neighbour was expanded
// (each offers it, neighbours being mutual).
template <int kDirs> void PATHSEARCH::MarkStartExamined(int start) {
    if (walkLayer[start] != kWalkable) return;
    const unsigned expanded =
        Bits<kDirs>(Around<kDirs>().cell[start], [&](int c) { return Expanded(c); });
    if (expanded & Around<kDirs>().onMap[start]) seenLayer[start] = kWalkable;
}

// A cheaper way to a known cell: a waiting one is lowered in place, an
// expanded one passes it on. The expanding cell's own g is never lowered by
// this, so its children can be listed before or after.
template <int kDirs> void PATHSEARCH::Reroute(int cell, int from, int steps) {
    const int by = g[cell] - steps;
    g[cell] = std::int16_t(steps);
    parent[cell] = std::int16_t(from);
    if (Waiting(cell))
        open.Lower(cell, by);
    else
        PassDown<kDirs>(cell);
}

// Passes a lowered cell's g on to its children, depth first; a waiting cell
// has none. Lowering one child changes neither the others' g nor, in the end,
// OPEN (its order is the nodes' places and their f), so the children to
// lower are found at once.
template <int kDirs> void PATHSEARCH::PassDown(int lowered) {
    stack.push_back(std::int16_t(lowered));
    while (!stack.empty()) {
        const int from = stack.back();
        stack.pop_back();
        if (!Expanded(from)) continue;
        const std::int16_t* around = Around<kDirs>().cell[from];
        const int steps = g[from] + 1;
        const unsigned closer =
            Bits<kDirs>(around, [&](int c) { return steps < g[c]; }) & children[from];
        for (unsigned kids = closer; kids; kids &= kids - 1) {
            const int child = around[std::countr_zero(kids)];
            const int by = g[child] - steps;
            g[child] = std::int16_t(steps);
            if (Waiting(child)) open.Lower(child, by);
            parent[child] = std::int16_t(from);
            stack.push_back(std::int16_t(child));
        }
    }
}
