/*
 * Checks text measuring and drawing: font metrics, line breaking, alignment, prefixes, clipping
 * and the two background modes. Most tests select a font through FontInDc, compute the expected
 * place from its Width and Metrics, draw, and compare that with the box Touched finds. An opaque
 * blue background makes the text's cells visible, since letter ink alone need not reach the cell
 * edges. Expected positions therefore come from measured widths, while the line heights of the
 * fonts in use are fixed by the first test.
 */
#include "gdi/objects.h"
#include "gdi/picture.h"
#include "gdi_test_util.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace w32;

namespace {

HFONT Font(int height, const char* face) {
    return CreateFontA(height, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, face);
}

// Takes over the font it is given and deletes it at the end. The destructor body runs before the
// canvas member is destroyed, so the DC is still there when the old font is put back.
struct FontInDc {
    TestCanvas canvas;
    HFONT font;
    HGDIOBJ old;
    FontInDc(HFONT f, int w = 300, int h = 120) : canvas(w, h), font(f) {
        old = SelectObject(canvas.dc, font);
    }
    ~FontInDc() {
        SelectObject(canvas.dc, old);
        DeleteObject(font);
    }
    int Width(const char* s) {
        SIZE sz{};
        GetTextExtentPoint32A(canvas.dc, s, int(std::strlen(s)), &sz);
        return sz.cx;
    }
    TEXTMETRICA Metrics() {
        TEXTMETRICA tm{};
        GetTextMetricsA(canvas.dc, &tm);
        return tm;
    }
    // Bounding box of every pixel that is no longer white, or of the pixels
    // of one colour.
    RECT Touched(COLORREF only = CLR_INVALID) {
        // Starts inside out, so the first matching pixel sets all four sides; right and bottom are
        // one past the last pixel. A single match at (3, 4) gives {3, 4, 4, 5}, and no match
        // leaves left at the width and right at 0.
        RECT r{canvas.width, canvas.height, 0, 0};
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x)
                if (only == CLR_INVALID ? canvas.At(x, y) != 0xFFFFFF : canvas.At(x, y) == only) {
                    r.left = std::min<LONG>(r.left, x);
                    r.top = std::min<LONG>(r.top, y);
                    r.right = std::max<LONG>(r.right, x + 1);
                    r.bottom = std::max<LONG>(r.bottom, y + 1);
                }
        return r;
    }
};

