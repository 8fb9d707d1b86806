// The four bitmap fonts: each of the 72 glyphs inked inside its rectangle,
// nothing drawn outside the rectangles.
#include <gtest/gtest.h>

#include "resource_files.h"

using namespace restest;

namespace {

// Both edges belong to the glyph, so a width is right - left + 1: {0, 0, 15, 13} is 16 pixels wide
// and 14 high. Loops over a rectangle must run with <=.
struct Rect {
    int left, top, right, bottom; // inclusive
};

// Glyph rectangles of the small and the large sheet, in glyph order:
// A-Z, a-z, 0-9, . ? , ! & ( ) - ' and space.
const Rect kSmall[72] = {
    {0, 0, 15, 13},     {16, 0, 30, 13},      {31, 0, 45, 13},     {46, 0, 60, 13},
    {61, 0, 74, 13},    {75, 0, 88, 13},      {89, 0, 104, 13},    {105, 0, 120, 13},
    {0, 14, 5, 27},     {6, 14, 17, 27},      {18, 14, 32, 27},    {33, 14, 46, 27},
    {47, 14, 64, 27},   {65, 14, 80, 27},     {81, 14, 96, 27},    {97, 14, 110, 27},
    {0, 28, 15, 43},    {16, 28, 31, 41},     {32, 28, 44, 41},    {45, 28, 58, 41},
    {59, 28, 74, 41},   {75, 28, 90, 41},     {91, 28, 113, 41},   {0, 44, 14, 57},
    {15, 44, 30, 57},   {31, 44, 43, 57},     {44, 47, 57, 57},    {58, 47, 70, 57},
    {71, 47, 83, 57},   {84, 47, 96, 57},     {97, 47, 108, 57},   {109, 47, 120, 57},
    {0, 58, 13, 68},    {14, 58, 27, 68},     {28, 58, 33, 68},    {34, 58, 43, 68},
    {44, 58, 57, 68},   {58, 58, 69, 68},     {70, 58, 84, 68},    {85, 58, 98, 68},
    {99, 58, 111, 68},  {0, 69, 12, 79},      {13, 69, 25, 81},    {26, 69, 39, 79},
    {40, 69, 51, 79},   {52, 69, 63, 79},     {64, 69, 77, 79},    {78, 69, 91, 79},
    {92, 69, 110, 79},  {0, 85, 12, 95},      {13, 85, 26, 95},    {27, 85, 37, 95},
    {38, 82, 51, 95},   {52, 82, 58, 95},     {59, 82, 71, 95},    {72, 82, 84, 95},
    {85, 82, 97, 95},   {98, 82, 110, 95},    {0, 96, 12, 109},    {13, 96, 25, 109},
    {26, 96, 38, 109},  {39, 96, 51, 109},    {52, 106, 55, 109},  {56, 96, 64, 109},
    {65, 103, 69, 109}, {70, 96, 73, 109},    {74, 96, 87, 109},   {88, 96, 93, 112},
    {94, 96, 99, 112},  {100, 107, 106, 109}, {107, 96, 109, 103}, {110, 96, 119, 109},
};
// The order of glyphs is that of kSmall, so one index means the same character in both tables. The
// largest right and bottom edges, 155 and 147, are the last column and row of a 156 by 148 sheet.
const Rect kLarge[72] = {
    {0, 0, 20, 17},       {21, 0, 39, 17},      {40, 0, 59, 17},      {60, 0, 79, 17},
    {80, 0, 97, 17},      {98, 0, 115, 17},     {116, 0, 135, 17},    {136, 0, 155, 17},
    {0, 18, 5, 35},       {6, 18, 20, 35},      {21, 18, 40, 35},     {41, 18, 58, 35},
    {59, 18, 80, 35},     {81, 18, 100, 35},    {101, 18, 120, 35},   {121, 18, 138, 35},
    {0, 36, 20, 56},      {21, 36, 40, 53},     {41, 36, 57, 53},     {58, 36, 75, 53},
    {76, 36, 95, 53},     {96, 36, 116, 53},    {117, 36, 146, 53},   {0, 57, 19, 74},
    {20, 57, 39, 74},     {40, 57, 56, 74},     {57, 60, 74, 74},     {75, 60, 90, 74},
    {91, 60, 107, 74},    {108, 60, 124, 74},   {125, 60, 139, 74},   {140, 60, 154, 74},
    {0, 75, 17, 89},      {18, 75, 34, 89},     {35, 75, 40, 89},     {41, 75, 53, 89},
    {54, 75, 70, 89},     {71, 75, 85, 89},     {86, 75, 104, 89},    {105, 75, 121, 89},
    {122, 75, 138, 89},   {139, 75, 154, 89},   {0, 90, 17, 107},     {18, 90, 34, 104},
    {35, 90, 49, 104},    {50, 90, 63, 104},    {64, 90, 80, 104},    {81, 90, 98, 104},
    {99, 90, 124, 104},   {125, 90, 141, 104},  {0, 111, 15, 125},    {16, 111, 30, 125},
    {31, 108, 48, 125},   {49, 108, 55, 125},   {56, 108, 72, 125},   {73, 108, 90, 125},
    {91, 108, 107, 125},  {108, 108, 125, 125}, {126, 108, 142, 125}, {0, 126, 16, 143},
    {17, 126, 33, 143},   {34, 126, 50, 143},   {51, 139, 55, 143},   {56, 126, 66, 143},
    {67, 134, 72, 143},   {73, 126, 79, 143},   {80, 126, 98, 143},   {99, 126, 106, 147},
    {107, 126, 114, 147}, {115, 140, 122, 143}, {123, 126, 125, 135}, {126, 126, 132, 143},
};
// The last index of the tables: 26 capitals take 0-25, 26 small letters 26-51, ten digits 52-61
// and nine punctuation marks 62-70.
constexpr int kSpace = 71;

// One sheet to test. The name serves twice, as the manifest name given to LoadNamed and as the
// suffix of the test's name, where googletest accepts only letters, digits and underscores.
struct FontCase {
    const char* name;
    const Rect* table;
    bool whiteBackground;
};

// The plain and the g sheet of a size share one rectangle table, so moving a glyph means changing
// both pictures along with the table.
const FontCase kFonts[] = {
    {"Font", kSmall, true},
    {"Font18g", kSmall, false},
    {"Font24", kLarge, true},
    {"Font24g", kLarge, false},
};

bool Inside(const Rect& r, int x, int y) {
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

// Adds the three channels unweighted, giving 0 for black up to 765 for white.
int Brightness(uint32_t c) {
    return ((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255);
}

} // namespace

class FontSheet : public ::testing::TestWithParam<FontCase> {};

// Works in two passes: the first looks inside each rectangle for lettering, the second visits
// every pixel of the sheet and looks for anything but background outside the rectangles. Both
// measure against the colour of the bottom right corner.
TEST_P(FontSheet, GlyphsAreInkedInsideTheirRectanglesAndNothingOutside) {
    const FontCase& f = GetParam();
    Picture p = LoadNamed(f.name);
    // the corner below the last glyph column lies outside every rectangle
    uint32_t background = p.At(p.width - 1, p.height - 1);
    // The other sheets have no fixed colour demanded here; the map test below compares theirs with
    // the map.
    if (f.whiteBackground) {
        EXPECT_EQ(background, 0xFFFFFFu);
    }
    for (int g = 0; g < 72; ++g) {
        const Rect& r = f.table[g];
        // Picture::At does not check its arguments, so a rectangle beyond the sheet has to end the
        // test before its pixels are read. The edges are inclusive, hence strictly less than the
        // width and height.
        ASSERT_LT(r.right, p.width);
        ASSERT_LT(r.bottom, p.height);
        int ink = 0;
        // On a white background (765) a pixel counts as ink when its sum is below 615: 0x808080,
        // at 384, does, while 0xD0D0D0, at 624, does not. Faint shading therefore makes no glyph
        // count as inked.
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x)
                // lettering is darker than its background by a clear step
                ink += Brightness(p.At(x, y)) < Brightness(background) - 150;
        if (g == kSpace)
            EXPECT_EQ(ink, 0) << "the space glyph is blank";
        else
            EXPECT_GT(ink, 2) << f.name << " glyph " << g;
    }
    int stray = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            bool inGlyph = false;
            // The search stops at the first rectangle that holds the pixel, so the full 72
            // comparisons are spent only on pixels outside or in the last glyph.
            for (int g = 0; g < 72 && !inGlyph; ++g)
                inGlyph = Inside(f.table[g], x, y);
            // The comparison is exact, unlike the ink count's step of 150, so even a slight change
            // of shade outside the rectangles is a stray pixel.
            if (!inGlyph && p.At(x, y) != background) ++stray;
        }
    }
    EXPECT_EQ(stray, 0) << "pixels outside the glyph rectangles differ from the background";
}

// Titles are copied glyph by glyph onto the map, so the map's title band must
// be the g-fonts' background colour where titles go.
TEST(FontSheet, MapFontsMatchTheMapWhereTitlesAreDrawn) {
    Picture map = LoadNamed("Map");
    // This is the bottom right pixel of the 156 by 148 sheet, the same corner the sheet test takes
    // as background; (120, 112) is that corner on the 121 by 113 sheet.
    uint32_t bg = LoadNamed("Font24g").At(155, 147);
    EXPECT_EQ(LoadNamed("Font18g").At(120, 112), bg);
    // Covers all 24 rows from 25 to 48 but only every seventh column, from 30 to 555. The first
    // mismatch ends the test, so one wrong band does not print hundreds of failures.
    for (int y = 25; y < 25 + 24; ++y)
        for (int x = 30; x < 560; x += 7)
            ASSERT_EQ(map.At(x, y), bg) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(All, FontSheet, ::testing::ValuesIn(kFonts),
                         [](const auto& test) { return std::string(test.param.name); });
