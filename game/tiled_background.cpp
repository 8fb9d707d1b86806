/*
 * Builds the whole background off screen from one small pattern, then copies it to the target. The
 * memory contexts and the picture are made and freed on every call; the pattern bitmap belongs to
 * StartupBitmaps and is only borrowed.
 */
#include "game/tiled_background.h"

#include "data/fatal.h"
#include "shell/startup_bitmaps.h"

#include "w32/gdi.h"

using namespace w32;

void DrawTiledBackground(HDC hdc) {
    HDC canvas = CreateCompatibleDC(hdc);
    AssertDC(canvas);
    HDC pattern = CreateCompatibleDC(hdc);
    AssertDC(pattern);
    // Made from hdc, not from canvas: a new memory context holds a one-pixel monochrome bitmap,
    // and a picture compatible with it would lose its colours.
    HBITMAP picture = CreateCompatibleBitmap(hdc, kBackgroundWidth, kBackgroundHeight);
    AssertBitmap(picture);

    HGDIOBJ oldCanvas = SelectObject(canvas, picture);
    HGDIOBJ oldPattern = SelectObject(pattern, StartupBitmaps.hDotPattern);
    for (int y = 0; y < kBackgroundHeight; y += kPatternSize)
        for (int x = 0; x < kBackgroundWidth; x += kPatternSize)
            BitBlt(canvas, x, y, kPatternSize, kPatternSize, pattern, 0, 0, SRCCOPY);
    BitBlt(hdc, 0, 0, kBackgroundWidth, kBackgroundHeight, canvas, 0, 0, SRCCOPY);

    // The old objects go back first, because a bitmap cannot be deleted while selected, and the
    // pattern must be free for the next call's context.
    SelectObject(canvas, oldCanvas);
    SelectObject(pattern, oldPattern);
    DeleteDC(canvas);
    DeleteDC(pattern);
    DeleteObject(picture);
}
