// Where the heroes stand when a battle begins: six cells for each battle
// number (0-9) of each quest (0-3), party slot 0 first. Every map must leave
// its six cells walkable and free. The game keeps the same table.
#pragma once

#include <array>

namespace content {

struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

constexpr int kStartSlots = 6;
using StartCells = std::array<Cell, kStartSlots>;

const StartCells& HeroStartCells(int quest, int battle);

} // namespace content
