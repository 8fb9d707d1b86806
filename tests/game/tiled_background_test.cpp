// The dotted background: the 8x8 pattern at every multiple of 8, up to the
// last tile at (792, 592).
#include "game/tiled_background.h"

#include "shell/startup_bitmaps.h"

#include "w32/gdi.h"
#include "w32/user.h"

#include <gtest/gtest.h>

using namespace w32;

namespace {

// Gives each of the 64 pattern pixels its own colour, so a tile shifted by even one pixel shows.
// The largest product, 7 * 30 = 210, still fits a byte.
COLORREF PatternColour(int x, int y) {
    return RGB(BYTE(x * 30), BYTE(y * 30), BYTE(x ^ y));
}

TEST(TiledBackground, RepeatsThePatternOverTheWholeScreen) {
    HDC screen = GetDC(nullptr);
    HDC patternDc = CreateCompatibleDC(screen);
    HBITMAP pattern = CreateCompatibleBitmap(screen, kPatternSize, kPatternSize);
    HGDIOBJ old = SelectObject(patternDc, pattern);
    for (int y = 0; y < kPatternSize; ++y)
        for (int x = 0; x < kPatternSize; ++x)
            SetPixel(patternDc, x, y, PatternColour(x, y));
    // A bitmap can be selected into one device context at a time, so the pattern is released
    // before the drawing code needs it.
    SelectObject(patternDc, old);
    StartupBitmaps.hDotPattern = pattern;

    HDC target = CreateCompatibleDC(screen);
    HBITMAP picture = CreateCompatibleBitmap(screen, kBackgroundWidth, kBackgroundHeight);
    SelectObject(target, picture);
    DrawTiledBackground(target);

    // Covers tile corners, insides and the screen's far edge. For example, (13, 21) must show
    // pattern pixel (5, 5).
    struct Point {
        int x, y;
    } points[] = {{0, 0}, {7, 7}, {8, 0}, {13, 21}, {400, 300}, {792, 592}, {799, 599}, {795, 3}};
    for (Point p : points)
        EXPECT_EQ(GetPixel(target, p.x, p.y), PatternColour(p.x % 8, p.y % 8)) << p.x << "," << p.y;

    StartupBitmaps.hDotPattern = nullptr;
    // The context goes first, since a bitmap should not be deleted while selected.
    DeleteDC(target);
    DeleteObject(picture);
    DeleteDC(patternDc);
    DeleteObject(pattern);
    ReleaseDC(nullptr, screen);
}

} // namespace
