// Value bars: the filled share, the frame, the text and its colours.
#include "sheets/gauge.h"

#include "sheets_fixture.h"

#include "ui/bitmap_font.h"

namespace {

using namespace sheetstest;
using namespace w32;

constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;

TEST(GaugeFill, ShareOfTheInnerWidth) {
    struct Case {
        int w;
        std::int32_t current, maximum;
        int fill;
    } cases[] = {
        {100, 0, 50, 0},
        {100, 50, 50, 100},
        {100, 25, 100, 25},
        {100, 1, 1000, 1},
        {100, 999, 1000, 99},
        {1, 1, 100, 0},
        {98, 25, 120, 20},
        // Values the bars can meet on damaged or odd records.
        {100, 60, 50, 100},
        {100, -5, 50, 0},
        {100, 5, 0, 0},
        {100, 5, -3, 0},
        {1000, 2000000000, 2100000000, 952},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GaugeFill(c.w, c.current, c.maximum), c.fill)
            << c.w << " " << c.current << "/" << c.maximum;
}

class GaugeDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        font = CreateFontA(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial Bold");
        oldFont = SelectObject(canvas.dc, font);
    }
    void TearDown() override {
        SelectObject(canvas.dc, oldFont);
        DeleteObject(font);
    }
    // The bar from (10, 5) to (110, 23): inner 11..108 x 6..21, 98 wide.
    void Draw(std::int32_t fill, std::int32_t current, std::int32_t maximum) {
        GAUGE g(PackShorts(10, 5), PackShorts(110, 23), fill);
        g.Draw(canvas.dc, current, maximum);
    }
    // Counts of pure colours in columns [x0, x1) of the inner rows.
    int Count(std::uint32_t colour, int x0, int x1) const {
        int n = 0;
        for (int y = 6; y < 22; ++y)
            for (int x = x0; x < x1; ++x)
                n += canvas.At(x, y) == colour;
        return n;
    }

    Canvas canvas{120, 30, 0x808080};
    HFONT font;
    HGDIOBJ oldFont;
};

TEST_F(GaugeDrawing, FrameAndParts) {
    struct Case {
        std::int32_t fill, current, maximum;
        int filledColumns;
    } cases[] = {{GAUGE_RED, 0, 40, 0},   {GAUGE_BLUE, 40, 40, 98}, {GAUGE_RED, 1, 100000, 1},
                 {GAUGE_RED, 20, 40, 49}, {GAUGE_BLUE, 39, 40, 95}, {GAUGE_RED, 90, 40, 98}};
    for (const Case& c : cases) {
        canvas.Fill(0x808080);
        Draw(c.fill, c.current, c.maximum);
        std::uint32_t colour = c.fill == GAUGE_RED ? kRed : kBlue;
        for (int x = 10; x < 110; ++x) {
            ASSERT_EQ(canvas.At(x, 5), kBlack) << x;
            ASSERT_EQ(canvas.At(x, 22), kBlack) << x;
        }
        for (int y = 5; y < 23; ++y) {
            ASSERT_EQ(canvas.At(10, y), kBlack);
            ASSERT_EQ(canvas.At(109, y), kBlack);
        }
        EXPECT_EQ(canvas.At(9, 5), 0x808080u);
        EXPECT_EQ(canvas.At(110, 23), 0x808080u);
        // The inner top row lies above the text: it shows the parts alone.
        for (int x = 11; x < 109; ++x)
            ASSERT_EQ(canvas.At(x, 6), x < 11 + c.filledColumns ? colour : kWhite)
                << c.current << "/" << c.maximum << " at " << x;
    }
}

// The text is centred and switches colour where it crosses the boundary:
// white ink on the filled part, the fill colour on the white part.
TEST_F(GaugeDrawing, TextChangesColourAtTheBoundary) {
    Draw(GAUGE_RED, 50, 100);
    EXPECT_GT(Count(kWhite, 11, 60), 5);
    EXPECT_GT(Count(kRed, 60, 109), 5);
    EXPECT_EQ(Count(kWhite, 11, 30), 0);
    EXPECT_EQ(Count(kRed, 90, 109), 0);
    EXPECT_EQ(GetBkColor(canvas.dc), RGB(255, 255, 255));
    EXPECT_EQ(GetTextColor(canvas.dc), RGB(0, 0, 0));
}

TEST(GaugeText, NumbersJoinedByASlash) {
    struct Case {
        std::int32_t current, maximum;
        const char* text;
    } cases[] = {
        {25, 120, "25/120"}, {0, 0, "0/0"}, {2000000000, 7, "2000000000/7"}, {-4, 30, "0/30"}};
    for (const Case& c : cases) {
        char text[kGaugeTextSize];
        FormatGaugeText(text, c.current, c.maximum);
        EXPECT_STREQ(text, c.text);
    }
}

} // namespace
