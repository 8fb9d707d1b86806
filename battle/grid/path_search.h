// PATHSEARCH: the path finder's search over map cells, by the rules in
// path_finder.h.
//
// Every record is kept by cell: its gate (blocked, walkable and not met yet,
// or its g once met), made from the walkable cells for each search and
// bordered by blocked cells so that every neighbour can be read; the parent;
// and a stamp saying whether a met cell waits or was expanded. The stamps of
// a search are two numbers past the last one's, so they are cleared only when
// that count starts over.
#pragma once

#include "battle/grid/map_cells.h"
#include "battle/grid/path_open.h"

#include <cstdint>
#include <climits>
#include <vector>

class PATHSEARCH {
  public:
    static constexpr std::int16_t kNone = -1;

    PATHSEARCH();

    // The goal's cell when the search from the start reaches it, else kNone.
    // walk is the grid's aMoves; seen, its cMoves, gets 15 on each cell the
    // search examines and finds walkable.
    int Find(const std::int16_t* walk, std::int16_t* seen, int sx, int sy, int gx, int gy,
             bool eight);
    // The cell before `cell` on the walk found, kNone before the start.
    int Parent(int cell) const { return parent[cell]; }

  private:
    template <int kDirs, bool kNear> int Run(int start);
    template <int kDirs, bool kNear> [[gnu::always_inline]] inline int Expand(int from);
    template <int kDirs, bool kNear> [[gnu::noinline]] void OfferInTurn(int from);
    template <int kDirs> void MarkStartExamined(int start);
    template <int kDirs> [[gnu::noinline]] void PassDown(int lowered);
    template <int kDirs> void Reroute(int cell, int from, int steps);
    template <int kDirs, typename TEST> unsigned GateBits(int from, TEST test) const;
    std::int16_t& G(int cell) { return gate[kBorder + cell]; }
    std::int16_t G(int cell) const { return gate[kBorder + cell]; }
    bool Waiting(int cell) const { return stamp[cell] == stampOpen; }
    bool Expanded(int cell) const { return stamp[cell] == stampOpen + 1; }
    void NextStamps();
    static void MakeGates(const std::int16_t* __restrict walk, std::int16_t* __restrict out);

    const std::int16_t* walkLayer = nullptr;
    std::int16_t* seenLayer = nullptr;
    int goalX = 0, goalY = 0;
    std::uint16_t stampOpen = 0; // the stamp of a waiting cell; expanded is one more
    static constexpr std::int16_t kBlocked = INT16_MIN; // below every g
    static constexpr std::int16_t kUnknown = INT16_MAX; // above every g
    static constexpr int kBorder = kMapCols + 1;        // reaches past every neighbour
    // The gate of each cell and of a border round the map: kBlocked, kUnknown,
    // or the g of a met cell. A start that is not walkable reads as met with
    // g 0, which no step lowers, so it is never offered as anything.
    std::int16_t gate[kBorder + kMapCells + kBorder];
    std::uint16_t stamp[kMapCells];  // below stampOpen: not met in this search
    std::int16_t parent[kMapCells];  // kNone at the start
    std::vector<std::int16_t> stack; // the cells still to pass a lowered g on
    OPENLIST open;
};
