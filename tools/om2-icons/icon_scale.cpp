#include "tools/om2-icons/icon_scale.h"

#include <algorithm>

using w32::plat::Surface;

namespace {

// Lengths along a side are counted in units of which an old pixel spans
// `size` and a new pixel `n` (the old side): every share is a whole number,
// so the averages round exactly.
struct Side {
    int n, size;

    // The length of old pixel `from` inside new pixel `to`.
    std::int64_t Overlap(int from, int to) const {
        const std::int64_t lo = std::max(std::int64_t(from) * size, std::int64_t(to) * n);
        const std::int64_t hi = std::min(std::int64_t(from + 1) * size, std::int64_t(to + 1) * n);
        return std::max<std::int64_t>(0, hi - lo);
    }
    // The first old pixel new pixel `to` covers, and the one after its last.
    int First(int to) const { return int(std::int64_t(to) * n / size); }
    int End(int to) const { return int((std::int64_t(to + 1) * n + size - 1) / size); }
};

std::uint32_t Channel(std::uint32_t pixel, int shift) {
    return (pixel >> shift) & 255;
}

std::uint32_t RoundedShare(std::int64_t part, std::int64_t whole) {
    return std::uint32_t((2 * part + whole) / (2 * whole));
}

std::uint32_t NewPixel(const Surface& icon, const Side& side, int x, int y) {
    std::int64_t alpha = 0, colour[3] = {0, 0, 0};
    for (int sy = side.First(y); sy < side.End(y); ++sy)
        for (int sx = side.First(x); sx < side.End(x); ++sx) {
            const std::uint32_t p = icon.Row(sy)[sx];
            const std::int64_t w = side.Overlap(sy, y) * side.Overlap(sx, x) * Channel(p, 24);
            alpha += w;
            for (int c = 0; c < 3; ++c)
                colour[c] += w * Channel(p, 8 * c);
        }
    std::uint32_t pixel = RoundedShare(alpha, std::int64_t(side.n) * side.n) << 24;
    if (alpha > 0)
        for (int c = 0; c < 3; ++c)
            pixel |= RoundedShare(colour[c], alpha) << (8 * c);
    return pixel;
}

} // namespace

Surface ScaleIcon(const Surface& icon, int size) {
    const Side side{icon.width, size};
    Surface out(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            out.Row(y)[x] = NewPixel(icon, side, x, y);
    return out;
}
