// GAUGE: a hit-point (red) or magic-point (blue) bar with "current/maximum"
// written across it. A black frame, the filled share from the left in the
// fill colour, white to the right; the centred text is white on the filled
// part and in the fill colour on the white part. Dialogs and the action scene
// make one over a placeholder control when they paint and delete it after.
#pragma once

#include "w32/base.h"

#include <cstdint>

enum GaugeColour : std::int32_t {
    GAUGE_RED = 0,  // hit points
    GAUGE_BLUE = 1, // magic points
    GAUGE_WHITE = 2,
    GAUGE_BLACK = 3,
};

class GAUGE {
  public:
    // Each corner packed as x in the low and y in the high signed 16 bits:
    // the control's (x, y) and (x + width, y + height). fillIndex is
    // GAUGE_RED or GAUGE_BLUE.
    GAUGE(std::uint32_t topLeft, std::uint32_t bottomRight, std::int32_t fillIndex);

    // Draws in the font selected into dc and leaves dc with a white
    // background and black text. A value below 0 shows as 0; a current value
    // above the maximum fills the bar, and a maximum of 0 fills none of it.
    void Draw(w32::HDC dc, std::int32_t current, std::int32_t maximum) const;

    std::int32_t left, top, right, bottom;
    std::int32_t nFillIndex;
    std::int32_t nBackIndex = GAUGE_WHITE;
    std::int32_t nTextIndex = GAUGE_BLACK;
    w32::COLORREF aColours[4];
};

// The bar's text, "current/maximum" in decimals without blanks; a value
// below 0 shows as 0. out holds at least kGaugeTextSize characters.
constexpr int kGaugeTextSize = 24;
void FormatGaugeText(char* out, std::int32_t current, std::int32_t maximum);

// The filled width of an inner width w for current of maximum: the share,
// truncated, but at least one column for any current above 0 and one column
// short of full while current is below the maximum; never outside 0..w.
int GaugeFill(int w, std::int32_t current, std::int32_t maximum);
