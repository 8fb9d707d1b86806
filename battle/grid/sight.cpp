#include "battle/grid/sight.h"

#include "battle/grid/map_cells.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// One ray into the first octant: q for p = 1, 2, 3, ... (0 <= q <= p).
struct RAY {
    std::uint8_t length;
    std::array<std::uint8_t, 19> q;
};

constexpr std::array<RAY, 6> kSmallRays = {{
    {9, {0, 0, 0, 0, 1, 1, 1, 1, 1}},
    {8, {0, 0, 1, 1, 1, 1, 2, 2}},
    {7, {0, 1, 1, 1, 2, 2, 3}},
    {6, {1, 1, 2, 2, 3, 3}},
    {6, {1, 2, 2, 3, 3, 4}},
    {5, {1, 2, 2, 3, 4}},
}};

constexpr std::array<RAY, 18> kLargeRays = {{
    {19, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {18, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2}},
    {17, {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3}},
    {16, {0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3}},
    {16, {0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4}},
    {15, {0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4}},
    {15, {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5}},
    {14, {0, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 5, 5, 6}},
    {13, {0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 6}},
    {13, {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}},
    {13, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 7}},
    {12, {1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 7, 7}},
    {12, {1, 1, 2, 3, 3, 4, 5, 5, 6, 6, 7, 8}},
    {11, {1, 1, 2, 3, 3, 4, 5, 6, 6, 7, 8}},
    {11, {1, 1, 2, 3, 4, 4, 5, 6, 7, 7, 8}},
    {11, {1, 2, 2, 3, 4, 5, 6, 6, 7, 8, 9}},
    {11, {1, 2, 3, 3, 4, 5, 6, 7, 8, 8, 9}},
    {10, {1, 2, 3, 4, 4, 5, 6, 7, 8, 9}},
}};

constexpr std::int16_t kOpaque = 0;
constexpr std::int16_t kSeen = 2;
constexpr std::int16_t kHidden = 3;
constexpr std::int16_t kOpaqueInRange = 4;

struct LAYERS {
    std::int16_t* sight;
    std::int16_t* distance;
};

// One straight walk (an axis or a diagonal) from the centre outwards: the
// first opaque cell is marked 4 and every cell behind it hidden.
void MarkWalk(LAYERS l, int cx, int cy, int dx, int dy, int steps, int distPerStep) {
    std::int16_t mark = kSeen;
    for (int i = 1; i <= steps; ++i) {
        const int x = cx + dx * i;
        const int y = cy + dy * i;
        if (!CellOnMap(x, y)) continue;
        std::int16_t& c = l.sight[CellIndex(x, y)];
        if (c == kOpaque) {
            c = kOpaqueInRange;
            mark = kHidden;
        } else {
            c = mark;
        }
        l.distance[CellIndex(x, y)] = std::int16_t(distPerStep * i);
    }
}

// The eight octants as (dx, dy) = (px * p + qx * q, py * p + qy * q), in the
// order the rays visit them: (p,q), (q,p), (-q,p), (-p,q), (-p,-q), (-q,-p),
// (q,-p), (p,-q).
struct OCTANT {
    int px, qx, py, qy;
};
constexpr OCTANT kOctants[8] = {{1, 0, 0, 1},   {0, 1, 1, 0},   {0, -1, 1, 0}, {-1, 0, 0, 1},
                                {-1, 0, 0, -1}, {0, -1, -1, 0}, {0, 1, -1, 0}, {1, 0, 0, -1}};

// A ray's points up to `end` in one octant; a cell keeps its first verdict.
void MarkRayOctant(LAYERS l, int cx, int cy, const RAY& ray, int end, const OCTANT& o) {
    std::int16_t mark = kSeen;
    for (int k = 0; k < end; ++k) {
        const int p = k + 1;
        const int q = ray.q[k];
        const int x = cx + o.px * p + o.qx * q;
        const int y = cy + o.py * p + o.qy * q;
        if (!CellOnMap(x, y)) continue;
        std::int16_t& c = l.sight[CellIndex(x, y)];
        if (c == kOpaque) {
            c = kOpaqueInRange;
            l.distance[CellIndex(x, y)] = std::int16_t(p + q);
            mark = kHidden;
        } else if (c == kHidden || c == kOpaqueInRange) {
            mark = kHidden;
        } else if (c != kSeen) {
            c = mark;
            l.distance[CellIndex(x, y)] = std::int16_t(p + q);
        }
    }
}

// The rays: each is cut where it meets the limit point, which runs along the
// cells just outside the range and moves one cell towards the diagonal each
// time a ray meets it.
template <std::size_t N>
void MarkRays(LAYERS l, int cx, int cy, int n, const std::array<RAY, N>& rays) {
    int limitP = n, limitQ = 1;
    for (const RAY& ray : rays) {
        int end = 0;
        while (end < ray.length) {
            const int p = end + 1;
            const int q = ray.q[end];
            if (p > limitP) break;
            if (p == limitP && q == limitQ) {
                --limitP;
                ++limitQ;
                break;
            }
            ++end;
        }
        for (const OCTANT& o : kOctants)
            MarkRayOctant(l, cx, cy, ray, end, o);
    }
}

} // namespace

void MarkSightRange(std::int16_t* sight, std::int16_t* distance, int cx, int cy, int n) {
    if (n <= 0) return;
    const LAYERS l{sight, distance};
    // No cell of the map lies further than this along an axis or diagonal.
    constexpr int kFarthest = kMapCols + kMapRows;
    const int axis = std::min(n, kFarthest);
    MarkWalk(l, cx, cy, 1, 0, axis, 1);
    MarkWalk(l, cx, cy, -1, 0, axis, 1);
    MarkWalk(l, cx, cy, 0, -1, axis, 1);
    MarkWalk(l, cx, cy, 0, 1, axis, 1);
    if (n == 1) return;
    const int diagonal = std::min(n / 2, kFarthest);
    MarkWalk(l, cx, cy, 1, 1, diagonal, 2);
    MarkWalk(l, cx, cy, -1, 1, diagonal, 2);
    MarkWalk(l, cx, cy, 1, -1, diagonal, 2);
    MarkWalk(l, cx, cy, -1, -1, diagonal, 2);
    if (n == 2) return;
    if (n <= 9)
        MarkRays(l, cx, cy, n, kSmallRays);
    else
        MarkRays(l, cx, cy, n, kLargeRays);
}
