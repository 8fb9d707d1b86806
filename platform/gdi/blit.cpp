// BitBlt, StretchBlt and PatBlt on 32-bit surfaces. The raster operations work
// on whole pixels; the unused top byte of every pixel stays 0.
#include "gdi/objects.h"
#include "gdi/pixel_steps.h"
#include "gdi/rect_util.h"

#include <cstring>
#include <type_traits>

namespace w32::plat {
namespace {

constexpr std::uint32_t kRgb = 0x00FFFFFF;

// The raster operations, on one pixel or on four at a time (Pixels4). Source
// and destination rows never overlap when these run (overlapping blits go
// through a copy first).
using Pixels4 = std::uint32_t __attribute__((vector_size(16)));

struct Copy {
    template <class T> T operator()(T, T s) const { return s; }
};
struct And {
    template <class T> T operator()(T d, T s) const { return d & s; }
};
struct Xor {
    template <class T> T operator()(T d, T s) const { return d ^ s; }
};
struct Or {
    template <class T> T operator()(T d, T s) const { return d | s; }
};
struct MergePaint {
    template <class T> T operator()(T d, T s) const { return (~s | d) & kRgb; }
};
struct NotCopy {
    template <class T> T operator()(T, T s) const { return ~s & kRgb; }
};

inline Pixels4 Load4(const std::uint32_t* p) {
    Pixels4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void Store4(std::uint32_t* p, Pixels4 v) {
    std::memcpy(p, &v, sizeof v);
}

// Rows are a few pixels long for tiles and glyphs: a library call for each
// would cost more than the copy, so GCC must not turn these loops into them.
#if defined(__GNUC__) && !defined(__clang__)
#define OM2_NO_LIBRARY_LOOPS __attribute__((optimize("no-tree-loop-distribute-patterns")))
#else
#define OM2_NO_LIBRARY_LOOPS
#endif

// One row: sixteen pixels at a time, all loads before the stores, so that a
// store does not hold up the loads that follow it; then fours, then ones.
template <class Op>
OM2_NO_LIBRARY_LOOPS inline void BlitRow(std::uint32_t* __restrict dp,
                                         const std::uint32_t* __restrict sp, int w) {
    Op op;
    int i = 0;
    for (; i + 16 <= w; i += 16) {
        Pixels4 s0 = Load4(sp + i), s1 = Load4(sp + i + 4), s2 = Load4(sp + i + 8),
                s3 = Load4(sp + i + 12);
        Pixels4 d0 = Load4(dp + i), d1 = Load4(dp + i + 4), d2 = Load4(dp + i + 8),
                d3 = Load4(dp + i + 12);
        Store4(dp + i, op(d0, s0));
        Store4(dp + i + 4, op(d1, s1));
        Store4(dp + i + 8, op(d2, s2));
        Store4(dp + i + 12, op(d3, s3));
    }
    for (; i + 4 <= w; i += 4)
        Store4(dp + i, op(Load4(dp + i), Load4(sp + i)));
    for (; i < w; ++i)
        dp[i] = op(dp[i], sp[i]);
}

template <class Op, int kWidth>
OM2_NO_LIBRARY_LOOPS void FixedRows(std::uint32_t* dp, std::size_t dstride, const std::uint32_t* sp,
                                    std::size_t sstride, int h) {
    for (int row = 0; row < h; ++row, dp += dstride, sp += sstride)
        BlitRow<Op>(dp, sp, kWidth);
}

// Blits a w x h block from (sx, sy) of src to (dx, dy) of dst, both inside
// their surfaces. Tiles (8) and sprites (32) get loops of their own width.
template <class Op>
OM2_NO_LIBRARY_LOOPS void BlitRows(Surface& dst, int dx, int dy, int w, int h, const Surface& src,
                                   int sx, int sy) {
    const std::size_t dstride = std::size_t(dst.width), sstride = std::size_t(src.width);
    std::uint32_t* dp = dst.Row(dy) + dx;
    const std::uint32_t* sp = src.Row(sy) + sx;
    if (w == 8) return FixedRows<Op, 8>(dp, dstride, sp, sstride, h);
    if (w == 32) return FixedRows<Op, 32>(dp, dstride, sp, sstride, h);
    for (int row = 0; row < h; ++row, dp += dstride, sp += sstride) {
        if constexpr (std::is_same_v<Op, Copy>) {
            if (w > 64) {
                std::memcpy(dp, sp, std::size_t(w) * 4);
                continue;
            }
        }
        BlitRow<Op>(dp, sp, w);
    }
}

using RowsFn = void (*)(Surface&, int, int, int, int, const Surface&, int, int);

RowsFn SourceOp(DWORD rop) {
    switch (rop) {
    case SRCCOPY:
        return BlitRows<Copy>;
    case SRCAND:
        return BlitRows<And>;
    case SRCINVERT:
        return BlitRows<Xor>;
    case SRCPAINT:
        return BlitRows<Or>;
    case MERGEPAINT:
        return BlitRows<MergePaint>;
    case NOTSRCCOPY:
        return BlitRows<NotCopy>;
    default:
        return nullptr;
    }
}

// Fills or inverts a surface rectangle for the operations that take no source.
bool PatternFill(DcObject& dc, RECT r, DWORD rop) {
    std::uint32_t value;
    switch (rop) {
    case BLACKNESS:
        value = 0;
        break;
    case WHITENESS:
        value = kRgb;
        break;
    case PATCOPY:
        if (!dc.brushObj || dc.brushObj->hollow) return true;
        value = dc.brushObj->pixel;
        break;
    case DSTINVERT:
        for (int y = r.top; y < r.bottom; ++y) {
            std::uint32_t* p = dc.surface->Row(y);
            for (int x = r.left; x < r.right; ++x)
                p[x] ^= kRgb;
        }
        return true;
    default:
        return false;
    }
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint32_t* p = dc.surface->Row(y);
        std::fill(p + r.left, p + r.right, value);
    }
    return true;
}

bool Overlaps(const RECT& a, const RECT& b) {
    return !IsEmpty(Intersect(a, b));
}

} // namespace

void FillSurfaceRect(Surface& s, RECT r, std::uint32_t pixel) {
    if (r.right <= r.left) return;
    const auto width = static_cast<std::size_t>(r.right - r.left);
    for (int y = r.top; y < r.bottom; ++y)
        EachPixel(s.Row(y) + r.left, width, [pixel](std::uint32_t& p) { p = pixel; });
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

} // namespace w32

namespace w32::plat {
namespace {

// A blit that reaches past either bitmap, or within one bitmap: clip the
// destination, then the source, moving both by the same amount.
[[gnu::noinline]] void ClippedBlit(DcObject& dst, long long dx, long long dy, int cx, int cy,
                                   DcObject& src, long long sx, long long sy, RowsFn op) {
    RECT d = Intersect(FromSize(dx, dy, cx, cy), DrawableRect(dst));
    POINT shift{Saturate(sx - dx), Saturate(sy - dy)};
    RECT s = Intersect(Offset(d, shift), DrawableRect(src));
    d = Offset(s, POINT{-shift.x, -shift.y});
    if (IsEmpty(d)) return;

    Surface& ds = *dst.surface;
    const Surface& ss = *src.surface;
    if (&ds == &ss && Overlaps(d, s)) {
        Surface copy(s.right - s.left, s.bottom - s.top);
        for (int row = 0; row < copy.height; ++row)
            std::memcpy(copy.Row(row), ss.Row(s.top + row) + s.left,
                        static_cast<std::size_t>(copy.width) * 4);
        op(ds, d.left, d.top, d.right - d.left, d.bottom - d.top, copy, 0, 0);
        return;
    }
    op(ds, d.left, d.top, d.right - d.left, d.bottom - d.top, ss, s.left, s.top);
}

bool Inside(const DcObject& dc, long long x, long long y, int cx, int cy) {
    const Surface& s = *dc.surface;
    return x >= dc.clip.left && x >= 0 && y >= dc.clip.top && y >= 0 && x + cx <= dc.clip.right &&
           x + cx <= s.width && y + cy <= dc.clip.bottom && y + cy <= s.height;
}

} // namespace
} // namespace w32::plat

namespace w32 {

BOOL BitBlt(HDC dstHandle, int x, int y, int cx, int cy, HDC srcHandle, int x1, int y1, DWORD rop) {
    DcObject* dst = FindDc(dstHandle);
    if (!dst || !dst->surface) return FALSE;
    RowsFn op = SourceOp(rop);
    if (!op) return PatBlt(dstHandle, x, y, cx, cy, rop);
    DcObject* src = FindDc(srcHandle);
    if (!src || !src->surface || cx < 0 || cy < 0) return FALSE;

    long long dx = 0LL + x + dst->origin.x, dy = 0LL + y + dst->origin.y;
    long long sx = 0LL + x1 + src->origin.x, sy = 0LL + y1 + src->origin.y;
    // Tiles, glyphs and sprites lie wholly inside both bitmaps: no clipping.
    if (dst->surface != src->surface && Inside(*dst, dx, dy, cx, cy) &&
        Inside(*src, sx, sy, cx, cy))
        op(*dst->surface, int(dx), int(dy), cx, cy, *src->surface, int(sx), int(sy));
    else
        ClippedBlit(*dst, dx, dy, cx, cy, *src, sx, sy, op);
    return TRUE;
}

BOOL StretchBlt(HDC dstHandle, int x, int y, int cx, int cy, HDC srcHandle, int x1, int y1, int cx1,
                int cy1, DWORD rop) {
    if (cx == cx1 && cy == cy1) return BitBlt(dstHandle, x, y, cx, cy, srcHandle, x1, y1, rop);
    DcObject* dst = FindDc(dstHandle);
    DcObject* src = FindDc(srcHandle);
    RowsFn op = SourceOp(rop);
    if (!dst || !src || !dst->surface || !src->surface || !op) return FALSE;
    if (cx <= 0 || cy <= 0 || cx1 <= 0 || cy1 <= 0) return FALSE;

    RECT d = Intersect(Offset(FromSize(x, y, cx, cy), dst->origin), DrawableRect(*dst));
    RECT sb = DrawableRect(*src);
    Surface& ds = *dst->surface;
    const Surface& ss = *src->surface;
    // Nearest source pixel of each destination pixel, one row at a time.
    Surface row(std::max(0, d.right - d.left), 1);
    for (int py = d.top; py < d.bottom; ++py) {
        long long sy =
            y1 + src->origin.y + (static_cast<long long>(py - y - dst->origin.y) * cy1) / cy;
        if (sy < sb.top || sy >= sb.bottom) continue;
        int first = -1, count = 0;
        for (int px = d.left; px < d.right; ++px) {
            long long sx =
                x1 + src->origin.x + (static_cast<long long>(px - x - dst->origin.x) * cx1) / cx;
            if (sx < sb.left || sx >= sb.right) continue;
            if (first < 0) first = px;
            row.pixels[static_cast<std::size_t>(count++)] = ss.Row(static_cast<int>(sy))[sx];
        }
        if (count > 0) op(ds, first, py, count, 1, row, 0, 0);
    }
    return TRUE;
}

} // namespace w32
