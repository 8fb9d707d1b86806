// The small rectangle helpers of the dialogs and the quest map.
#pragma once

#include "w32/base.h"

#include <cstdint>

// A window's rectangle in screen coordinates and the last centred x.
struct WINRECT {
    w32::RECT rc{};
    int nCenterX = 0;

    explicit WINRECT(w32::HWND window);
    // The left offset that centres a picture `width` wide in the window
    // (rounded toward zero; negative when the picture is wider). Also kept.
    int CenterX(int width);
};

// Four signed 16-bit edges.
struct SHORTRECT {
    std::int16_t left, top, right, bottom;
};

int SetShortRect(SHORTRECT* r, int left, int top, int right, int bottom);
// The point comes packed: x in the low, y in the high signed 16-bit half.
// 1 when left <= x < right and top <= y < bottom.
int PtInShortRect(const SHORTRECT* r, std::uint32_t point);

// The dialog base units and the last rectangle converted from dialog units.
struct DIALOGUNITS {
    w32::LONG base;
    w32::RECT last{};

    DIALOGUNITS();
    // left = x * baseX / 4, top = y * baseY / 8, and the size the same way.
    void MakeRect(int x, int y, int cx, int cy, w32::RECT* out);
};
