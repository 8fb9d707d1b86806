// Copies from a picture sheet through a memory context that the caller owns.
// The sheet is selected only for the copy and the context's bitmap put back,
// so a sheet is never left selected (a bitmap can sit in one context only).
#pragma once

#include "w32/base.h"

// A rectangle of a sheet: cx x cy pixels from (sx, sy).
struct SHEETRECT {
    int sx, sy, cx, cy;
};

// Copies the sheet rectangle to (x, y) of dst with rop. A sheet that cannot be
// selected (null, deleted) draws nothing.
void BlitSheet(w32::HDC dst, int x, int y, w32::HDC sheetDC, w32::HBITMAP sheet,
               const SHEETRECT& from, w32::DWORD rop);
// The masked drawing of every picture with transparent parts: the mask with
// SRCAND, then the picture with SRCINVERT, to the same place.
void BlitMasked(w32::HDC dst, int x, int y, w32::HDC sheetDC, w32::HBITMAP mask,
                w32::HBITMAP picture, const SHEETRECT& from);
