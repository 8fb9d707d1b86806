// Where each party slot stands when a battle starts, by quest (0 to 3, 4 the
// training battle) and battle number (0 to 9): pixel positions of cell corners.
#pragma once

#include <cstdint>

struct STARTCELL {
    std::int16_t x, y;
};

constexpr int kStartQuests = 5;
constexpr int kStartBattles = 10;
constexpr int kStartSlots = 6;

extern const STARTCELL kHeroStartCells[kStartQuests][kStartBattles][kStartSlots];

// The start position of a slot; false (nothing written) for a quest, battle
// or slot outside the table.
bool FindHeroStart(int quest, int battle, int slot, STARTCELL* out);
