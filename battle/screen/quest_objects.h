// The battle record's enemies, treasure boxes and goal object: drawing them
// into the view's back buffer and finding the one at a map position.
#pragma once

#include "data/quest.h"

#include "w32/base.h"

#include <cstdint>

// Each draws through its mask from the enemy sheet at its location minus the
// scroll, and only when that lies within -32..655 x -32..567 of the view:
// an enemy while it lives, a box while unopened (an opened box always), the
// goal unless its kind is 0, 8 or 10 or it is a fallen goal enemy.
void DrawEnemy(w32::HDC dc, const ENEMY& enemy, int sx, int sy);
void DrawBox(w32::HDC dc, const TBOX& box, int sx, int sy);
void DrawGoal(w32::HDC dc, const GOAL& goal, int sx, int sy);
// Enemies, then boxes, then the goal, each in index order over the ones before.
void DrawQuestObjects(w32::HDC dc, const QUEST& quest, int sx, int sy);

// The object standing exactly at p: 1 a living enemy (*index its number),
// 2 an unopened box (*index its number), 3 the goal of kind 1 or 2 (*index
// its kind; a fallen goal enemy is still found), 0 none.
int FindObjectAt(const QUEST& quest, std::uint32_t p, int* index);
// 0 when a living enemy, an unopened box or a goal of kind 1 or 2 stands at p.
int IsCellFree(const QUEST& quest, std::uint32_t p);
// Move the records after i down one place and lower the count; an index at
// or past the count changes nothing. Nothing in the game uses them.
void RemoveEnemy(QUEST& quest, std::uint16_t i);
void RemoveBox(QUEST& quest, std::uint16_t i);

// How many of the record's enemies and boxes may be visited: the counts,
// never past what the buffers hold.
int EnemyLoopCount(const QUEST& quest);
int BoxLoopCount(const QUEST& quest);
