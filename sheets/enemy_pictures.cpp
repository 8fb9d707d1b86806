/*
 * Draws one enemy figure from the enemy sheet, using the same source square in the mask and the
 * picture. DrawEnemySprite draws at the DC's origin; DrawEnemyCell composes on a white cell first
 * and copies it into place.
 */
#include "sheets/enemy_pictures.h"

#include "sheets/figure.h"
#include "sheets/figure_drawing.h"
#include "sheets/sheet_bitmaps.h"
#include "sheets/sheet_blit.h"
#include "sheets/sheet_positions.h"
#include "sheets/white_cell.h"

#include "data/creature.h"

#include "w32/gdi.h"

using namespace w32;

void DrawEnemySprite(HDC dc, std::int16_t n, std::int16_t frameOffset) {
    SHEETPOINT at = EnemySheetPos(n, frameOffset);
    HDC sheetDC = CreateCompatibleDC(dc);
    BlitMasked(dc, 0, 0, sheetDC, SheetBitmaps().hEnemiesMk, SheetBitmaps().hEnemies,
               {at.x, at.y, kFigureSize, kFigureSize});
    DeleteDC(sheetDC);
}

void DrawEnemyCell(HDC dc, std::int16_t x, std::int16_t y, std::int16_t frameOffset,
                   std::int16_t picture) {
    WHITECELL cell(dc);
    // With a negative picture and any other frame offset, the cell is copied without a figure.
    if (picture >= 0)
        DrawEnemySprite(cell.DC(), picture, frameOffset);
    else if (frameOffset == kGenderNone) // an enemy whose gender is not given
        DrawTownMarker(cell.DC());
    cell.CopyTo(dc, x, y);
}
