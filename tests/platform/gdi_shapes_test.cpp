/*
 * Checks which pixels lines, rectangles, polygons and frames cover, down to the edges they include
 * or leave out. Each test draws on a small TestCanvas and compares it with a character picture,
 * one colour at a time, or reads single pixels at the borders. Pens and brushes a test creates
 * must be deselected before they are deleted, so the tests put the earlier or stock objects back
 * first. The last test also leaves a PNG in the temporary directory.
 */
#include "gdi/objects.h"
#include "gdi/picture.h"
#include "gdi_test_util.h"

#include <gtest/gtest.h>

using namespace w32;

namespace {

constexpr COLORREF kInk = RGB(0, 0, 0);

// Keeps a new solid pen selected for the length of a scope. The destructor reselects the old pen
// first, because a selected pen cannot be deleted. Declare it after the canvas, so that it is
// destroyed while the DC still exists.
struct Pen {
    HDC dc;
    HPEN pen;
    HGDIOBJ old;
    Pen(HDC d, int width) : dc(d), pen(CreatePen(PS_SOLID, width, kInk)) {
        old = SelectObject(dc, pen);
    }
    ~Pen() {
        SelectObject(dc, old);
        DeleteObject(pen);
    }
};

struct LineCase {
    const char* name;
    int width;
    std::vector<POINT> points;
    const char* picture;
};

class PolylineEnds : public ::testing::TestWithParam<LineCase> {};

// A 1-pixel line from (1, 1) to (4, 1) colours x 1 to 3 and leaves out x 4. The wide corner does
// cover its ends: the stroke to (4, 1) reaches x 4, and the one starting at (2, 3) covers row 3.
TEST_P(PolylineEnds, LeaveOutTheLastPointOfThinPens) {
    const LineCase& c = GetParam();
    TestCanvas canvas(6, 5);
    Pen pen(canvas.dc, c.width);
    ASSERT_TRUE(Polyline(canvas.dc, c.points.data(), int(c.points.size())));
    EXPECT_EQ(canvas.Picture(kInk), c.picture) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Gdi, PolylineEnds,
    ::testing::Values(
        LineCase{"horizontal", 1, {{1, 1}, {4, 1}}, "......\n.###..\n......\n......\n......\n"},
        LineCase{"vertical up", 1, {{2, 4}, {2, 1}}, "......\n......\n..#...\n..#...\n..#...\n"},
        LineCase{"diagonal", 1, {{0, 0}, {3, 3}}, "#.....\n.#....\n..#...\n......\n......\n"},
        LineCase{"corner", 1, {{1, 3}, {1, 1}, {4, 1}}, "......\n.###..\n.#....\n.#....\n......\n"},
        LineCase{"wide corner",
                 2,
                 {{2, 3}, {2, 1}, {4, 1}},
                 // a 2-pixel pen covers the pixel before and the pixel on the line
                 ".####.\n.####.\n.##...\n.##...\n......\n"}),
    [](const auto& test) {
        // GoogleTest does not accept spaces in test names, so "wide corner" becomes "wide_corner".
        std::string n = test.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(GdiShapes, RectangleOutlineExcludesRightAndBottomAndFillsWithTheBrush) {
    TestCanvas c(7, 6);
    SelectObject(c.dc, GetStockObject(BLACK_PEN));
    HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
    HGDIOBJ old = SelectObject(c.dc, grey);
    // The outline takes columns 1 to 5 and rows 1 to 4, which leaves columns 2 to 4 and rows 2 to
    // 3 for the brush.
    ASSERT_TRUE(Rectangle(c.dc, 1, 1, 6, 5));
    EXPECT_EQ(c.Picture(kInk), ".......\n.#####.\n.#...#.\n.#...#.\n.#####.\n.......\n");
    EXPECT_EQ(c.Picture(RGB(128, 128, 128)),
              ".......\n.......\n..###..\n..###..\n.......\n.......\n");
    SelectObject(c.dc, old);
    DeleteObject(grey);
}

TEST(GdiShapes, HollowBrushDrawsOnlyTheOutline) {
    // The minimap's view rectangle: L..L+41 covers 41 pixels.
    TestCanvas c(50, 40, RGB(0, 128, 0));
    SelectObject(c.dc, GetStockObject(HOLLOW_BRUSH));
    HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(c.dc, white);
    Rectangle(c.dc, 2, 1, 2 + 41, 1 + 36);
    SelectObject(c.dc, old);
    DeleteObject(white);
    // The corners covered are (2, 1) and (42, 36), as 2 + 41 and 1 + 36 are themselves excluded.
    // The green at (20, 20) shows that nothing was filled.
    EXPECT_EQ(c.At(2, 1), RGB(255, 255, 255));
    EXPECT_EQ(c.At(42, 36), RGB(255, 255, 255));
    EXPECT_EQ(c.At(43, 36), RGB(0, 128, 0));
    EXPECT_EQ(c.At(42, 37), RGB(0, 128, 0));
    EXPECT_EQ(c.At(20, 20), RGB(0, 128, 0));
}

TEST(GdiShapes, PolygonFillsInsideAndOutlinesEveryEdge) {
    TestCanvas c(7, 7);
    HBRUSH grey = CreateSolidBrush(RGB(192, 192, 192));
    SelectObject(c.dc, grey);
    HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    SelectObject(c.dc, white);
    POINT square[] = {{1, 1}, {5, 1}, {5, 5}, {1, 5}};
    // Unlike Rectangle, the outline passes through the given points, so column 5 and row 5 are
    // drawn.
    ASSERT_TRUE(Polygon(c.dc, square, 4));
    EXPECT_EQ(c.Picture(RGB(255, 0, 0)),
              ".......\n.#####.\n.#...#.\n.#...#.\n.#...#.\n.#####.\n.......\n");
    EXPECT_EQ(c.Picture(RGB(192, 192, 192)),
              ".......\n.......\n..###..\n..###..\n..###..\n.......\n.......\n");
    // A triangle with no outline: the pixels whose centres are inside.
    SelectObject(c.dc, GetStockObject(NULL_PEN));
    c.Fill(0xFFFFFF);
    // The slanted edge is x + y = 6. In row 0 the centre of pixel 4 is at 4.5 + 0.5 = 5, inside,
    // while that of pixel 5 lies exactly on the edge and stays out, so five pixels are filled.
    POINT tri[] = {{0, 0}, {6, 0}, {0, 6}};
    Polygon(c.dc, tri, 3);
    EXPECT_EQ(c.Picture(RGB(192, 192, 192)),
              "#####..\n####...\n###....\n##.....\n#......\n.......\n.......\n");
    // Stock objects take the place of both handles so that they can be deleted.
    SelectObject(c.dc, GetStockObject(WHITE_BRUSH));
    SelectObject(c.dc, GetStockObject(BLACK_PEN));
    DeleteObject(grey);
    DeleteObject(white);
}

TEST(GdiShapes, FrameRectAfterInflateRect) {
    TestCanvas c(6, 5);
    RECT r;
    SetRect(&r, 0, 0, 6, 5);
    InflateRect(&r, -1, -1);
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.bottom, 4);
    // The rectangle is now {1, 1, 5, 4}, and the frame lies inside it: columns 1 to 4, rows 1 to
    // 3.
    ASSERT_TRUE(FrameRect(c.dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
    EXPECT_EQ(c.Picture(kInk), "......\n.####.\n.#..#.\n.####.\n......\n");
}

TEST(GdiShapes, SetPixelOutsideTheBitmapIsRefused) {
    TestCanvas c(2, 2);
    EXPECT_EQ(SetPixel(c.dc, 1, 1, RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(c.dc, 1, 1), RGB(1, 2, 3));
    EXPECT_EQ(SetPixel(c.dc, 2, 0, 0), CLR_INVALID);
    EXPECT_EQ(SetPixel(c.dc, -1, 0, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(c.dc, 0, 2), CLR_INVALID);
}

} // namespace

namespace {

// The side panel's kinds of shapes, written for a person to look at: a
// bevelled quad, an arrow, a framed minimap with its view rectangle and a
// cell bracket of a 2-pixel pen.
TEST(GdiShapes, SampleSheet) {
    TestCanvas c(140, 80, RGB(192, 192, 192));
    HDC dc = c.dc;
    HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HPEN dark = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    HPEN red = CreatePen(PS_SOLID, 2, RGB(255, 0, 0));
    // Only the DC's first pen and brush are kept. Restoring them at the end releases whichever of
    // the test's own are still selected.
    HGDIOBJ oldPen = SelectObject(dc, white);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
    POINT bevel[] = {{4, 4}, {40, 4}, {36, 8}, {8, 8}};
    Polygon(dc, bevel, 4);
    SelectObject(dc, dark);
    POINT edge[] = {{4, 30}, {40, 30}, {40, 4}};
    Polyline(dc, edge, 3);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    POINT arrow[] = {{22, 12}, {30, 22}, {14, 22}};
    Polygon(dc, arrow, 3);
    HBRUSH terrain = CreateSolidBrush(RGB(0, 128, 0));
    SelectObject(dc, terrain);
    Rectangle(dc, 50, 4, 132, 66);
    SelectObject(dc, white);
    SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
    Rectangle(dc, 60, 10, 60 + 41, 10 + 36);
    SelectObject(dc, red);
    POINT bracket[] = {{8, 50}, {8, 42}, {16, 42}};
    Polyline(dc, bracket, 3);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(white);
    DeleteObject(dark);
    DeleteObject(red);
    DeleteObject(terrain);
    EXPECT_EQ(c.At(22, 20), 0u);                  // inside the arrow
    EXPECT_EQ(c.At(70, 20), RGB(0, 128, 0));      // the minimap's inside
    EXPECT_EQ(c.At(100, 45), RGB(255, 255, 255)); // the view rectangle's corner
    EXPECT_EQ(c.At(7, 45), RGB(255, 0, 0));       // the bracket's 2-pixel stroke
    EXPECT_TRUE(w32::plat::WritePng(::testing::TempDir() + "/gdi_shapes_sample.png",
                                    *w32::plat::BitmapSurface(c.bitmap)));
}

} // namespace
