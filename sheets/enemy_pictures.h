// Enemies, treasure boxes and goal pictures: one 32x32 frame of the enemy
// sheet each, drawn through its mask. The frame offset is an enemy's gender
// word (0 or 32), a box's frame (0 closed, 32 opened) or a goal's state (0,
// 32 once found).
#pragma once

#include "w32/base.h"

#include <cstdint>

// The frame of picture n at offset f to (0, 0) of dc: mask SRCAND, then
// picture SRCINVERT.
void DrawEnemySprite(w32::HDC dc, std::int16_t n, std::int16_t frameOffset);
// A white 32x32 cell copied to (x, y) of dc: the frame for a picture of 0 or
// more; for a negative picture the "Town" marker when the offset is -1, white
// for any other offset.
void DrawEnemyCell(w32::HDC dc, std::int16_t x, std::int16_t y, std::int16_t frameOffset,
                   std::int16_t picture);
