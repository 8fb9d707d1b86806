/*
 * Draws the bar and its text together. GaugeFill finds the column where the bar splits, and Draw
 * writes the same text twice at the same point, once for each part with the two colours swapped,
 * so a digit lying across the split changes colour there.
 */
#include "sheets/gauge.h"

#include "w32/gdi.h"
#include "w32/kernel.h"

#include <algorithm>
#include <cstring>

using namespace w32;

namespace {

std::int32_t Signed16(std::uint32_t packed, int shift) {
    // The 16-bit cast brings back the sign: 0xFFFE0005 gives 5 for shift 0 and -2 for shift 16.
    return std::int16_t(std::uint16_t(packed >> shift));
}

void DrawTextPart(HDC dc, const RECT& part, POINT at, const char* text, COLORREF back,
                  COLORREF ink) {
    SetBkColor(dc, back);
    SetTextColor(dc, ink);
    // ETO_OPAQUE fills the part with the back colour, so this call paints the bar as well;
    // ETO_CLIPPED keeps the text inside the part.
    ExtTextOutA(dc, at.x, at.y, ETO_OPAQUE | ETO_CLIPPED, &part, text, UINT(std::strlen(text)),
                nullptr);
}

} // namespace

GAUGE::GAUGE(std::uint32_t topLeft, std::uint32_t bottomRight, std::int32_t fillIndex)
    : left(Signed16(topLeft, 0)), top(Signed16(topLeft, 16)), right(Signed16(bottomRight, 0)),
      bottom(Signed16(bottomRight, 16)),
      nFillIndex(fillIndex), aColours{RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 255, 255),
                                      RGB(0, 0, 0)} {}

int GaugeFill(int w, std::int32_t current, std::int32_t maximum) {
    if (w <= 0 || maximum <= 0 || current <= 0) return 0;
    if (current >= maximum) return w;
    // The product is taken in 64 bits because it can pass the 32-bit range. With w 50, 1 of 200
    // truncates to 0 and is raised to 1, while 199 of 200 gives 49. With w 1 the last rule wins: 0
    // becomes 1, then 0 again.
    int f = int(std::int64_t(w) * current / maximum);
    if (f == 0) f = 1;
    if (f == w) f = w - 1;
    return f;
}

void FormatGaugeText(char* out, std::int32_t current, std::int32_t maximum) {
    wsprintfA(out, "%lu/%lu", DWORD(std::max(current, 0)), DWORD(std::max(maximum, 0)));
}

void GAUGE::Draw(HDC dc, std::int32_t current, std::int32_t maximum) const {
    // The longest text is two numbers of 10 digits, the slash and the null, 22 characters in all.
    char text[kGaugeTextSize];
    FormatGaugeText(text, current, maximum);
    SIZE size{};
    GetTextExtentPoint32A(dc, text, int(std::strlen(text)), &size);
    POINT at{(right - left) / 2 + left - size.cx / 2, (bottom - top) / 2 + top - size.cy / 2};

    RECT inner{left, top, right, bottom};
    FrameRect(dc, &inner, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InflateRect(&inner, -1, -1);
    // The frame takes one pixel on each side, so the share is measured on the inner width.
    int split = inner.left + GaugeFill(inner.right - inner.left, current, maximum);
    RECT filled{inner.left, inner.top, split, inner.bottom};
    RECT rest{split, inner.top, inner.right, inner.bottom};

    COLORREF fill = aColours[nFillIndex], back = aColours[nBackIndex];
    DrawTextPart(dc, rest, at, text, back, fill);
    DrawTextPart(dc, filled, at, text, fill, back);
    SetBkColor(dc, aColours[nBackIndex]);
    SetTextColor(dc, aColours[nTextIndex]);
}
