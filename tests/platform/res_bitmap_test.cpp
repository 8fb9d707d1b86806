/*
 * Loads bitmaps and icons from the program's resources and compares them pixel by pixel with a
 * small sprite written as text. A bitmap is selected into a memory DC so that GetPixel and BitBlt
 * can read it. The sprite is stored in several formats, and each must give the same colours.
 */
#include "gdi/objects.h"
#include "gdi/picture.h"
#include "gdi_test_util.h"
#include "w32/res.h"

#include <gtest/gtest.h>

using namespace w32;

namespace {

// The fixture sprite (tests/platform/fixtures/make_fixtures.py): '.' is
// transparent, the letters its colours.
const char* const kSprite[] = {"..RRRR..", ".RWBBWR.", ".RWWWWR.", "..Y..Y.."};

// The dot falls to the default, black: an XOR with black leaves the background as it is, which the
// masked drawing below depends on.
COLORREF Expected(char c) {
    switch (c) {
    case 'R':
        return RGB(255, 0, 0);
    case 'W':
        return RGB(255, 255, 255);
    case 'B':
        return RGB(0, 0, 255);
    case 'Y':
        return RGB(255, 255, 0);
    default:
        return RGB(0, 0, 0);
    }
}

// Owns the DC and the bitmap. The destructor puts the old object back first, because GDI does not
// delete a bitmap that is still selected into a DC. A failed load leaves bmp null, so a test
// checks it before reading pixels.
struct Loaded {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp;
    HGDIOBJ old;
    explicit Loaded(LPCSTR name) : bmp(LoadBitmapA(nullptr, name)) { old = SelectObject(dc, bmp); }
    ~Loaded() {
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bmp);
    }
};

class EveryDepth : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryDepth, LoadsTheSpriteWithExactColours) {
    Loaded s(GetParam());
    ASSERT_NE(s.bmp, nullptr);
    BITMAP bm{};
    GetObjectA(s.bmp, sizeof bm, &bm);
    ASSERT_EQ(bm.bmWidth, 8);
    ASSERT_EQ(bm.bmHeight, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(GetPixel(s.dc, x, y), Expected(kSprite[y][x])) << x << "," << y;
}

// The last two names test the lookup: case is ignored, and "#7" means the resource with the number
// 7.
INSTANTIATE_TEST_SUITE_P(Res, EveryDepth,
                         ::testing::Values("Sprite4", "Sprite8", "Sprite16", "Sprite24", "Sprite32",
                                           "SpritePng", "SpriteGamma", "SpritePalettePng",
                                           "sprite4", "#7"));

// The game's way of drawing a masked picture: mask with SRCAND, picture with
// SRCINVERT. Every pixel must come out as the background or the picture.
TEST(ResBitmap, FourBitMaskAndSpriteComposePixelExactly) {
    for (const char* maskName : {"Mask4", "Mask1"}) {
        Loaded mask(maskName), sprite("Sprite4");
        ASSERT_NE(mask.bmp, nullptr);
        TestCanvas scene(8, 4, RGB(0x12, 0x34, 0x56));
        // The mask is white around the sprite and black under it. At a dot 0x123456 AND white
        // stays 0x123456, and the XOR with black keeps it; at an R the AND gives 0, and the XOR
        // with red gives red.
        BitBlt(scene.dc, 0, 0, 8, 4, mask.dc, 0, 0, SRCAND);
        BitBlt(scene.dc, 0, 0, 8, 4, sprite.dc, 0, 0, SRCINVERT);
        // The picture is written for viewing only; no check reads it.
        plat::WritePng(::testing::TempDir() + "/res_masked_sprite_" + maskName + ".png",
                       *plat::BitmapSurface(scene.bitmap));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x) {
                char c = kSprite[y][x];
                COLORREF want = c == '.' ? RGB(0x12, 0x34, 0x56) : Expected(c);
                EXPECT_EQ(scene.At(x, y), want) << maskName << " " << x << "," << y;
            }
    }
}

TEST(ResBitmap, EachLoadIsANewBitmap) {
    HBITMAP a = LoadBitmapA(nullptr, "Sprite4"), b = LoadBitmapA(nullptr, "Sprite4");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(DeleteObject(a));
    // Loaded after the first copy was deleted: deleting one bitmap must not harm the resource
    // behind later loads.
    Loaded still("Sprite4");
    EXPECT_EQ(GetPixel(still.dc, 2, 0), RGB(255, 0, 0));
    DeleteObject(b);
}

TEST(ResBitmap, MissingOrDamagedPicturesGiveNull) {
    EXPECT_EQ(LoadBitmapA(nullptr, "NoSuchPicture"), nullptr);
    EXPECT_EQ(LoadBitmapA(nullptr, "Broken"), nullptr);
    EXPECT_EQ(LoadBitmapA(nullptr, "statsH_txt"), nullptr); // a TEXT, not a BITMAP
    EXPECT_EQ(LoadBitmapA(nullptr, MAKEINTRESOURCEA(8)), nullptr);
    EXPECT_NE(LoadBitmapA(nullptr, MAKEINTRESOURCEA(7)), nullptr);
}

TEST(ResIcon, LoadsOnceAndDrawsWithItsTransparency) {
    HICON icon = LoadIconA(nullptr, "testicon");
    ASSERT_NE(icon, nullptr);
    // Unlike a bitmap, an icon is shared: a second load, even with other capitals, returns the
    // same handle.
    EXPECT_EQ(LoadIconA(nullptr, "TestIcon"), icon);
    EXPECT_EQ(LoadIconA(nullptr, "Sprite4"), nullptr);
    TestCanvas c(5, 4, RGB(0, 255, 0));
    // Drawn at x = 1, the red falls in columns 1 and 2, and the green background must show in the
    // others.
    ASSERT_TRUE(DrawIcon(c.dc, 1, 0, icon));
    EXPECT_EQ(c.Picture(RGB(255, 0, 0)), ".##..\n.##..\n.##..\n.##..\n");
    EXPECT_EQ(c.At(4, 0), RGB(0, 255, 0));
}

} // namespace
