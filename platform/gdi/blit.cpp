// BitBlt, StretchBlt and PatBlt on 32-bit surfaces. The raster operations work
// on whole pixels; the unused top byte of every pixel stays 0.
#include "gdi/objects.h"
#include "gdi/rect_util.h"

#include <cstring>
#include <vector>

namespace w32::plat {
namespace {

constexpr std::uint32_t kRgb = 0x00FFFFFF;

template <class Op>
void BlitRows(Surface& dst, RECT d, const Surface& src, POINT s, bool bottomUp, Op op) {
    int w = d.right - d.left;
    int h = d.bottom - d.top;
    for (int i = 0; i < h; ++i) {
        int row = bottomUp ? h - 1 - i : i;
        std::uint32_t* dp = dst.Row(d.top + row) + d.left;
        const std::uint32_t* sp = src.Row(s.y + row) + s.x;
        op(dp, sp, w);
    }
}

void Copy(std::uint32_t* d, const std::uint32_t* s, int n) {
    std::memmove(d, s, static_cast<std::size_t>(n) * 4);
}
void And(std::uint32_t* d, const std::uint32_t* s, int n) {
    for (int i = 0; i < n; ++i) d[i] &= s[i];
}
void Xor(std::uint32_t* d, const std::uint32_t* s, int n) {
    for (int i = 0; i < n; ++i) d[i] ^= s[i];
}
void Or(std::uint32_t* d, const std::uint32_t* s, int n) {
    for (int i = 0; i < n; ++i) d[i] |= s[i];
}
void MergePaint(std::uint32_t* d, const std::uint32_t* s, int n) {
    for (int i = 0; i < n; ++i) d[i] = (~s[i] | d[i]) & kRgb;
}
void NotCopy(std::uint32_t* d, const std::uint32_t* s, int n) {
    for (int i = 0; i < n; ++i) d[i] = ~s[i] & kRgb;
}

using RowOp = void (*)(std::uint32_t*, const std::uint32_t*, int);

RowOp SourceOp(DWORD rop) {
    switch (rop) {
    case SRCCOPY: return Copy;
    case SRCAND: return And;
    case SRCINVERT: return Xor;
    case SRCPAINT: return Or;
    case MERGEPAINT: return MergePaint;
    case NOTSRCCOPY: return NotCopy;
    default: return nullptr;
    }
}

// Fills or inverts a surface rectangle for the operations that take no source.
bool PatternFill(DcObject& dc, RECT r, DWORD rop) {
    std::uint32_t value;
    switch (rop) {
    case BLACKNESS: value = 0; break;
    case WHITENESS: value = kRgb; break;
    case PATCOPY:
        if (!dc.brushObj || dc.brushObj->hollow) return true;
        value = dc.brushObj->pixel;
        break;
    case DSTINVERT:
        for (int y = r.top; y < r.bottom; ++y) {
            std::uint32_t* p = dc.surface->Row(y);
            for (int x = r.left; x < r.right; ++x) p[x] ^= kRgb;
        }
        return true;
    default: return false;
    }
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint32_t* p = dc.surface->Row(y);
        std::fill(p + r.left, p + r.right, value);
    }
    return true;
}

bool Overlaps(const RECT& a, const RECT& b) { return !IsEmpty(Intersect(a, b)); }

} // namespace

void FillSurfaceRect(Surface& s, RECT r, std::uint32_t pixel) {
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint32_t* p = s.Row(y);
        std::fill(p + r.left, p + r.right, pixel);
    }
}

} // namespace w32::plat

