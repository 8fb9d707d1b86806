// The checks of a battle's map that the game itself never makes: the heroes'
// six start cells walkable and free, every enemy, box and goal on walkable
// ground of its own, every box and the goal within the heroes' reach, every
// enemy able to meet the heroes, and goal enemies only where the game has a
// victory text for them.
#pragma once

#include "data/tile.h"
#include "tools/om2-data/diagnostics.h"
#include "tools/om2-data/quest_battle.h"

#include <span>

namespace content {

// Cells a spell or an arrow may cross from the heroes' ground to reach an
// enemy that no path leads to (across water, a chasm, a fence).
constexpr int kShotReach = 7;

// quest 0-3, battle 1-11 (the counter the player sees).
void CheckBattle(const BattleSource& battle, std::span<const TILE> tiles, int quest, int counter,
                 Diagnostics& diag);

// Whether the game has a victory text for a goal-enemy battle at this counter.
bool GoalEnemyAllowed(int quest, int counter);

} // namespace content
