#include "battle/grid/path_open.h"

// The cells of run r from its first, with `highest` the highest f before
// the run, go to the runs of the highest f so far until that is the run's own
// again; the rest stay.
void OPENLIST::Resplit(int r, int highest) {
    for (int cell = top[r];;) {
        highest = std::max(highest, f[cell]);
        if (highest == r) {
            top[r] = std::int16_t(cell);
            return;
        }
        const int after = next[cell];
        Append(highest, cell);
        if (after == kNone) {
            Unmark(r);
            return;
        }
        cell = after;
    }
}

// The highest rank below r that has a run, or -1.
int OPENLIST::RankBelow(int r) const {
    int w = r / 64;
    const std::uint64_t bits = filled[w] & ((std::uint64_t(1) << (r % 64)) - 1);
    if (bits) return w * 64 + 63 - std::countl_zero(bits);
    const std::uint64_t words = filledWords & ((std::uint64_t(1) << w) - 1);
    if (!words) return -1;
    w = 63 - std::countl_zero(words);
    return w * 64 + 63 - std::countl_zero(filled[w]);
}

void OPENLIST::InsertInList(int cell) {
    std::int16_t* link = &head;
    while (*link != kNone && f[*link] < f[cell])
        link = &next[*link];
    next[cell] = *link;
    *link = std::int16_t(cell);
}
