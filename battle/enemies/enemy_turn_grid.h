// What the steps of the enemy turn share: the grid for the acting enemy, the
// ground its plan is made on, the bracket and the labelled redraw.
#pragma once

#include "battle/enemies/enemy_ai.h"

#include "w32/base.h"

#include <cstdint>

class BATTLE;
class MOVES;

// The battle's record, map and tile table, with the acting enemy.
PLANGROUND PlanGroundOf(BATTLE& battle);
// A new grid for the acting enemy on the battle, owned by the battle (the old
// one deleted first).
MOVES* NewEnemyGrid(BATTLE& battle);
// The highlight list := the one cell at pos.
void BracketCell(BATTLE& battle, std::uint32_t pos);
// The battle drawn on the window's dc with the step label recorded.
void RedrawBattle(BATTLE& battle, w32::HWND window, const char* label);
