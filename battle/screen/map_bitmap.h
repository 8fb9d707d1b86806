// MAPBITMAP: the whole 40x30 battle map composed once per battle from the
// 32x32 tiles of the "BackGrd" sheet into one 1280x960 bitmap; every redraw
// of the view copies its visible part out of it.
#pragma once

#include "battle/grid/map_cells.h"

#include "w32/base.h"

#include <cstdint>

constexpr int kMapPixelWidth = 1280;
constexpr int kMapPixelHeight = 960;
constexpr int kCellSize = 32;
constexpr int kSheetTilesPerRow = 20;
constexpr int kSheetTileCount = 900; // tiles 0 to 899 of the 640x1440 sheet

// Where tile t lies on the tile sheet.
struct SHEETTILE {
    int x, y;
};
SHEETTILE TileSheetPos(std::uint16_t t);

class MAPBITMAP {
  public:
    MAPBITMAP() = default;
    ~MAPBITMAP();
    MAPBITMAP(const MAPBITMAP&) = delete;
    MAPBITMAP& operator=(const MAPBITMAP&) = delete;

    void SetTiles(const std::uint16_t* tiles) { pTileData = tiles; }
    // The composed bitmap; null before the first successful Create.
    w32::HBITMAP GetBitmap() const { return hComposed; }
    // 1 with a new 1280x960 bitmap (the previous one deleted), the sheet kept
    // (not owned) and map tiles := tile data + mapIndex x 1200. 0 when the
    // bitmap cannot be made: nothing changes.
    int Create(w32::HBITMAP tileSheet, std::uint16_t mapIndex);
    // Copies the 1200 tiles into the composed bitmap. A tile number past the
    // sheet's 900 tiles is drawn black. Nothing without a bitmap or tiles.
    void Render(w32::HDC dc);
    // Copies 656x568 from (x, y) of the map to (0, 0) of dc; a failed copy
    // ends the program.
    void DrawView(w32::HDC dc, int x, int y);
    // Sets the sizes, then Create and Render. Nothing in the game uses it.
    int CreateAndRender(w32::HDC dc, w32::HBITMAP tileSheet, std::uint16_t mapIndex, int width,
                        int height, int tileSize);
    // The whole map shrunk to 640x480 at (0, 0) of dc. Nothing in the game uses it.
    void DrawScaled(w32::HDC dc);

    int GetLastViewX() const { return nLastViewX; }
    int GetLastViewY() const { return nLastViewY; }

  private:
    std::int32_t nHeight = kMapPixelHeight;
    std::int32_t nWidth = kMapPixelWidth;
    std::int32_t nTileSize = kCellSize;
    w32::HBITMAP hComposed = nullptr; // owned
    std::int32_t nLastViewX = 0;
    std::int32_t nLastViewY = 0;
    w32::HBITMAP hTileSheet = nullptr; // not owned
    const std::uint16_t* pMapTiles = nullptr;
    const std::uint16_t* pTileData = nullptr;
};
