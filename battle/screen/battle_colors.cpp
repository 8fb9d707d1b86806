/*
 * Holds the palette that the battlecolor constants index, so the order of its entries must stay in
 * step with them.
 */
#include "battle/screen/battle_colors.h"

using namespace w32;

const COLORREF kBattleColors[kBattleColorCount] = {
    RGB(0, 0, 0),     RGB(255, 255, 255), RGB(128, 128, 128), RGB(192, 192, 192),
    RGB(191, 0, 0),   RGB(255, 0, 0),     RGB(0, 191, 0),     RGB(0, 255, 0),
    RGB(191, 191, 0), RGB(255, 255, 0),   RGB(0, 0, 191),     RGB(0, 0, 255),
    RGB(191, 0, 191), RGB(255, 0, 255),   RGB(0, 191, 191),   RGB(0, 255, 255),
};
