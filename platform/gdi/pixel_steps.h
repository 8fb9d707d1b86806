// A pass over a run of pixels, eight a step: the compiler turns the steps
// into vector instructions, which a plain loop does not get at -O2.
#pragma once

#include <cstddef>
#include <cstdint>

namespace w32::plat {

template <class Op> inline void EachPixel(std::uint32_t* p, std::size_t n, Op op) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8)
        for (std::size_t k = 0; k < 8; ++k)
            op(p[i + k]);
    for (; i < n; ++i)
        op(p[i]);
}

} // namespace w32::plat
