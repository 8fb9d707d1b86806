/*
 * Checks how GDI device contexts and the objects selected into them behave: the default state, the
 * swap SelectObject makes, and when a handle can be deleted. Memory DCs draw on a selected bitmap,
 * while surface DCs draw on a Surface that the test owns and reads directly. The tests share no
 * state. An object that was selected must be deselected, or its DC deleted, before its deletion
 * can succeed.
 */
#include "gdi/surface.h"
#include "gdi_test_util.h"

#include <gtest/gtest.h>

using namespace w32;

namespace {

// SelectObject returns the object it replaces, so the default brush, pen and font are read by
// selecting something else. Selecting the stock brush and pen again returns the test's own, which
// leaves both free to be deleted.
TEST(GdiDc, NewContextsStartWithTheDefaultState) {
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT)), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_BRUSH)), brush);
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), pen);
    DeleteDC(dc);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(pen));
}

TEST(GdiDc, SelectObjectHandsBackThePreviousBitmap) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP a = CreateCompatibleBitmap(dc, 4, 4);
    HBITMAP b = CreateCompatibleBitmap(dc, 4, 4);
    HGDIOBJ first = SelectObject(dc, a);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SelectObject(dc, b), a);
    // Putting the DC's first bitmap back releases b; a was released when b replaced it.
    EXPECT_EQ(SelectObject(dc, first), b);
    DeleteDC(dc);
    EXPECT_TRUE(DeleteObject(a));
    EXPECT_TRUE(DeleteObject(b));
}

TEST(GdiDc, SelectedObjectsCannotBeDeletedAndBitmapsSelectOnce) {
    HDC one = CreateCompatibleDC(nullptr), two = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateCompatibleBitmap(one, 2, 2);
    HBRUSH brush = CreateSolidBrush(0);
    HGDIOBJ oldBmp = SelectObject(one, bmp);
    SelectObject(one, brush);
    // A bitmap held by one DC is refused by another with null, and the first selection stays, so
    // the deletion below still fails.
    EXPECT_EQ(SelectObject(two, bmp), nullptr);
    EXPECT_FALSE(DeleteObject(bmp));
    EXPECT_FALSE(DeleteObject(brush));
    SelectObject(one, oldBmp);
    EXPECT_TRUE(DeleteObject(bmp));
    DeleteDC(one); // deselects the brush
    EXPECT_TRUE(DeleteObject(brush));
    DeleteDC(two);
}

TEST(GdiDc, DeletedHandlesAreNeverHandedOutAgain) {
    HBRUSH first = CreateSolidBrush(0);
    ASSERT_TRUE(DeleteObject(first));
    // A hundred rounds of create and delete give a recycled slot many chances to bring the old
    // value back.
    for (int i = 0; i < 100; ++i) {
        HBRUSH next = CreateSolidBrush(0);
        EXPECT_NE(next, first);
        DeleteObject(next);
    }
    EXPECT_FALSE(DeleteObject(first));
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SelectObject(dc, first), nullptr);
    DeleteDC(dc);
}

TEST(GdiDc, StockObjectsSurviveDeletion) {
    HGDIOBJ white = GetStockObject(WHITE_BRUSH);
    EXPECT_TRUE(DeleteObject(white));
    TestCanvas c(2, 1, 0);
    RECT r{0, 0, 1, 1};
    EXPECT_TRUE(FillRect(c.dc, &r, static_cast<HBRUSH>(white)));
    EXPECT_EQ(c.At(0, 0), RGB(255, 255, 255));
}

TEST(GdiDc, BitmapSizeThroughGetObject) {
    HBITMAP bmp = CreateCompatibleBitmap(nullptr, 32, 20);
    BITMAP bm{};
    ASSERT_EQ(GetObjectA(bmp, sizeof bm, &bm), int(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 32);
    EXPECT_EQ(bm.bmHeight, 20);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    DeleteObject(bmp);
    EXPECT_EQ(GetObjectA(bmp, sizeof bm, &bm), 0);
}

// A window DC draws at its origin on the window's surface and only inside its
// clip rectangle.
TEST(GdiDc, SurfaceContextsDrawAtTheirOriginInsideTheirClip) {
    plat::Surface window(6, 4, 0);
    // The clip is in surface coordinates with right and bottom excluded, so only x 2 to 4 and y 1
    // to 2 can change. Drawing coordinates count from the origin: (0, 0) lands on surface pixel
    // (2, 1).
    HDC dc = plat::CreateSurfaceDC(&window, POINT{2, 1}, RECT{2, 1, 5, 3});
    RECT all{-10, -10, 100, 100};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetPixel(dc, 0, 0, RGB(255, 0, 0));
    std::string seen;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            // The surface keeps red in the high byte, 0xFF0000, while a COLORREF has it in the low
            // byte.
            std::uint32_t p = window.Row(y)[x];
            seen += p == 0xFF0000 ? 'R' : p == 0xFFFFFF ? '#' : '.';
        }
        seen += '\n';
    }
    EXPECT_EQ(seen, "......\n..R##.\n..###.\n......\n");
    EXPECT_EQ(SelectObject(dc, CreateCompatibleBitmap(dc, 1, 1)), nullptr);
    plat::DestroySurfaceDC(dc);
    EXPECT_FALSE(SetBkMode(dc, TRANSPARENT));
}

TEST(GdiDc, NewSurfaceContextsDoNotKeepTheLastOnesState) {
    plat::Surface window(2, 2, 0);
    HDC dc = plat::CreateSurfaceDC(&window, POINT{0, 0}, RECT{0, 0, 2, 2});
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(9, 9, 9));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    plat::DestroySurfaceDC(dc);
    dc = plat::CreateSurfaceDC(&window, POINT{0, 0}, RECT{0, 0, 2, 2});
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetTextColor(dc), 0u);
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_BRUSH)), GetStockObject(WHITE_BRUSH));
    plat::DestroySurfaceDC(dc);
}

} // namespace
