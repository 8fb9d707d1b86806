// The bitmap fonts: the glyph tables, the character map, measuring, centring,
// line stepping and drawing on a sheet whose every glyph has its own colour.
#include "ui/bitmap_font.h"

#include "w32.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace w32;

namespace {

// Init rewrites the table it is given, so the tests hand it a copy and keep the stored one to
// compare with.
std::array<GLYPH, kGlyphCount> CopyOf(const GLYPH* stored) {
    std::array<GLYPH, kGlyphCount> t;
    std::copy(stored, stored + kGlyphCount, t.begin());
    return t;
}

// In a stored glyph, width and height hold the last column and row; converting turns them into
// sizes, so left 10 and last column 25 give a width of 16. Both fonts share one table and only the
// first passes 1. A second conversion would take left and top off again.
TEST(BitmapFontTables, ConvertOnceToWidthAndHeight) {
    auto table = CopyOf(kSmallGlyphsStored);
    BITMAPFONT first, second;
    first.Init(nullptr, table.data(), kCharMap, 1);
    second.Init(nullptr, table.data(), kCharMap, 0);
    for (int i = 0; i < kGlyphCount; ++i) {
        const GLYPH& s = kSmallGlyphsStored[i];
        EXPECT_EQ(table[i].width, s.width - s.left + 1) << i;
        EXPECT_EQ(table[i].height, s.height - s.top + 1) << i;
    }
    EXPECT_EQ(table[22].width, 23) << "W is the widest small glyph";
    EXPECT_EQ(table[71].width, 10) << "the small space";
}

TEST(BitmapFontTables, BindingTheFourFontsAgainConvertsNothingTwice) {
    // The second round binds tables that are already converted; the sizes checked below must be
    // those of a single conversion.
    for (int round = 0; round < 2; ++round)
        BindBitmapFonts(LoadBitmapA(nullptr, "Font"), LoadBitmapA(nullptr, "Font18g"),
                        LoadBitmapA(nullptr, "Font24"), LoadBitmapA(nullptr, "Font24g"));
    EXPECT_EQ(SmallGlyphs[22].width, 23) << "W";
    EXPECT_EQ(SmallGlyphs[16].height, 16) << "Q";
    EXPECT_EQ(LargeGlyphs[22].width, 30) << "W";
    EXPECT_EQ(LargeGlyphs[71].width, 7) << "the large space";
    EXPECT_EQ(FontSmall.Measure("Stats..."), 89);
    EXPECT_EQ(Font18g.Measure("Stats..."), 89) << "the pair shares the small table";
    EXPECT_EQ(FontLarge.Measure("W"), Font24g.Measure("W"));
}

TEST(BitmapFontTables, GlyphsLieInsideTheirSheetAndNeverOverlap) {
    struct Sheet {
        const GLYPH* table;
        int width, height;
    } sheets[] = {{kSmallGlyphsStored, 121, 113}, {kLargeGlyphsStored, 156, 148}};
    for (const Sheet& s : sheets)
        for (int i = 0; i < kGlyphCount; ++i) {
            // These are the unconverted tables, so width and height are still the last column and
            // row and must stay below the sheet's size.
            const GLYPH& a = s.table[i];
            EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.width < s.width && a.height < s.height &&
                        a.left <= a.width && a.top <= a.height)
                << "glyph " << i;
            // Starting at i + 1 compares each pair once and no glyph with itself.
            for (int j = i + 1; j < kGlyphCount; ++j) {
                const GLYPH& b = s.table[j];
                // The edges belong to the glyph, hence the strict comparison: one ending in column
                // 15 and one starting in column 16 are apart, while sharing column 15 is an
                // overlap.
                const bool apart =
                    a.width < b.left || b.width < a.left || a.height < b.top || b.height < a.top;
                EXPECT_TRUE(apart) << "glyphs " << i << " and " << j << " overlap";
            }
        }
}

// Codes without a glyph of their own, control codes and bytes from 0x80 up among them, give the
// hyphen, 69. Code 127 is the exception here and gives glyph 0, the A.
TEST(BitmapFontMap, EveryCodeFindsItsGlyph) {
    struct Case {
        unsigned char c;
        int glyph;
    } cases[] = {
        {'A', 0},   {'Z', 25},  {'a', 26},  {'z', 51},  {'0', 52},  {'9', 61}, {'.', 62},
        {'?', 63},  {',', 64},  {'!', 65},  {'&', 66},  {'(', 67},  {')', 68}, {'-', 69},
        {'\'', 70}, {' ', 71},  {'~', 69},  {':', 69},  {'"', 69},  {127, 0},  {'\n', 69},
        {'\t', 69}, {0x1F, 69}, {0x80, 69}, {0xE9, 69}, {0xFF, 69},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlyphIndexOf(kCharMap, c.c), c.glyph) << int(c.c);
}

