// OPENLIST: the path search's waiting cells, in the order it takes them.
//
// OPEN is one list: a new cell goes in front of the first waiting cell whose
// f is not below its own, a cell whose f is lowered keeps its place, the
// first cell is taken. It is held as runs, one for each value the highest f
// so far takes along the list (a cell's rank), each run in list order. The
// first cell of a run has the run's f and the others no more, so a new cell
// of f goes in front of run f or starts it (it belongs before every higher
// run and after every lower one), and only taking or lowering a run's first
// cell splits that run. A search whose f can reach kRanks (a goal far off the
// map) holds OPEN as the plain list instead.
//
// Nothing needs clearing between searches but the bit set of filled runs: a
// run's first and last cell, and a cell's link, f and rank, are only read
// while the run or cell is in OPEN.
#pragma once

#include "battle/grid/map_cells.h"

#include <algorithm>
#include <bit>
#include <cstdint>

class OPENLIST {
  public:
    static constexpr int kRanks = 4096;
    static constexpr std::int16_t kNone = -1;

    // Empties OPEN and holds it in runs, or as the plain list when `runs` is false.
    void Clear(bool runs);
    void Insert(int cell, std::int32_t f);
    // The first waiting cell, taken out of OPEN; kNone when none waits.
    int TakeFirst();
    // In runs: the first run's rank, kRanks when none waits; and taking its
    // first cell when the caller knows it already.
    int FirstRank() const { return lowest; }
    void TakeFirstOf(int r, int first);
    // A waiting cell's f goes down by `by` (above 0); it keeps its place.
    void Lower(int cell, std::int32_t by);

  private:
    bool Filled(unsigned r) const { return (filled[r / 64] >> (r % 64)) & 1; }
    void Mark(int r);
    void Unmark(int r);
    void Append(int r, int cell);
    void Resplit(int r, int highest);
    int FirstFilled() const;
    int RankBelow(int r) const;
    void InsertInList(int cell);

    std::int32_t f[kMapCells];
    std::int16_t next[kMapCells]; // the next cell in the run, or in the plain list
    std::int16_t rank[kMapCells];
    std::int16_t top[kRanks], bottom[kRanks]; // each run's first and last cell
    std::uint64_t filled[kRanks / 64] = {};   // the ranks that have a run
    std::uint64_t filledWords = 0;            // the words of `filled` not 0
    int lowest = kRanks;                      // the first run, kRanks when there is none
    std::int16_t head = kNone;                // the plain list
    bool ranked = true;
};

inline void OPENLIST::Clear(bool runs) {
    for (std::uint64_t words = filledWords; words; words &= words - 1)
        filled[std::countr_zero(words)] = 0;
    filledWords = 0;
    lowest = kRanks;
    head = kNone;
    ranked = runs;
}

inline void OPENLIST::Mark(int r) {
    filled[unsigned(r) / 64] |= std::uint64_t(1) << (unsigned(r) % 64);
    filledWords |= std::uint64_t(1) << (unsigned(r) / 64);
    lowest = std::min(lowest, r);
}

inline void OPENLIST::Unmark(int r) {
    const unsigned w = unsigned(r) / 64;
    filled[w] &= ~(std::uint64_t(1) << (unsigned(r) % 64));
    if (!filled[w]) filledWords &= ~(std::uint64_t(1) << w);
    if (r == lowest) lowest = filledWords ? FirstFilled() : kRanks; // none is below r
}

inline int OPENLIST::FirstFilled() const {
    const int w = std::countr_zero(filledWords);
    return w * 64 + std::countr_zero(filled[w]);
}

inline void OPENLIST::Insert(int cell, std::int32_t cellF) {
    f[cell] = cellF;
    if (!ranked) {
        InsertInList(cell);
        return;
    }
    // In front of run cellF, or the whole of it.
    rank[cell] = std::int16_t(cellF);
    if (Filled(cellF)) {
        next[cell] = top[cellF];
    } else {
        next[cell] = kNone;
        bottom[cellF] = std::int16_t(cell);
        Mark(cellF);
    }
    top[cellF] = std::int16_t(cell);
}

inline void OPENLIST::Append(int r, int cell) {
    rank[cell] = std::int16_t(r);
    next[cell] = kNone;
    if (Filled(r)) {
        next[bottom[r]] = std::int16_t(cell);
    } else {
        top[r] = std::int16_t(cell);
        Mark(r);
    }
    bottom[r] = std::int16_t(cell);
}

inline int OPENLIST::TakeFirst() {
    if (!ranked) {
        const int first = head;
        if (first != kNone) head = next[first];
        return first;
    }
    if (lowest == kRanks) return kNone;
    const int first = top[lowest];
    TakeFirstOf(lowest, first);
    return first;
}

inline void OPENLIST::TakeFirstOf(int r, int first) {
    const int after = next[first];
    if (after == kNone) {
        Unmark(r);
    } else {
        top[r] = std::int16_t(after);
        if (f[after] != r) Resplit(r, -1);
    }
}

inline void OPENLIST::Lower(int cell, std::int32_t by) {
    f[cell] -= by;
    if (ranked && top[rank[cell]] == cell) Resplit(rank[cell], RankBelow(rank[cell]));
}
