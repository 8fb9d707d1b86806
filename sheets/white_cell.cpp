/*
 * Owns a bitmap and the memory context it stays selected in; callers draw through DC(), then
 * CopyTo, which leaves the cell unchanged.
 */
#include "sheets/white_cell.h"

#include "sheets/figure.h"

#include "w32/gdi.h"

using namespace w32;

WHITECELL::WHITECELL(HDC dc)
    : hCellDC(CreateCompatibleDC(dc)), hCell(CreateCompatibleBitmap(dc, kFigureSize, kFigureSize)),
      hOld(SelectObject(hCellDC, hCell)) {
    PatBlt(hCellDC, 0, 0, kFigureSize, kFigureSize, WHITENESS);
}

WHITECELL::~WHITECELL() {
    // The bitmap must leave the context before it can be deleted.
    if (hOld) SelectObject(hCellDC, hOld);
    DeleteDC(hCellDC);
    DeleteObject(hCell);
}

void WHITECELL::CopyTo(HDC dc, std::int16_t x, std::int16_t y) const {
    BitBlt(dc, x, y, kFigureSize, kFigureSize, hCellDC, 0, 0, SRCCOPY);
}
