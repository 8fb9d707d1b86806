/*
 * Checks the pixel results of BitBlt, StretchBlt and PatBlt on small in-memory canvases. Two
 * tables drive the parameterized tests, one for how raster operations combine colours and one for
 * clipping at the edges of both bitmaps. The other tests cover masked drawing, overlapping copies,
 * stretching, fills and deleted device contexts. Where a whole canvas is compared as text, '#'
 * marks pixels of colour 0 and '.' those of another colour.
 */
#include "gdi_test_util.h"

#include <gtest/gtest.h>

using namespace w32;

namespace {

struct RopCase {
    const char* name;
    DWORD rop;
    COLORREF src, dst, expected;
};

class RopTable : public ::testing::TestWithParam<RopCase> {};

TEST_P(RopTable, CombinesSourceAndDestinationPixels) {
    const RopCase& c = GetParam();
    TestCanvas src(2, 2, c.src), dst(2, 2, c.dst);
    ASSERT_TRUE(BitBlt(dst.dc, 0, 0, 2, 2, src.dc, 0, 0, c.rop));
    EXPECT_EQ(dst.At(1, 1), c.expected) << c.name;
}

constexpr COLORREF kWhite = 0xFFFFFF, kBlack = 0;
constexpr COLORREF kRed = RGB(255, 0, 0), kTeal = RGB(0, 128, 128);

// The operations work on each colour channel bit by bit. For the mixed colours, AND gives F0 & 3C
// = 30, 0F & FF = 0F and FF & 81 = 81, while XOR gives CC, F0 and 7E. NOTSRCCOPY turns teal (0,
// 128, 128) into (255, 127, 127).
INSTANTIATE_TEST_SUITE_P(Gdi, RopTable,
                         ::testing::Values(
                             // SRCCOPY takes the source whatever lies below.
                             RopCase{"copy", SRCCOPY, kTeal, kRed, kTeal},
                             // SRCAND: a black mask pixel clears, a white one keeps.
                             RopCase{"and black", SRCAND, kBlack, kTeal, kBlack},
                             RopCase{"and white", SRCAND, kWhite, kTeal, kTeal},
                             RopCase{"and colours", SRCAND, RGB(0xF0, 0x0F, 0xFF),
                                     RGB(0x3C, 0xFF, 0x81), RGB(0x30, 0x0F, 0x81)},
                             // SRCINVERT: black picture pixels leave the background, others XOR.
                             RopCase{"xor black", SRCINVERT, kBlack, kTeal, kTeal},
                             RopCase{"xor on black", SRCINVERT, kTeal, kBlack, kTeal},
                             RopCase{"xor colours", SRCINVERT, RGB(0xF0, 0x0F, 0xFF),
                                     RGB(0x3C, 0xFF, 0x81), RGB(0xCC, 0xF0, 0x7E)},
                             // MERGEPAINT = NOT source OR destination: a black mask turns white.
                             RopCase{"merge black", MERGEPAINT, kBlack, kTeal, kWhite},
                             RopCase{"merge white", MERGEPAINT, kWhite, kTeal, kTeal},
                             RopCase{"srcpaint", SRCPAINT, RGB(0xF0, 0, 0), RGB(0x0F, 0, 1),
                                     RGB(0xFF, 0, 1)},
                             RopCase{"notsrccopy", NOTSRCCOPY, kTeal, kRed, RGB(255, 127, 127)},
                             // No source taken at all.
                             RopCase{"whiteness", WHITENESS, kBlack, kTeal, kWhite},
                             RopCase{"blackness", BLACKNESS, kWhite, kTeal, kBlack}),
                         [](const auto& test) {
                             // GoogleTest does not accept spaces in test names, so they become
                             // underscores. Names must also stay unique within the table.
                             std::string n = test.param.name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

TEST(GdiBlit, MaskThenPictureComposesExactly) {
    // 3 pixels: transparent, opaque red, opaque black.
    TestCanvas mask(3, 1, 0xFFFFFF), picture(3, 1, 0), scene(3, 1, RGB(10, 20, 30));
    SetPixel(mask.dc, 1, 0, 0);
    SetPixel(mask.dc, 2, 0, 0);
    SetPixel(picture.dc, 1, 0, RGB(255, 0, 0));
    // The order matters. AND first keeps the background under white mask pixels and clears it to
    // black under black ones; XOR then puts the picture into the cleared pixels, and its black
    // pixel 0 changes nothing. The other way round, the AND would wipe the red pixel out again.
    BitBlt(scene.dc, 0, 0, 3, 1, mask.dc, 0, 0, SRCAND);
    BitBlt(scene.dc, 0, 0, 3, 1, picture.dc, 0, 0, SRCINVERT);
    EXPECT_EQ(scene.At(0, 0), RGB(10, 20, 30));
    EXPECT_EQ(scene.At(1, 0), RGB(255, 0, 0));
    EXPECT_EQ(scene.At(2, 0), 0u);
}

struct ClipCase {
    const char* name;
    int x, y, cx, cy, sx, sy;
    const char* picture;
};

class BlitClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(BlitClip, TouchesOnlyPixelsInsideBothBitmaps) {
    const ClipCase& c = GetParam();
    TestCanvas src(3, 3, 0), dst(5, 4, 0xFFFFFF);
    ASSERT_TRUE(BitBlt(dst.dc, c.x, c.y, c.cx, c.cy, src.dc, c.sx, c.sy, SRCCOPY));
    EXPECT_EQ(dst.Picture(0), c.picture) << c.name;
}

// When one edge cuts the area, the rest keeps its alignment. At -2, -1 the 3x3 source covers
// columns -2 to 0 and rows -1 to 1, so two pixels of column 0 remain. From source -1, -1 the first
// real pixel lands at 1, 1, and the destination before it stays white.
INSTANTIATE_TEST_SUITE_P(
    Gdi, BlitClip,
    ::testing::Values(
        ClipCase{"inside", 1, 1, 2, 2, 0, 0, ".....\n.##..\n.##..\n.....\n"},
        ClipCase{"past destination", 3, 2, 9, 9, 0, 0, ".....\n.....\n...##\n...##\n"},
        ClipCase{"negative destination", -2, -1, 4, 4, 0, 0, "#....\n#....\n.....\n.....\n"},
        ClipCase{"past source", 0, 0, 5, 4, 1, 2, "##...\n.....\n.....\n.....\n"},
        ClipCase{"before source", 0, 0, 3, 3, -1, -1, ".....\n.##..\n.##..\n.....\n"}),
    [](const auto& test) {
        std::string n = test.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(GdiBlit, OverlappingBlitsWithinOneBitmapReadTheOriginalPixels) {
    // Source and destination overlap, shifted by one pixel down and right. A plain copy from the
    // top left would write pixel 1,1 first and then read it again as the source of 2,2. Each pixel
    // starts with its own colour, so such a wrong read shows up.
    for (DWORD rop : {SRCCOPY, SRCINVERT}) {
        TestCanvas c(4, 4, 0);
        auto original = [](int x, int y) { return RGB(x * 16 + 1, y * 16 + 1, 0); };
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                SetPixel(c.dc, x, y, original(x, y));
        BitBlt(c.dc, 1, 1, 3, 3, c.dc, 0, 0, rop);
        for (int y = 1; y < 4; ++y)
            for (int x = 1; x < 4; ++x) {
                COLORREF want = rop == SRCCOPY ? original(x - 1, y - 1)
                                               : original(x - 1, y - 1) ^ original(x, y);
                EXPECT_EQ(c.At(x, y), want) << x << "," << y;
            }
    }
}

TEST(GdiBlit, StretchDoublesEachPixel) {
    TestCanvas src(2, 1, 0), dst(4, 2, 0xFFFFFF);
    SetPixel(src.dc, 1, 0, RGB(1, 2, 3));
    ASSERT_TRUE(StretchBlt(dst.dc, 0, 0, 4, 2, src.dc, 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(dst.Picture(0), "##..\n##..\n");
    EXPECT_EQ(dst.At(3, 1), RGB(1, 2, 3));
}

TEST(GdiBlit, PatBltFillsAndClips) {
    TestCanvas c(4, 3, RGB(1, 1, 1));
    // From 2,1 the 10x10 fill reaches columns 2 to 3 and rows 1 to 2. The next one, at -1,-1 with
    // size 2x2, reaches just pixel 0,0.
    ASSERT_TRUE(PatBlt(c.dc, 2, 1, 10, 10, BLACKNESS));
    ASSERT_TRUE(PatBlt(c.dc, -1, -1, 2, 2, WHITENESS));
    EXPECT_EQ(c.Picture(0), "....\n..##\n..##\n");
    // The picture shows white and the starting colour both as '.', so these two pixels are checked
    // by value.
    EXPECT_EQ(c.At(0, 0), 0xFFFFFFu);
    EXPECT_EQ(c.At(1, 0), RGB(1, 1, 1));
}

TEST(GdiBlit, FailsOnDeletedDeviceContexts) {
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_TRUE(DeleteDC(dc));
    TestCanvas live(2, 2);
    // A deleted context makes the call fail as source and as destination alike, and deleting it a
    // second time fails too.
    EXPECT_FALSE(BitBlt(live.dc, 0, 0, 2, 2, dc, 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(dc, 0, 0, 2, 2, live.dc, 0, 0, SRCCOPY));
    EXPECT_FALSE(PatBlt(dc, 0, 0, 1, 1, WHITENESS));
    EXPECT_FALSE(DeleteDC(dc));
}

} // namespace
