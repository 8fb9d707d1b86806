/*
 * Turns picture numbers into sheet coordinates: the remainder gives the column, the quotient the
 * row.
 */
#include "sheets/sheet_positions.h"

SHEETPOINT EffectSheetPos(int n) {
    return {n % 10 * 64, n / 10 * 64};
}

SHEETPOINT TileSheetPos(int n) {
    return {n % 20 * 32, n / 20 * 32};
}

// Picture 23 with frame offset 32 gives (3 * 64 + 32, 2 * 32), which is (224, 64).
SHEETPOINT EnemySheetPos(std::int16_t n, std::int16_t frameOffset) {
    return {n % 10 * 64 + frameOffset, n / 10 * 32};
}