TEST(GdiText, FontsHaveTheMetricsTheLayoutsWereMadeFor) {
    FontInDc text(Font(-13, "Arial")), control(Font(-12, "Arial Bold"));
    FontInDc system(
        static_cast<HFONT>(CreateFontA(-14, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial")));
    TEXTMETRICA t = text.Metrics(), c = control.Metrics();
    EXPECT_EQ(t.tmHeight, t.tmAscent + t.tmDescent);
    EXPECT_EQ(t.tmHeight, 15);
    EXPECT_EQ(t.tmAveCharWidth, 6);
    EXPECT_EQ(t.tmWeight, FW_NORMAL);
    EXPECT_EQ(c.tmWeight, FW_BOLD); // the face name alone makes it bold
    EXPECT_EQ(c.tmHeight, 14);
    // The regular width is scaled from 13 to 12, so the comparison shows the heavier face and not
    // the size difference.
    EXPECT_GT(control.Width("Cancel"), text.Width("Cancel") * 12 / 13);

    TestCanvas plain(1, 1);
    TEXTMETRICA s{};
    GetTextMetricsA(plain.dc, &s); // the system font of a new DC
    EXPECT_EQ(s.tmHeight, 16);
    EXPECT_EQ(s.tmWeight, FW_BOLD);
    EXPECT_EQ(s.tmAveCharWidth, 7);
}

TEST(GdiText, ExtentsAddUpAndAmpersandsCount) {
    FontInDc f(Font(-13, "Arial"));
    // Holds only if the advance of a character does not depend on its neighbours, so no kerning
    // may be applied at the join.
    EXPECT_EQ(f.Width("Hello world"), f.Width("Hello") + f.Width(" world"));
    EXPECT_GT(f.Width("&Save"), f.Width("Save"));
    SIZE sz{};
    ASSERT_TRUE(GetTextExtentPoint32A(f.canvas.dc, "", 0, &sz));
    EXPECT_EQ(sz.cx, 0);
    EXPECT_EQ(sz.cy, f.Metrics().tmHeight);
}

// One wrapping example. The measured width is that of the widest line, which can be narrower than
// the rectangle or, when a single word does not fit, wider.
struct WrapCase {
    const char* text;
    const char* fitsOnOneLine; // the rectangle is as wide as this
    UINT format;
    int lines;
    const char* widest;
};

class DrawTextWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(DrawTextWrap, CalcRectMeasuresWhatDrawingCovers) {
    const WrapCase& c = GetParam();
    FontInDc f(Font(-13, "Arial"));
    int lh = f.Metrics().tmHeight;
    RECT calc{10, 5, 10 + f.Width(c.fitsOnOneLine), 5 + lh};
    // DT_CALCRECT draws nothing and rewrites the rectangle to fit the text. For "one two three" in
    // the width of "one two" that is two lines, so 2 * 15 = 30 high.
    int h = DrawTextA(f.canvas.dc, c.text, -1, &calc, c.format | DT_CALCRECT);
    EXPECT_EQ(h, c.lines * lh);
    EXPECT_EQ(calc.bottom - calc.top, c.lines * lh);
    EXPECT_EQ(calc.right - calc.left, f.Width(c.widest));

    // Drawn with a blue background, the cells of the lines fill exactly the
    // rectangle DT_CALCRECT gave (the ink of a letter may pass its cell).
    RECT draw{10, 5, 10 + f.Width(c.fitsOnOneLine), 200};
    SetBkColor(f.canvas.dc, RGB(0, 0, 255));
    // DT_NOCLIP lets a word wider than the rectangle show in full; with "o" as the width, "three"
    // would otherwise be cut and the box would not match.
    EXPECT_EQ(DrawTextA(f.canvas.dc, c.text, -1, &draw, c.format | DT_NOCLIP), h);
    RECT t = f.Touched(RGB(0, 0, 255));
    EXPECT_EQ(t.left, calc.left);
    EXPECT_EQ(t.top, calc.top);
    EXPECT_EQ(t.right, calc.right);
    EXPECT_EQ(t.bottom, calc.bottom);
}

// Spaces at a break add no width, so "one   two" measures as "one". An empty line between two
// newlines counts, and "\r\n" is one break. Without DT_WORDBREAK the text stays on one line
// however narrow the rectangle. A single & is dropped from the measure, && counts as one, and
// DT_NOPREFIX counts the & as it stands.
INSTANTIATE_TEST_SUITE_P(
    Gdi, DrawTextWrap,
    ::testing::Values(WrapCase{"one two three", "one two", DT_WORDBREAK, 2, "one two"},
                      WrapCase{"one two three", "one two thre", DT_WORDBREAK, 2, "one two"},
                      WrapCase{"one two three", "one two three", DT_WORDBREAK, 1, "one two three"},
                      WrapCase{"one two three", "o", DT_WORDBREAK, 3, "three"},
                      WrapCase{"one   two", "one", DT_WORDBREAK, 2, "one"},
                      WrapCase{"first\r\nsecond line\nthird", "second line", DT_WORDBREAK, 3,
                               "second line"},
                      WrapCase{"a\n\nb", "a", DT_WORDBREAK, 3, "a"},
                      WrapCase{"no wrap here", "no", 0, 1, "no wrap here"},
                      WrapCase{"E&xit now", "Exit", DT_WORDBREAK, 2, "Exit"},
                      WrapCase{"E&xit now", "E&xit", DT_WORDBREAK | DT_NOPREFIX, 2, "E&xit"},
                      WrapCase{"Save && go", "Save & go", DT_WORDBREAK, 1, "Save & go"}));

TEST(GdiText, CentredLinesSitInTheMiddle) {
    FontInDc f(Font(-13, "Arial"));
    RECT r{0, 0, 300, 40};
    SetBkColor(f.canvas.dc, RGB(0, 0, 255));
    DrawTextA(f.canvas.dc, "Victory", -1, &r, DT_CENTER);
    RECT t = f.Touched();
    int w = f.Width("Victory");
    // The division rounds down, so an odd leftover pixel goes to the right: a width of 43 would
    // leave 128 on the left and 129 on the right.
    EXPECT_EQ(t.left, (300 - w) / 2);
    EXPECT_EQ(t.right, (300 - w) / 2 + w);
}

// Button and static captions: one line placed by the alignment flags.
TEST(GdiText, SingleLinesAlignInTheirRectangle) {
    struct Case {
        UINT format;
        int left, top; // of the text's cell, in a 200x40 rectangle at (10, 10)
    };
    FontInDc probe(Font(-12, "Arial Bold"));
    int w = probe.Width("OK"), h = probe.Metrics().tmHeight;
    // With a cell 14 high, the centred top is 10 + (40 - 14) / 2 = 23 and the bottom-aligned one
    // 50 - 14 = 36.
    const Case cases[] = {
        {DT_SINGLELINE, 10, 10},
        {DT_SINGLELINE | DT_CENTER | DT_VCENTER, 10 + (200 - w) / 2, 10 + (40 - h) / 2},
        {DT_SINGLELINE | DT_RIGHT | DT_BOTTOM, 210 - w, 50 - h},
    };
    for (const Case& c : cases) {
        // A fresh canvas for each case, or the blue of the earlier ones would widen the box.
        FontInDc f(Font(-12, "Arial Bold"), 240, 60);
        SetBkColor(f.canvas.dc, RGB(0, 0, 255));
        RECT r{10, 10, 210, 50};
        DrawTextA(f.canvas.dc, "OK", -1, &r, c.format);
        RECT t = f.Touched(RGB(0, 0, 255));
        EXPECT_EQ(t.left, c.left) << c.format;
        EXPECT_EQ(t.top, c.top) << c.format;
        EXPECT_EQ(t.right - t.left, w) << c.format;
    }
}

TEST(GdiText, PrefixUnderlinesItsLetterOnly) {
    FontInDc f(Font(-12, "Arial Bold"));
    SetBkMode(f.canvas.dc, TRANSPARENT);
    RECT r{0, 0, 300, 40};
    DrawTextA(f.canvas.dc, "E&xit", -1, &r, 0);
    TEXTMETRICA tm = f.Metrics();
    // This row is below the baseline, and none of the letters in "Exit" descends, so black here
    // can only be the underline.
    int row = tm.tmAscent + 1;
    int e = f.Width("E"), x = f.Width("x");
    auto black = [&](int px) { return f.canvas.At(px, row) == 0; };
    for (int px = e; px < e + x; ++px)
        EXPECT_TRUE(black(px)) << px;
    // The pixels directly beside the underline are not tested, which leaves it one pixel of play
    // at each end.
    EXPECT_FALSE(black(e - 2));
    EXPECT_FALSE(black(e + x + 1));
}

TEST(GdiText, TransparentModeLeavesTheBackground) {
    FontInDc f(Font(-13, "Arial"));
    f.canvas.Fill(RGB(0, 255, 0));
    SetBkMode(f.canvas.dc, TRANSPARENT);
    TextOutA(f.canvas.dc, 0, 0, "iii", 3);
    // Opaque mode would have painted both corners of the text's cell white, the DC's default
    // background colour.
    EXPECT_EQ(f.canvas.At(0, 0), RGB(0, 255, 0)); // above the letters
    EXPECT_EQ(f.canvas.At(f.Width("iii") - 1, f.Metrics().tmHeight - 1), RGB(0, 255, 0));
}

// The value bar's text: the same string twice at one place, each time clipped
// to one side of the bar and in that side's colours.
TEST(GdiText, ClippedOpaqueTextSwitchesColoursAtTheEdge) {
    FontInDc f(Font(-12, "Arial Bold"), 80, 20);
    HDC dc = f.canvas.dc;
    RECT filled{0, 0, 40, 16}, rest{40, 0, 80, 16};
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkColor(dc, RGB(255, 0, 0));
    // ETO_OPAQUE fills the whole rectangle with the background colour before the text, and
    // ETO_CLIPPED cuts the text at x 40. The second call starts at the same x, so the two halves
    // of the cut character meet.
    ExtTextOutA(dc, 20, 1, ETO_OPAQUE | ETO_CLIPPED, &filled, "88/88", 5, nullptr);
    SetTextColor(dc, RGB(255, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    ExtTextOutA(dc, 20, 1, ETO_OPAQUE | ETO_CLIPPED, &rest, "88/88", 5, nullptr);
    int redLeft = 0, whiteLeft = 0, redRight = 0, nonWhiteRight = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 80; ++x) {
            COLORREF p = f.canvas.At(x, y);
            if (x < 40) {
                redLeft += p == RGB(255, 0, 0);
                whiteLeft += p == RGB(255, 255, 255);
            } else {
                redRight += p == RGB(255, 0, 0);
                nonWhiteRight += p != RGB(255, 255, 255);
            }
        }
    // Each side has 40 * 16 = 640 pixels. The limits are loose so that they check the colours
    // without fixing the exact shapes of the digits.
    EXPECT_GT(redLeft, 400);  // mostly the fill colour
    EXPECT_GT(whiteLeft, 10); // white ink
    EXPECT_GT(redRight, 10);  // red ink on white
    EXPECT_LT(nonWhiteRight, 300);
    EXPECT_EQ(f.canvas.At(0, 17), RGB(255, 255, 255)); // below both rectangles
}

// Text stays inside its rectangle unless DT_NOCLIP, and inside the DC's clip
// always (a control's text on its dialog's surface).
TEST(GdiText, DrawingIsClippedToTheRectangleAndTheDc) {
    plat::Surface window(120, 30, 0xFFFFFF);
    HDC dc = plat::CreateSurfaceDC(&window, POINT{10, 5}, RECT{10, 5, 70, 25});
    HFONT font = Font(-13, "Arial");
    SelectObject(dc, font);
    SetBkColor(dc, RGB(0, 0, 255));
    // Reads the surface itself and not the DC, so the box is in surface coordinates and would also
    // show pixels drawn outside the clip.
    auto touched = [&] {
        RECT r{window.width, window.height, 0, 0};
        for (int y = 0; y < window.height; ++y)
            for (int x = 0; x < window.width; ++x)
                if (window.Row(y)[x] != 0xFFFFFF) {
                    r.left = std::min<LONG>(r.left, x), r.top = std::min<LONG>(r.top, y);
                    r.right = std::max<LONG>(r.right, x + 1),
                    r.bottom = std::max<LONG>(r.bottom, y + 1);
                }
        return r;
    };
    // In DC coordinates; with the origin at (10, 5) it covers x 10 to 39 and y 5 to 14 of the
    // surface.
    RECT r{0, 0, 30, 10};
    DrawTextA(dc, "A long line of text", -1, &r, 0);
    RECT t = touched();
    EXPECT_EQ(t.left, 10);
    EXPECT_EQ(t.top, 5);
    EXPECT_EQ(t.right, 40);
    EXPECT_EQ(t.bottom, 15);
    DrawTextA(dc, "A long line of text", -1, &r, DT_NOCLIP);
    t = touched();
    EXPECT_EQ(t.right, 70); // the DC's clip still holds
    EXPECT_LE(t.bottom, 25);
    // The font is still selected, so the DC has to go before it.
    plat::DestroySurfaceDC(dc);
    DeleteObject(font);
}

TEST(GdiText, GivenAdvancesPlaceEveryCharacter) {
    FontInDc f(Font(-13, "Arial"), 100, 20);
    SetBkColor(f.canvas.dc, RGB(0, 0, 255));
    // Three advances of 10 replace the font's own widths, so the background runs from 5 to 5 + 30
    // = 35, gaps between the letters included.
    const INT dx[] = {10, 10, 10};
    ExtTextOutA(f.canvas.dc, 5, 2, 0, nullptr, "iii", 3, dx);
    RECT cell = f.Touched(RGB(0, 0, 255));
    EXPECT_EQ(cell.left, 5);
    EXPECT_EQ(cell.right, 35);
    EXPECT_EQ(cell.bottom - cell.top, f.Metrics().tmHeight);
}

TEST(GdiText, CallsOnStaleHandlesFail) {
    HDC dc = CreateCompatibleDC(nullptr);
    DeleteDC(dc);
    RECT r{0, 0, 10, 10};
    SIZE sz;
    TEXTMETRICA tm;
    EXPECT_EQ(DrawTextA(dc, "x", -1, &r, 0), 0);
    EXPECT_FALSE(GetTextExtentPoint32A(dc, "x", 1, &sz));
    EXPECT_FALSE(GetTextMetricsA(dc, &tm));
    EXPECT_FALSE(ExtTextOutA(dc, 0, 0, 0, nullptr, "x", 1, nullptr));
}

// A sheet of both fonts and the system font, written for a person to look at.
TEST(GdiText, SampleSheet) {
    FontInDc f(Font(-13, "Arial"), 420, 130);
    HDC dc = f.canvas.dc;
    RECT r{8, 6, 412, 60};
    DrawTextA(dc,
              "The party rests at the inn; the genie offers scrolls, potions and "
              "armour. Which quest comes next?",
              -1, &r, DT_WORDBREAK | DT_NOPREFIX);
    HFONT bold = Font(-12, "Arial Bold");
    HGDIOBJ old = SelectObject(dc, bold);
    RECT b{8, 44, 412, 62};
    DrawTextA(dc, "&Menu   &Save   &End Turn   E&xit", -1, &b, DT_CENTER);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    RECT s{8, 66, 412, 84};
    DrawTextA(dc, "System font: Insufficient memory.", -1, &s, 0);
    SelectObject(dc, old);
    DeleteObject(bold);
    RECT g{8, 92, 208, 110};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT fill{8, 92, 128, 110};
    FillRect(dc, &fill, red);
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkColor(dc, RGB(255, 0, 0));
    // The bar changes colour at x 128. The text starts at 106 in both calls and crosses that edge,
    // as in the clipped text test above.
    RECT left{8, 92, 128, 110}, right{128, 92, 208, 110};
    ExtTextOutA(dc, 106, 93, ETO_OPAQUE | ETO_CLIPPED, &left, "117/180", 7, nullptr);
    SetTextColor(dc, RGB(255, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    ExtTextOutA(dc, 106, 93, ETO_OPAQUE | ETO_CLIPPED, &right, "117/180", 7, nullptr);
    FrameRect(dc, &g, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // The brush was only passed to FillRect and never selected, so it can be deleted directly.
    DeleteObject(red);
    plat::Surface* pixels = plat::BitmapSurface(f.canvas.bitmap);
    ASSERT_NE(pixels, nullptr);
    EXPECT_TRUE(plat::WritePng(::testing::TempDir() + "/gdi_text_sample.png", *pixels));
}

} // namespace
