// PATHSEARCH: the path finder's search over map cells, by the rules in
// path_finder.h.
//
// Every record is kept by cell: g, the parent, the walkable neighbours it was
// expanded with (its children), and a stamp saying whether the cell is
// unknown, waiting or expanded in the current search. The stamps of a search
// are two numbers past the last one's, so a new search clears nothing.
#pragma once

#include "battle/grid/map_cells.h"
#include "battle/grid/path_open.h"

#include <cstdint>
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
    template <int kDirs, bool kNear>
    [[gnu::noinline]] void OfferInTurn(int from, unsigned walkable);
    template <int kDirs> void MarkStartExamined(int start);
    template <int kDirs> [[gnu::noinline]] void PassDown(int lowered);
    template <int kDirs> void Reroute(int cell, int from, int steps);
    template <bool kNear> std::int32_t Estimate(int x, int y) const;
    bool Waiting(int cell) const { return stamp[cell] == stampOpen; }
    bool Expanded(int cell) const { return stamp[cell] == stampOpen + 1; }
    void NextStamps();

    const std::int16_t* walkLayer = nullptr;
    std::int16_t* seenLayer = nullptr;
    int goalX = 0, goalY = 0;
    std::uint16_t stampOpen = 0;       // the stamp of a waiting cell; expanded is one more
    std::uint16_t stamp[kMapCells];    // below stampOpen: not met in this search
    std::int16_t g[kMapCells];         // steps from the start (read, unused, before a meeting)
    std::int16_t parent[kMapCells];    // kNone at the start
    std::uint16_t children[kMapCells]; // an expanded cell's walkable neighbours, a bit each
    std::vector<std::int16_t> stack;   // the cells still to pass a lowered g on
    OPENLIST open;
};
