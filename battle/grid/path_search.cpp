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

// The step to each neighbour in the order they are offered, as a change of
// cell number, and the bits of the neighbours on the map of each cell.
template <int kDirs> struct AROUND {
    int step[kDirs];
    std::uint8_t onMap[kMapCells];
};
template <int kDirs> constexpr AROUND<kDirs> MakeAround(const STEP (&steps)[kDirs]) {
    AROUND<kDirs> table{};
    for (int i = 0; i < kDirs; ++i)
        table.step[i] = steps[i].dx + kMapCols * steps[i].dy;
    for (int c = 0; c < kMapCells; ++c)
        for (int i = 0; i < kDirs; ++i)
            if (CellOnMap(c % kMapCols + steps[i].dx, c / kMapCols + steps[i].dy))
                table.onMap[c] = std::uint8_t(table.onMap[c] | 1 << i);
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
template <int kDirs> constexpr const STEP& StepOf(int i) {
    if constexpr (kDirs == 8)
        return kEight[i];
    else
        return kFour[i];
}

// visit(i) for each neighbour i in order, i a constant.
template <int kDirs, typename VISIT> inline void EachNeighbour(VISIT visit) {
    [&]<int... kI>(std::integer_sequence<int, kI...>) {
        (visit(std::integral_constant<int, kI>()), ...);
    }
    (std::make_integer_sequence<int, kDirs>());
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

// The squared distance from (x, y) to the goal (gx, gy).
template <bool kNear> inline std::int32_t Estimate(int x, int y, int gx, int gy) {
    if constexpr (kNear)
        return (x - gx) * (x - gx) + (y - gy) * (y - gy);
    else
        return EstimateFar(x, y, gx, gy);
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

// Each cell's gate before the search meets it, from its aMoves (a plain loop
// over two arrays that do not overlap, which the compiler does eight at a time).
void PATHSEARCH::MakeGates(const std::int16_t* __restrict walk, std::int16_t* __restrict out) {
    for (int c = 0; c < kMapCells; ++c)
        out[c] = walk[c] == kWalkable ? kUnknown : kBlocked;
}

PATHSEARCH::PATHSEARCH() : stamp{} {
    std::fill(std::begin(gate), std::end(gate), kBlocked);
    stack.resize(kMapCells);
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
    MakeGates(walk, gate + kBorder);
    const bool near = FitsTheRanks(gx, gy);
    NextStamps();
    open.Clear(near);
    const int start = CellIndex(sx, sy);
    if (eight) return near ? Run<8, true>(start) : Run<8, false>(start);
    return near ? Run<4, true>(start) : Run<4, false>(start);
}

// The bits of the neighbours of `from` whose gate passes test.
template <int kDirs, typename TEST>
inline unsigned PATHSEARCH::GateBits(int from, TEST test) const {
    unsigned bits = 0;
    EachNeighbour<kDirs>(
        [&](auto i) { bits |= unsigned(test(G(from + Around<kDirs>().step[i]))) << i; });
    return bits & Around<kDirs>().onMap[from];
}

template <int kDirs, bool kNear> int PATHSEARCH::Run(int start) {
    const int goal = CellOnMap(goalX, goalY) ? CellIndex(goalX, goalY) : kNone;
    stamp[start] = stampOpen;
    G(start) = 0;
    parent[start] = kNone;
    open.Insert(start, Estimate<kNear>(kPlaces.x[start], kPlaces.y[start], goalX, goalY));
    int best = open.TakeFirst();
    while (best != kNone && best != goal) {
        stamp[best] = std::uint16_t(stampOpen + 1);
        best = Expand<kDirs, kNear>(best);
    }
    MarkStartExamined<kDirs>(start);
    return best;
}

// Each walkable neighbour, in the rules' order, is offered: a new cell is
// marked as examined and starts waiting, a known one (examined already, but
// for the start: see MarkStartExamined) may be lowered. Lowering one can
// change what the later ones are and where they go in OPEN, so then they are
// offered one by one; otherwise each is new or left alone, and that is known
// for all of them at once. Gives the next cell taken from OPEN: when no cell
// was lowered and a new cell's f is not above every other, it is the newest
// of the lowest f.
template <int kDirs, bool kNear> int PATHSEARCH::Expand(int from) {
    const int steps = G(from) + 1;
    const unsigned fresh = GateBits<kDirs>(from, [](int g) { return g == kUnknown; });
    const unsigned closer = GateBits<kDirs>(from, [&](int g) { return steps < g; });
    if (closer & ~fresh) {
        OfferInTurn<kDirs, kNear>(from);
        return open.TakeFirst();
    }
    const std::uint16_t open0 = stampOpen;
    const int x = kPlaces.x[from], y = kPlaces.y[from], gx = goalX, gy = goalY;
    std::int16_t* seen = seenLayer;
    const int waitingRank = kNear ? open.FirstRank() : 0;
    int lowestF = OPENLIST::kRanks, newest = kNone;
    EachNeighbour<kDirs>([&](auto i) {
        if (!(fresh & 1u << i)) return;
        const int cell = from + Around<kDirs>().step[i];
        seen[cell] = kWalkable;
        stamp[cell] = open0;
        G(cell) = std::int16_t(steps);
        parent[cell] = std::int16_t(from);
        const int f =
            steps + Estimate<kNear>(x + StepOf<kDirs>(i).dx, y + StepOf<kDirs>(i).dy, gx, gy);
        open.Insert(cell, f);
        if (f <= lowestF) {
            lowestF = f;
            newest = cell;
        }
    });
    if (!kNear || newest == kNone || lowestF > waitingRank) return open.TakeFirst();
    open.TakeFirstOf(lowestF, newest);
    return newest;
}

// Expand's neighbours one at a time, each as the ones before it left it.
template <int kDirs, bool kNear> void PATHSEARCH::OfferInTurn(int from) {
    const int steps = G(from) + 1;
    for (unsigned walkable = GateBits<kDirs>(from, [](int g) { return g != kBlocked; }); walkable;
         walkable &= walkable - 1) {
        const int cell = from + Around<kDirs>().step[std::countr_zero(walkable)];
        if (G(cell) != kUnknown) {
            if (steps < G(cell)) Reroute<kDirs>(cell, from, steps);
            continue;
        }
        seenLayer[cell] = kWalkable;
        stamp[cell] = stampOpen;
        G(cell) = std::int16_t(steps);
        parent[cell] = std::int16_t(from);
        open.Insert(cell, steps + Estimate<kNear>(kPlaces.x[cell], kPlaces.y[cell], goalX, goalY));
    }
}

// The start is examined when it is walkable and a neighbour was expanded
// (each offers it, neighbours being mutual).
template <int kDirs> void PATHSEARCH::MarkStartExamined(int start) {
    if (walkLayer[start] != kWalkable) return;
    unsigned expanded = 0;
    EachNeighbour<kDirs>([&](auto i) {
        const int c = std::clamp(start + Around<kDirs>().step[i], 0, kMapCells - 1);
        expanded |= unsigned(Expanded(c)) << i;
    });
    if (expanded & Around<kDirs>().onMap[start]) seenLayer[start] = kWalkable;
}

// A cheaper way to a known cell: a waiting one is lowered in place, an
// expanded one passes it on. The expanding cell's own g is never lowered by
// this, so its children can be listed before or after.
template <int kDirs> void PATHSEARCH::Reroute(int cell, int from, int steps) {
    const int by = G(cell) - steps;
    G(cell) = std::int16_t(steps);
    parent[cell] = std::int16_t(from);
    if (Waiting(cell))
        open.Lower(cell, by);
    else
        PassDown<kDirs>(cell);
}

// Passes a lowered cell's g on to its children (its walkable neighbours, all
// known), depth first. A waiting cell has none, so only expanded ones go on
// the stack. Lowering one child changes neither the others' g nor, in the
// end, OPEN (its order is the cells' places and their f), so the children to
// lower are found at once.
template <int kDirs> void PATHSEARCH::PassDown(int lowered) {
    std::size_t size = 0;
    stack[size++] = std::int16_t(lowered);
    while (size) {
        const int from = stack[--size];
        const int steps = G(from) + 1;
        const unsigned closer = GateBits<kDirs>(from, [&](int g) { return steps < g; });
        if (size + kDirs > stack.size()) stack.resize(2 * stack.size());
        EachNeighbour<kDirs>([&](auto i) {
            if (!(closer & 1u << i)) return;
            const int child = from + Around<kDirs>().step[i];
            const int by = G(child) - steps;
            G(child) = std::int16_t(steps);
            parent[child] = std::int16_t(from);
            if (Waiting(child))
                open.Lower(child, by);
            else
                stack[size++] = std::int16_t(child);
        });
    }
}
