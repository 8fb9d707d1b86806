#include "battle/screen/minimap.h"

#include "battle/screen/battle_colors.h"
#include "battle/screen/map_bitmap.h"
#include "data/game_buffers.h"

#include "w32/gdi.h"
#include "w32/user.h"

using namespace w32;

namespace {

// The minimap colour of a tile number; black past the tile table.
COLORREF TerrainColor(std::uint16_t t) {
    if (!GameBuffers.pTileTable || t >= kTileCapacity) return kBattleColors[battlecolor::Black];
    return kBattleColors[GameBuffers.pTileTable[t].GetMiniMapColor()];
}

} // namespace

MINIMAP::MINIMAP(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height)
    : nX(x), nY(y), nWidth(width), nHeight(height) {}

MINIMAP::~MINIMAP() {
    if (hBitmap) DeleteObject(hBitmap);
}

void MINIMAP::CreateBitmap() {
    HDC screen = GetDC(nullptr);
    HBITMAP made = CreateCompatibleBitmap(screen, nWidth, nHeight);
    ReleaseDC(nullptr, screen);
    if (hBitmap) DeleteObject(hBitmap);
    hBitmap = made;
}

void MINIMAP::Render(HDC dc) {
    if (!hBitmap || !pMapTiles) return;
    HDC mem = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(mem, hBitmap);
    for (int r = 0; r < kMapHeight; ++r) {
        for (int c = 0; c < kMapWidth; ++c) {
            COLORREF color = TerrainColor(pMapTiles[c + kMapWidth * r]);
            SetPixel(mem, 2 * c, 2 * r, color);
            SetPixel(mem, 2 * c + 1, 2 * r, color);
            SetPixel(mem, 2 * c, 2 * r + 1, color);
            SetPixel(mem, 2 * c + 1, 2 * r + 1, color);
        }
    }
    SelectObject(mem, old);
    DeleteDC(mem);
}

void MINIMAP::Draw(HDC dc) {
    if (!hBitmap) return;
    HDC mem = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(mem, hBitmap);
    BitBlt(dc, 0, 0, nWidth, nHeight, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteDC(mem);
}
