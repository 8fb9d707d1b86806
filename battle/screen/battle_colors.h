// The battle screen's sixteen drawing colours, by index.
#pragma once

#include "w32/base.h"

namespace battlecolor {
constexpr int Black = 0;  // blocked terrain on the minimap
constexpr int White = 1;  // brackets in a quest battle
constexpr int Grey = 2;   // open terrain on the minimap
constexpr int Red = 5;    // enemy dots, brackets in the training battle
constexpr int Yellow = 9; // box and goal-item dots
constexpr int Blue = 11;  // hero dots
} // namespace battlecolor

constexpr int kBattleColorCount = 16;
extern const w32::COLORREF kBattleColors[kBattleColorCount];