// Draws from a sheet on which the red value names the glyph, so a single pixel read from the
// target tells which glyph was copied there.
class BitmapFontDraw : public ::testing::Test {
  protected:
    void SetUp() override {
        table = CopyOf(kSmallGlyphsStored);
        screen = GetDC(nullptr);
        // Needs the screen DC from the line before, and paints from the stored table, so
        // converting the copy does not affect it.
        sheet = MakeSheet();
        font.Init(sheet, table.data(), kCharMap, 1);
        target = CreateCompatibleBitmap(screen, 300, 80);
        dc = CreateCompatibleDC(screen);
        SelectObject(dc, target);
        PatBlt(dc, 0, 0, 300, 80, WHITENESS);
    }
    void TearDown() override {
        // The DC goes first because GDI does not delete a bitmap that is still selected into one.
        DeleteDC(dc);
        DeleteObject(target);
        DeleteObject(sheet);
        ReleaseDC(nullptr, screen);
    }
    // A 121x113 sheet, white, with glyph i filled in colour (i + 1, 0, 0).
    HBITMAP MakeSheet() {
        HBITMAP bmp = CreateCompatibleBitmap(screen, 121, 113);
        HDC m = CreateCompatibleDC(screen);
        SelectObject(m, bmp);
        PatBlt(m, 0, 0, 121, 113, WHITENESS);
        for (int i = 0; i < kGlyphCount; ++i) {
            const GLYPH& g = kSmallGlyphsStored[i];
            // FillRect leaves out the right and bottom edges, so 1 is added to cover the glyph's
            // last column and row.
            RECT r{g.left, g.top, g.width + 1, g.height + 1};
            HBRUSH b = CreateSolidBrush(RGB(BYTE(i + 1), 0, 0));
            FillRect(m, &r, b);
            DeleteObject(b);
        }
        // Frees the bitmap from its DC before it is handed over; TearDown deletes it.
        DeleteDC(m);
        return bmp;
    }
    // Undoes the i + 1 of the sheet. Untouched white has red 255 and reads as 254.
    int GlyphAt(int x, int y) { return int(GetRValue(GetPixel(dc, x, y))) - 1; }

    std::array<GLYPH, kGlyphCount> table;
    HDC screen{}, dc{};
    HBITMAP sheet{}, target{};
    BITMAPFONT font;
};

TEST_F(BitmapFontDraw, StatsMeasuresAndCentresAsTheTitlesExpect) {
    EXPECT_EQ(font.Measure("Stats..."), 89);
    // Each character counts its width plus a 2-pixel gap and the last gap is taken off, which
    // leaves -2 for no characters.
    EXPECT_EQ(font.Measure(""), -2);
    font.DrawCentered(dc, PackShorts(10, 4), PackShorts(240, 13), "Stats...");
    // (240 - 89) / 2 is 75.5, rounded down to 75.
    EXPECT_EQ(font.GetX(), 10 + 75);
    EXPECT_EQ(GlyphAt(85, 4), 18) << "the S starts 75 pixels into the box";
    EXPECT_EQ(GetPixel(dc, 84, 4), RGB(255, 255, 255));
}

// The A covers x 10 to 25 and y 5 to 18. With the gap at 26 and 27 the b starts at x = 28, and its
// top row is 8.
TEST_F(BitmapFontDraw, GlyphsAreCopiedWithGapsLeftAlone) {
    font.DrawAt(dc, PackShorts(10, 5), PackShorts(200, 20), "Ab");
    EXPECT_EQ(GlyphAt(10, 5), 0);
    EXPECT_EQ(GlyphAt(25, 18), 0) << "A is 16x14";
    EXPECT_EQ(GetPixel(dc, 26, 10), RGB(255, 255, 255)) << "the 2-pixel gap is not painted";
    EXPECT_EQ(GetPixel(dc, 27, 10), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 28, 7), RGB(255, 255, 255)) << "b sits 3 pixels lower";
    EXPECT_EQ(GlyphAt(28, 8), 27);
}

// The newline does not break the line: it takes a hyphen's place like the other two, and the three
// samples lie on one row.
TEST_F(BitmapFontDraw, CharactersTheFontLacksDrawTheHyphen) {
    font.DrawAt(dc, PackShorts(0, 0), PackShorts(300, 20), "\xE9\n~");
    for (int x : {0, 9, 18})
        EXPECT_EQ(GlyphAt(x, 6), kMissingGlyph) << x;
    EXPECT_EQ(font.Measure("\xE9"), font.Measure("-"));
}

TEST_F(BitmapFontDraw, LinesStepDownAndCentreAgainFromTheSavedLeft) {
    font.DrawCentered(dc, PackShorts(10, 4), PackShorts(240, 13), "Stats...");
    font.DrawCenteredNextLine(dc, "A");
    // Centred in the box from x = 10, not from the 85 where the line before began: 10 + 112 = 122.
    EXPECT_EQ(font.GetX(), 10 + (240 - 16) / 2);
    EXPECT_EQ(font.GetY(), 4 + kFontLineStep);
    EXPECT_EQ(GlyphAt(10 + 112, 28), 0);

    font.DrawCentered(dc, PackShorts(10, 4), PackShorts(240, 13), "Stats...");
    font.DrawNextLine(dc, "A");
    EXPECT_EQ(font.GetX(), 85) << "the next plain line starts at the centred x";
    EXPECT_EQ(GlyphAt(85, 28), 0);
}

// With null text neither the new box nor the line step is taken over: x stays 122 and y stays 4.
TEST_F(BitmapFontDraw, NullTextDrawsNothingAndKeepsTheBox) {
    font.DrawCentered(dc, PackShorts(10, 4), PackShorts(240, 13), "A");
    font.DrawCentered(dc, PackShorts(100, 50), PackShorts(20, 13), nullptr);
    font.DrawNextLine(dc, nullptr);
    EXPECT_EQ(font.GetY(), 4);
    EXPECT_EQ(font.GetX(), 10 + (240 - 16) / 2);
}

TEST_F(BitmapFontDraw, TextWiderThanTheBoxStartsLeftOfIt) {
    font.DrawCentered(dc, PackShorts(50, 4), PackShorts(20, 13), "Stats...");
    // The shift rounds down where a division would round towards zero: -69 >> 1 is -35, so the
    // text starts at x = 15.
    EXPECT_EQ(font.GetX(), 50 + ((20 - 89) >> 1));
    EXPECT_LT(font.GetX(), 50);
}

} // namespace
