// MINIMAP: the 80x60 overview of the battle map, two pixels a cell, in the
// side panel at (32, 30). Its bitmap holds the terrain only (grey open, black
// blocked), rendered once per battle; the dots and the view rectangle are
// drawn over a copy at every redraw (BATTLE::DrawMinimap).
#pragma once

#include "w32/base.h"

#include <cstdint>

constexpr int kMinimapX = 32;
constexpr int kMinimapY = 30;
constexpr int kMinimapWidth = 80;
constexpr int kMinimapHeight = 60;

class MINIMAP {
  public:
    MINIMAP(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height);
    ~MINIMAP();
    MINIMAP(const MINIMAP&) = delete;
    MINIMAP& operator=(const MINIMAP&) = delete;

    // The battle map's 1200 tile numbers; not owned.
    void SetTiles(const std::uint16_t* tiles) { pMapTiles = tiles; }
    // A new width x height bitmap compatible with the screen, replacing the
    // old one. A bitmap that cannot be made leaves none: the minimap is blank.
    void CreateBitmap();
    // The terrain into the bitmap: each cell a 2x2 square, grey where the
    // tile's move class is not 0, black where it is (or where the tile number
    // lies past the tile table).
    void Render(w32::HDC dc);
    // The bitmap to (0, 0) of dc.
    void Draw(w32::HDC dc);
    w32::HBITMAP GetBitmap() const { return hBitmap; }

  private:
    w32::HBITMAP hBitmap = nullptr; // owned
    std::int16_t nX, nY;
    std::int16_t nWidth, nHeight;
    const std::uint16_t* pMapTiles = nullptr;
};

// A map position's point on the minimap (one minimap pixel a 16x16 square).
inline int MinimapCoord(std::int16_t mapCoord) {
    return mapCoord >> 4;
}
