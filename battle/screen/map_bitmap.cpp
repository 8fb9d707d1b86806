#include "battle/screen/map_bitmap.h"

#include "battle/screen/battle.h"
#include "data/fatal.h"

#include "w32/gdi.h"
#include "w32/user.h"

using namespace w32;

SHEETTILE TileSheetPos(std::uint16_t t) {
    return {t % kSheetTilesPerRow * kCellSize, t / kSheetTilesPerRow * kCellSize};
}

MAPBITMAP::~MAPBITMAP() {
    if (hComposed) DeleteObject(hComposed);
}

int MAPBITMAP::Create(HBITMAP tileSheet, std::uint16_t mapIndex) {
    HDC screen = GetDC(nullptr);
    HBITMAP made = CreateCompatibleBitmap(screen, nWidth, nHeight);
    ReleaseDC(nullptr, screen);
    if (!made) return 0;
    if (hComposed) DeleteObject(hComposed);
    hComposed = made;
    hTileSheet = tileSheet;
    pMapTiles = pTileData ? pTileData + mapIndex * kMapCells : nullptr;
    return 1;
}

void MAPBITMAP::Render(HDC dc) {
    if (!hComposed || !pMapTiles) return;
    HDC mapDC = CreateCompatibleDC(dc);
    HDC sheetDC = CreateCompatibleDC(dc);
    HGDIOBJ oldMap = SelectObject(mapDC, hComposed);
    HGDIOBJ oldSheet = hTileSheet ? SelectObject(sheetDC, hTileSheet) : nullptr;
    const std::uint16_t* t = pMapTiles;
    for (int y = 0; y < nHeight; y += nTileSize) {
        for (int x = 0; x < nWidth; x += nTileSize, ++t) {
            // A tile number from a damaged map that lies past the sheet
            // would leave whatever the bitmap held before; it shows black.
            if (*t >= kSheetTileCount || !oldSheet) {
                PatBlt(mapDC, x, y, nTileSize, nTileSize, BLACKNESS);
                continue;
            }
            SHEETTILE from = TileSheetPos(*t);
            BitBlt(mapDC, x, y, nTileSize, nTileSize, sheetDC, from.x, from.y, SRCCOPY);
        }
    }
    if (oldSheet) SelectObject(sheetDC, oldSheet);
    SelectObject(mapDC, oldMap);
    DeleteDC(sheetDC);
    DeleteDC(mapDC);
}

void MAPBITMAP::DrawView(HDC dc, int x, int y) {
    nLastViewX = x;
    nLastViewY = y;
    HDC mapDC = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(mapDC, hComposed);
    BOOL ok = BitBlt(dc, 0, 0, kViewWidth, kViewHeight, mapDC, x, y, SRCCOPY);
    SelectObject(mapDC, old);
    DeleteDC(mapDC);
    AssertResult(ok);
}

int MAPBITMAP::CreateAndRender(HDC dc, HBITMAP tileSheet, std::uint16_t mapIndex, int width,
                               int height, int tileSize) {
    nWidth = width;
    nHeight = height;
    nTileSize = tileSize > 0 ? tileSize : kCellSize;
    if (!Create(tileSheet, mapIndex)) return 0;
    Render(dc);
    return 1;
}

void MAPBITMAP::DrawScaled(HDC dc) {
    if (!hComposed) return;
    HDC mapDC = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(mapDC, hComposed);
    StretchBlt(dc, 0, 0, 640, 480, mapDC, 0, 0, nWidth, nHeight, SRCCOPY);
    SelectObject(mapDC, old);
    DeleteDC(mapDC);
}
