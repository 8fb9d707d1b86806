// The independent picture of a figure the drawing tests compare with: every
// layer replaces the pixels where its mask is black by its picture's pixels,
// reading the sheets pixel by pixel. Source pixels outside a sheet leave the
// destination as it was.
#pragma once

#include "sheets/figure.h"

#include "sheets_fixture.h"

namespace sheetstest {

// Lays a masked sheet rectangle into `into` at (x, y), pixel by pixel, and
// fails when a mask pixel is neither black nor white.
inline ::testing::AssertionResult ModelMasked(w32::plat::Surface& into, int x, int y,
                                              w32::HBITMAP mask, w32::HBITMAP picture,
                                              const SHEETRECT& r) {
    const auto& m = SheetPixels(mask);
    const auto& p = SheetPixels(picture);
    for (int j = 0; j < r.cy; ++j)
        for (int i = 0; i < r.cx; ++i) {
            int sx = r.sx + i, sy = r.sy + j, dx = x + i, dy = y + j;
            if (sx < 0 || sy < 0 || sx >= m.width || sy >= m.height) continue;
            if (dx < 0 || dy < 0 || dx >= into.width || dy >= into.height) continue;
            std::uint32_t mp = m.Row(sy)[sx];
            if (mp != 0 && mp != 0xFFFFFF)
                return ::testing::AssertionFailure() << "mask pixel " << std::hex << mp;
            if (mp == 0)
                into.Row(dy)[dx] = p.Row(sy)[sx];
            else if (p.Row(sy)[sx] != 0)
                return ::testing::AssertionFailure() << "picture not black where transparent";
        }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult ModelFigure(w32::plat::Surface& into, int x, int y,
                                              const FIGURE& f) {
    for (int i = 0; i < f.count; ++i) {
        const FIGURELAYER& l = f.layers[i];
        auto r = ModelMasked(into, x + l.x, y + l.y, FigureMaskSheet(l.sheet),
                             FigurePictureSheet(l.sheet), l.from);
        if (!r) return r;
    }
    return ::testing::AssertionSuccess();
}

} // namespace sheetstest
