// Small rectangle helpers of the drawing code (surface coordinates, right and
// bottom exclusive).
#pragma once

#include "w32/base.h"

#include <algorithm>

namespace w32::plat {

inline RECT Intersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

inline bool IsEmpty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

inline LONG Saturate(long long v) {
    return static_cast<LONG>(std::clamp<long long>(v, -(1LL << 30), 1LL << 30));
}

inline RECT Offset(RECT r, POINT by) {
    return RECT{Saturate(0LL + r.left + by.x), Saturate(0LL + r.top + by.y),
                Saturate(0LL + r.right + by.x), Saturate(0LL + r.bottom + by.y)};
}

// A rectangle from a corner and a size, saturated so that huge sizes clip.
inline RECT FromSize(long long x, long long y, long long cx, long long cy) {
    return RECT{Saturate(x), Saturate(y), Saturate(x + cx), Saturate(y + cy)};
}

} // namespace w32::plat
