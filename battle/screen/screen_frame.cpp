/*
 * Paints the border around the battle view from fixed tables of points on an 800 x 600 screen. The
 * shapes are drawn once into a bitmap kept between calls, and each redraw copies four strips of it
 * to the caller's context. If the memory context or the bitmap cannot be made, the same shapes go
 * straight to that context instead.
 */
#include "battle/screen/screen_frame.h"

#include "w32/gdi.h"

using namespace w32;

namespace {

// Each row starts at its top right corner and runs down, then left, because DrawBevelQuad draws
// p0-p1-p2 again in dark grey. Another starting corner would put the shadow on other edges.
const POINT kFrameQuads[9][4] = {
    {{15, 0}, {15, 14}, {0, 14}, {0, 0}},
    {{799, 0}, {799, 14}, {785, 14}, {785, 0}},
    {{15, 585}, {15, 599}, {0, 599}, {0, 585}},
    {{799, 585}, {799, 599}, {785, 599}, {785, 585}},
    {{783, 0}, {783, 14}, {17, 14}, {17, 0}},
    {{15, 16}, {15, 583}, {0, 583}, {0, 16}},
    {{126, 16}, {126, 583}, {17, 583}, {17, 16}}, // the side panel
    {{783, 585}, {783, 599}, {17, 599}, {17, 585}},
    {{799, 16}, {799, 583}, {785, 583}, {785, 16}},
};

// These fill the one-pixel gaps between the bars, such as x 16 between 15 and 17. Polyline leaves
// out the end point, so an end at 600 reaches pixel 599.
const POINT kFrameLines[5][2] = {
    {{16, 0}, {16, 600}},   {{0, 15}, {800, 15}},    {{784, 0}, {784, 600}},
    {{0, 584}, {800, 584}}, {{127, 15}, {127, 585}},
};

const POINT kScrollArrows[4][3] = {
    {{400, 2}, {410, 12}, {390, 12}},
    {{400, 597}, {410, 587}, {390, 587}},
    {{2, 300}, {12, 310}, {12, 290}},
    {{797, 300}, {787, 310}, {787, 290}},
};

// The frame around the view, top, bottom, left (with the side panel) and
// right; together they are every pixel of the screen outside the view.
const RECT kFrameStrips[4] = {
    {0, 0, 800, 16}, {0, 584, 800, 600}, {0, 16, 128, 584}, {784, 16, 800, 584}};

} // namespace

void DrawBevelQuad(HDC dc, const POINT quad[4]) {
    HPEN light = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HPEN dark = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    HGDIOBJ oldPen = SelectObject(dc, light);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
    Polygon(dc, quad, 4);
    SelectObject(dc, dark);
    Polyline(dc, quad, 3);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(dark);
    DeleteObject(light);
}

void DrawScrollArrows(HDC dc) {
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    for (const auto& arrow : kScrollArrows)
        Polygon(dc, arrow, 3);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
}

void PaintScreenFrame(HDC dc) {
    for (const auto& quad : kFrameQuads)
        DrawBevelQuad(dc, quad);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    for (const auto& line : kFrameLines)
        Polyline(dc, line, 2);
    // Rectangle excludes its right and bottom values: the outline covers x 31 to 112 and y 29 to
    // 90.
    Rectangle(dc, 31, 29, 113, 91);
    SelectObject(dc, oldPen);
    DrawScrollArrows(dc);
}

// The frame is the same at every redraw: it is painted once into a picture
// of the screen and copied from there, strip by strip.
void DrawScreenFrame(HDC dc) {
    static HBITMAP frame = nullptr;
    HDC mem = CreateCompatibleDC(dc);
    if (!mem) return PaintScreenFrame(dc);
    if (!frame) {
        // Made from dc, not mem: a new memory context holds a monochrome bitmap, and one
        // compatible with it would lose the greys.
        frame = CreateCompatibleBitmap(dc, 800, 600);
        if (frame) {
            HGDIOBJ old = SelectObject(mem, frame);
            PaintScreenFrame(mem);
            SelectObject(mem, old);
        }
    }
    if (!frame) {
        DeleteDC(mem);
        return PaintScreenFrame(dc);
    }
    HGDIOBJ old = SelectObject(mem, frame);
    for (const RECT& r : kFrameStrips)
        BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, mem, r.left, r.top, SRCCOPY);
    SelectObject(mem, old);
    DeleteDC(mem);
}
