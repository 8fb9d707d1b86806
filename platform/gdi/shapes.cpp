// Brushes, pens, rectangles, lines, polygons and single pixels.
#include "gdi/draw.h"
#include "gdi/rect_util.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace w32::plat {
namespace {

// Takes surface coordinates, with the origin already added; area must lie within the surface, as
// Row does no checking.
void PutPixel(DcObject& dc, const RECT& area, int x, int y, std::uint32_t pixel) {
    if (x >= area.left && x < area.right && y >= area.top && y < area.bottom)
        dc.surface->Row(y)[x] = pixel;
}

// Fills between the edges of a closed outline, alternating at each crossing,
// sampling every pixel at its centre: a pixel is inside when its centre is.
void FillPolygon(DcObject& dc, const POINT* pts, int n, std::uint32_t pixel) {
    // Fewer than three points enclose no area.
    if (n < 3) return;
    LONG top = pts[0].y, bottom = pts[0].y;
    for (int i = 1; i < n; ++i) {
        top = std::min(top, pts[i].y);
        bottom = std::max(bottom, pts[i].y);
    }
    std::vector<double> xs;
    for (LONG y = top; y < bottom; ++y) {
        double yc = y + 0.5;
        xs.clear();
        for (int i = 0; i < n; ++i) {
            POINT a = pts[i], b = pts[(i + 1) % n];
            // A level edge crosses no row of centres, and would divide by zero below.
            if (a.y == b.y) continue;
            // Corners have whole coordinates and yc ends in .5, so a centre line never meets a
            // corner. Each crossing is counted once and a closed outline yields an even number of
            // them.
            if (yc < std::min(a.y, b.y) || yc >= std::max(a.y, b.y)) continue;
            // An edge from (0,0) to (10,4) at yc 1.5 crosses at 3.75.
            xs.push_back(a.x + (yc - a.y) * double(b.x - a.x) / double(b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Finds the first pixel whose centre is at or right of the crossing: 3.75 gives 4,
            // since pixel 3 has its centre at 3.5. The right end is rounded the same way but is
            // exclusive, so shapes sharing an edge neither overlap nor leave a gap.
            auto from = static_cast<LONG>(std::ceil(xs[i] - 0.5));
            auto to = static_cast<LONG>(std::ceil(xs[i + 1] - 0.5));
            FillDcRect(dc, RECT{from, y, to, y + 1}, pixel);
        }
    }
}

// The modulo joins the last point to the first. Segments of a one-pixel pen leave out their end,
// which the next segment then draws as its start.
void StrokeClosed(DcObject& dc, const POINT* pts, int n, const PenObject& pen) {
    for (int i = 0; i < n; ++i)
        StrokeLine(dc, pts[i], pts[(i + 1) % n], pen);
}

bool CanDraw(DcObject* dc) {
    return dc && dc->surface;
}

} // namespace

// Takes coordinates relative to the DC's origin; clipping here lets callers pass rectangles that
// lie partly or wholly outside.
void FillDcRect(DcObject& dc, const RECT& r, std::uint32_t pixel) {
    RECT c = Intersect(Offset(r, dc.origin), DrawableRect(dc));
    if (!IsEmpty(c)) FillSurfaceRect(*dc.surface, c, pixel);
}

// Walks the line with Bresenham's integer error term. A one-pixel pen leaves out the end point b,
// so a line from a point to itself draws nothing.
void StrokeLine(DcObject& dc, POINT a, POINT b, const PenObject& pen) {
    if (pen.hollow) return;
    RECT area = DrawableRect(dc);
    long long x = a.x + dc.origin.x, y = a.y + dc.origin.y;
    long long x1 = b.x + dc.origin.x, y1 = b.y + dc.origin.y;
    // dy is kept negative so that one sum, err, can be tested against both axes. From (0,0) to
    // (4,2), err starts at 2 and the pixels are (0,0), (1,1), (2,1) and (3,2).
    long long dx = std::llabs(x1 - x), dy = -std::llabs(y1 - y);
    int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
    long long err = dx + dy;
    // Wide pens stamp a w by w square at each step: width 3 reaches one pixel either side, width 4
    // two before and one after.
    int w = pen.width, lead = w / 2;
    auto plot = [&](long long px, long long py) {
        if (w == 1) {
            if (px >= INT32_MIN && px <= INT32_MAX && py >= INT32_MIN && py <= INT32_MAX)
                PutPixel(dc, area, int(px), int(py), pen.pixel);
            return;
        }
        RECT sq = Intersect(FromSize(px - lead, py - lead, w, w), area);
        if (!IsEmpty(sq)) FillSurfaceRect(*dc.surface, sq, pen.pixel);
    };
    // Lines far outside the surface are not walked pixel by pixel.
    constexpr long long kFar = 1 << 20;
    // One end beyond the limit is enough to drop the line. This keeps the walk below to at most
    // 2^21 steps.
    if (std::llabs(x) > kFar || std::llabs(y) > kFar || std::llabs(x1) > kFar ||
        std::llabs(y1) > kFar)
        return;
    while (x != x1 || y != y1) {
        plot(x, y);
        // Taken once before both tests, because the first may change err; both can pass, which
        // gives a diagonal step.
        long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    // Wide pens do cover the end point, so joined segments meet in a full square.
    if (w > 1) plot(x1, y1);
}

} // namespace w32::plat

namespace w32 {
using namespace plat;

HBRUSH CreateSolidBrush(COLORREF color) {
    return HandleOf<HBRUSH>(AddObject(std::make_unique<BrushObject>(color & 0xFFFFFF)));
}

HPEN CreatePen(int style, int width, COLORREF color) {
    // Any other style yields a null handle.
    if (style != PS_SOLID && style != PS_NULL) return nullptr;
    return HandleOf<HPEN>(AddObject(std::make_unique<PenObject>(style, width, color & 0xFFFFFF)));
}

int FillRect(HDC handle, const RECT* rect, HBRUSH brushHandle) {
    DcObject* dc = FindDc(handle);
    auto* brush = Find<BrushObject>(brushHandle, Kind::Brush);
    if (!CanDraw(dc) || !brush || !rect) return 0;
    // A hollow brush counts as success though nothing is drawn.
    if (!brush->hollow) FillDcRect(*dc, *rect, brush->pixel);
    return 1;
}

int FrameRect(HDC handle, const RECT* rect, HBRUSH brushHandle) {
    DcObject* dc = FindDc(handle);
    auto* brush = Find<BrushObject>(brushHandle, Kind::Brush);
    if (!CanDraw(dc) || !brush || !rect) return 0;
    const RECT& r = *rect;
    if (brush->hollow || r.right <= r.left || r.bottom <= r.top) return 1;
    // The four edges are one pixel thick and lie inside the rectangle, the bottom one on row
    // bottom - 1. Corners are filled twice, which does no harm with a solid colour.
    FillDcRect(*dc, RECT{r.left, r.top, r.right, r.top + 1}, brush->pixel);
    FillDcRect(*dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, brush->pixel);
    FillDcRect(*dc, RECT{r.left, r.top, r.left + 1, r.bottom}, brush->pixel);
    FillDcRect(*dc, RECT{r.right - 1, r.top, r.right, r.bottom}, brush->pixel);
    return 1;
}

BOOL Rectangle(HDC handle, int left, int top, int right, int bottom) {
    DcObject* dc = FindDc(handle);
    if (!CanDraw(dc)) return FALSE;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const PenObject& pen = *dc->penObj;
    if (right - left < 2 || bottom - top < 2) return TRUE;
    if (!dc->brushObj->hollow) {
        // With a visible pen, a 10 by 10 rectangle at 0 has its outline on 0 and 9 and its fill on
        // 1 to 8. With a hollow pen the fill takes 0 to 8, still without the last row and column.
        RECT inside = pen.hollow ? RECT{left, top, right - 1, bottom - 1}
                                 : RECT{left + 1, top + 1, right - 1, bottom - 1};
        FillDcRect(*dc, inside, dc->brushObj->pixel);
    }
    POINT corners[4] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
    // Drawn after the fill, so the inner half of a wide pen stays visible.
    StrokeClosed(*dc, corners, 4, pen);
    return TRUE;
}

BOOL Polyline(HDC handle, const POINT* points, int count) {
    DcObject* dc = FindDc(handle);
    if (!CanDraw(dc) || !points || count < 2) return FALSE;
    for (int i = 0; i + 1 < count; ++i)
        StrokeLine(*dc, points[i], points[i + 1], *dc->penObj);
    return TRUE;
}

// Two points are accepted: the fill then does nothing and the stroke runs there and back.
BOOL Polygon(HDC handle, const POINT* points, int count) {
    DcObject* dc = FindDc(handle);
    if (!CanDraw(dc) || !points || count < 2) return FALSE;
    if (!dc->brushObj->hollow) FillPolygon(*dc, points, count, dc->brushObj->pixel);
    StrokeClosed(*dc, points, count, *dc->penObj);
    return TRUE;
}

COLORREF SetPixel(HDC handle, int x, int y, COLORREF color) {
    DcObject* dc = FindDc(handle);
    if (!CanDraw(dc)) return CLR_INVALID;
    RECT area = DrawableRect(*dc);
    // Added in 64 bits, so extreme coordinates fall outside the area instead of wrapping into it.
    long long px = static_cast<long long>(x) + dc->origin.x;
    long long py = static_cast<long long>(y) + dc->origin.y;
    if (px < area.left || px >= area.right || py < area.top || py >= area.bottom)
        return CLR_INVALID;
    dc->surface->Row(int(py))[px] = PixelFromColor(color & 0xFFFFFF);
    return color & 0xFFFFFF;
}

COLORREF GetPixel(HDC handle, int x, int y) {
    DcObject* dc = FindDc(handle);
    if (!CanDraw(dc)) return CLR_INVALID;
    RECT area = DrawableRect(*dc);
    long long px = static_cast<long long>(x) + dc->origin.x;
    long long py = static_cast<long long>(y) + dc->origin.y;
    // Reading is limited to the drawable area too, so pixels elsewhere on the surface give
    // CLR_INVALID.
    if (px < area.left || px >= area.right || py < area.top || py >= area.bottom)
        return CLR_INVALID;
    return ColorFromPixel(dc->surface->Row(int(py))[px]);
}

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom) {
    if (!rect) return FALSE;
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

// The width changes by twice dx, and negative amounts shrink. Nothing stops the edges from
// crossing: 0 to 10 shrunk by 6 becomes 6 to 4.
BOOL InflateRect(RECT* rect, int dx, int dy) {
    if (!rect) return FALSE;
    rect->left -= dx;
    rect->top -= dy;
    rect->right += dx;
    rect->bottom += dy;
    return TRUE;
}

} // namespace w32
