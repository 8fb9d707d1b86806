/*
 * Centres pictures in windows, tests packed points against 16-bit rectangles and converts dialog
 * units to pixels.
 */
#include "ui/rects.h"

#include "w32/controls.h"
#include "w32/gdi.h"
#include "w32/user.h"

using namespace w32;

WINRECT::WINRECT(HWND window) {
    GetWindowRect(window, &rc);
}

int WINRECT::CenterX(int width) {
    nCenterX = (rc.right - rc.left - width) / 2;
    return nCenterX;
}

int SetShortRect(SHORTRECT* r, int left, int top, int right, int bottom) {
    *r =
        SHORTRECT{std::int16_t(left), std::int16_t(top), std::int16_t(right), std::int16_t(bottom)};
    return 1;
}

int PtInShortRect(const SHORTRECT* r, std::uint32_t point) {
    // The casts restore the sign: a low half of 0xFFFF is x = -1, not 65535.
    const int x = std::int16_t(point & 0xFFFF), y = std::int16_t(point >> 16);
    return x >= r->left && x < r->right && y >= r->top && y < r->bottom ? 1 : 0;
}

DIALOGUNITS::DIALOGUNITS() : base(GetDialogBaseUnits()) {}

void DIALOGUNITS::MakeRect(int x, int y, int cx, int cy, RECT* out) {
    const int bx = LOWORD(DWORD(base)), by = HIWORD(DWORD(base));
    // Multiplying first keeps the fraction: with a base width of 8, x = 7 gives 14, where dividing
    // first would give 8.
    const int left = x * bx / 4, top = y * by / 8;
    SetRect(&last, left, top, left + cx * bx / 4, top + cy * by / 8);
    *out = last;
}
