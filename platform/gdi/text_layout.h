// The one layout routine of DrawTextA: prefix marks, line ends and word
// wrapping. Measuring (DT_CALCRECT) and drawing both use it, so a text lays
// out the same whether it is measured or drawn.
#pragma once

#include "gdi/font_face.h"

#include <string>
#include <vector>

namespace w32::plat {

struct TextLine {
    std::string chars;            // what is shown, prefix marks taken out
    std::vector<bool> underlined; // one per character
    int width = 0;                // sum of the advances
};

// Lays `text` out for a rectangle `width` pixels wide under DrawTextA's
// format flags (DT_WORDBREAK, DT_SINGLELINE, DT_NOPREFIX, DT_HIDEPREFIX).
// A word wider than the rectangle keeps a line of its own, unbroken.
std::vector<TextLine> LayoutText(const FontFace& face, const char* text, std::size_t length,
                                 unsigned format, int width);

// The width of a run of characters, as every text call measures it.
int RunWidth(const FontFace& face, const char* text, std::size_t length);

} // namespace w32::plat
