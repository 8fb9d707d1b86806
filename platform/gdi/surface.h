// The layer's pixel store: a 32-bit XRGB surface (0x00RRGGBB, the byte order of
// a COLORREF reversed), shared by bitmaps, window surfaces and the composed
// screen. Internal to the platform layer.
#pragma once

#include "w32/base.h"

#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace w32::plat {

// The allocator of the pixels: what a resize adds is left unset (a reader
// that writes every pixel then touches each page once, instead of zeroing it
// first); everything else is std::allocator's.
template <class T> struct PixelAllocator : std::allocator<T> {
    template <class U> struct rebind { using other = PixelAllocator<U>; };
    PixelAllocator() = default;
    template <class U> PixelAllocator(const PixelAllocator<U>&) noexcept {}
    template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <class U, class... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

using PixelStore = std::vector<std::uint32_t, PixelAllocator<std::uint32_t>>;

struct Surface {
    int width = 0;
    int height = 0;
    PixelStore pixels; // width * height, row by row from the top

    Surface() = default;
    Surface(int w, int h, std::uint32_t fill = 0)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
    // A surface whose pixels are left unset, for one that will be written whole.
    static Surface Unset(int w, int h) {
        Surface s;
        s.width = w;
        s.height = h;
        s.pixels.resize(static_cast<std::size_t>(w) * h);
        return s;
    }
    std::uint32_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const std::uint32_t* Row(int y) const {
        return pixels.data() + static_cast<std::size_t>(y) * width;
    }
};

inline constexpr std::uint32_t PixelFromColor(COLORREF c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
inline constexpr COLORREF ColorFromPixel(std::uint32_t p) {
    return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

// A device context that draws into part of a window's surface. The window
// manager makes one for GetDC and BeginPaint: `origin` is where the window's
// client (0,0) lies on the surface, `clip` the surface rectangle drawing may
// touch. Implemented by gdi/.
HDC CreateSurfaceDC(Surface* surface, POINT origin, RECT clip);
// Ends a DC made by CreateSurfaceDC; its selected objects return to their owners.
void DestroySurfaceDC(HDC dc);

} // namespace w32::plat