namespace w32 {
using namespace plat;

BOOL PatBlt(HDC handle, int x, int y, int cx, int cy, DWORD rop) {
    DcObject* dc = FindDc(handle);
    if (!dc || !dc->surface) return FALSE;
    RECT r = FromSize(x, y, cx, cy);
    if (cx < 0) std::swap(r.left, r.right);
    if (cy < 0) std::swap(r.top, r.bottom);
    r = Intersect(Offset(r, dc->origin), DrawableRect(*dc));
    return PatternFill(*dc, r, rop) ? TRUE : FALSE;
}

BOOL BitBlt(HDC dstHandle, int x, int y, int cx, int cy, HDC srcHandle, int x1, int y1,
            DWORD rop) {
    DcObject* dst = FindDc(dstHandle);
    if (!dst || !dst->surface) return FALSE;
    RowOp op = SourceOp(rop);
    if (!op) return PatBlt(dstHandle, x, y, cx, cy, rop);
    DcObject* src = FindDc(srcHandle);
    if (!src || !src->surface || cx < 0 || cy < 0) return FALSE;

    // Clip the destination, then the source, moving both by the same amount.
    RECT d = Intersect(Offset(FromSize(x, y, cx, cy), dst->origin), DrawableRect(*dst));
    POINT shift{x1 + src->origin.x - (x + dst->origin.x), y1 + src->origin.y - (y + dst->origin.y)};
    RECT s = Intersect(Offset(d, shift), DrawableRect(*src));
    d = Offset(s, POINT{-shift.x, -shift.y});
    if (IsEmpty(d)) return TRUE;

    Surface& ds = *dst->surface;
    const Surface& ss = *src->surface;
    POINT sp{s.left, s.top};
    if (&ds == &ss && Overlaps(d, s)) {
        if (op == Copy) {
            BlitRows(ds, d, ss, sp, d.top > s.top, op);
            return TRUE;
        }
        Surface copy(s.right - s.left, s.bottom - s.top);
        for (int row = 0; row < copy.height; ++row)
            std::memcpy(copy.Row(row), ss.Row(s.top + row) + s.left,
                        static_cast<std::size_t>(copy.width) * 4);
        BlitRows(ds, d, copy, POINT{0, 0}, false, op);
        return TRUE;
    }
    BlitRows(ds, d, ss, sp, false, op);
    return TRUE;
}

BOOL StretchBlt(HDC dstHandle, int x, int y, int cx, int cy, HDC srcHandle, int x1, int y1,
                int cx1, int cy1, DWORD rop) {
    if (cx == cx1 && cy == cy1) return BitBlt(dstHandle, x, y, cx, cy, srcHandle, x1, y1, rop);
    DcObject* dst = FindDc(dstHandle);
    DcObject* src = FindDc(srcHandle);
    RowOp op = SourceOp(rop);
    if (!dst || !src || !dst->surface || !src->surface || !op) return FALSE;
    if (cx <= 0 || cy <= 0 || cx1 <= 0 || cy1 <= 0) return FALSE;

    RECT d = Intersect(Offset(FromSize(x, y, cx, cy), dst->origin), DrawableRect(*dst));
    RECT sb = DrawableRect(*src);
    Surface& ds = *dst->surface;
    const Surface& ss = *src->surface;
    // Nearest source pixel of each destination pixel, one row at a time.
    std::vector<std::uint32_t> row(static_cast<std::size_t>(std::max(0, d.right - d.left)));
    for (int py = d.top; py < d.bottom; ++py) {
        long long sy = y1 + src->origin.y +
                       (static_cast<long long>(py - y - dst->origin.y) * cy1) / cy;
        if (sy < sb.top || sy >= sb.bottom) continue;
        int first = -1, count = 0;
        for (int px = d.left; px < d.right; ++px) {
            long long sx = x1 + src->origin.x +
                           (static_cast<long long>(px - x - dst->origin.x) * cx1) / cx;
            if (sx < sb.left || sx >= sb.right) continue;
            if (first < 0) first = px;
            row[static_cast<std::size_t>(count++)] = ss.Row(static_cast<int>(sy))[sx];
        }
        if (count > 0) op(ds.Row(py) + first, row.data(), count);
    }
    return TRUE;
}

} // namespace w32
