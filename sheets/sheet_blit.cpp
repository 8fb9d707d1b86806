/*
 * Copies rectangles out of sheet bitmaps, either plainly or as a mask and picture pair.
 */
#include "sheets/sheet_blit.h"

#include "w32/gdi.h"

using namespace w32;

void BlitSheet(HDC dst, int x, int y, HDC sheetDC, HBITMAP sheet, const SHEETRECT& from,
               DWORD rop) {
    HGDIOBJ old = SelectObject(sheetDC, sheet);
    // SelectObject also answers null for a bitmap that is selected in another context, so that
    // sheet is skipped too.
    if (!old) return;
    BitBlt(dst, x, y, from.cx, from.cy, sheetDC, from.sx, from.sy, rop);
    SelectObject(sheetDC, old);
}

void BlitMasked(HDC dst, int x, int y, HDC sheetDC, HBITMAP mask, HBITMAP picture,
                const SHEETRECT& from) {
    // The mask goes first: it blackens the opaque pixels, so the XOR then puts the picture's
    // colours there unchanged.
    BlitSheet(dst, x, y, sheetDC, mask, from, SRCAND);
    BlitSheet(dst, x, y, sheetDC, picture, from, SRCINVERT);
}
