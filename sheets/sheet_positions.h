// Where a numbered picture lies in its sheet. The points are full ints, so a
// number from a damaged file never wraps onto the sheet: a number outside a
// sheet gives a point outside it, from which nothing is drawn (copies are
// clipped to the source bitmap).
#pragma once

#include <cstdint>

struct SHEETPOINT {
    int x, y;
};

// Effect picture n of "Affects": 64x64, 10 a row.
SHEETPOINT EffectSheetPos(int n);
// Map tile n of "BackGrd": 32x32, 20 a row.
SHEETPOINT TileSheetPos(int n);
// Picture n of the enemy sheet ("Enemies", "EnemiesMk"): 64x32, 10 a row,
// each holding two 32x32 frames; frame offset 0 is the left frame, 32 the
// right one.
SHEETPOINT EnemySheetPos(std::int16_t n, std::int16_t frameOffset);
