// The save-under sprite: drawing, taking away and moving over a picture.
#include "sheets/sprite.h"

#include "figure_model.h"

namespace {

using namespace sheetstest;
using namespace w32;

constexpr int kW = 20, kH = 12;

// A bitmap that no context holds, filled pixel by pixel.
template <class Pixel> HBITMAP MakeBitmap(int w, int h, Pixel pixel) {
    HBITMAP b = CreateCompatibleBitmap(nullptr, w, h);
    auto& s = *plat::BitmapSurface(b);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.Row(y)[x] = pixel(x, y);
    return b;
}

// A ring on black: opaque where the ring is.
HBITMAP MakeRing() {
    return MakeBitmap(kW, kH, [](int x, int y) -> std::uint32_t {
        int dx = 2 * x - kW + 1, dy = 2 * y - kH + 1, d = dx * dx / 4 + dy * dy;
        return d > 20 && d < 110 ? 0x20C040 + x * 3 : 0;
    });
}

class Sprite : public ::testing::Test {
  protected:
    void SetUp() override {
        image = MakeRing();
        mask = SPRITE::MakeMask(image);
        ASSERT_NE(mask, nullptr);
        screen.FillPattern();
        ground.FillPattern();
    }
    void TearDown() override {
        DeleteObject(image);
        DeleteObject(mask);
    }
    // The ground with the sprite at (x, y), its drawing clipped to clip.
    ::testing::AssertionResult ShowsSpriteAt(int x, int y, const RECT* clip = nullptr) {
        Canvas model(800, 600);
        model.FillPattern();
        RECT r{x, y, x + kW, y + kH};
        if (clip) {
            r = {std::max(r.left, clip->left), std::max(r.top, clip->top),
                 std::min(r.right, clip->right), std::min(r.bottom, clip->bottom)};
        }
        if (r.left < r.right && r.top < r.bottom) {
            auto m = ModelMasked(model.Pixels(), r.left, r.top, mask, image,
                                 {r.left - x, r.top - y, r.right - r.left, r.bottom - r.top});
            if (!m) return m;
        }
        return screen.SameBlock(0, 0, model, 0, 0, 800, 600);
    }

    HBITMAP image = nullptr, mask = nullptr;
    Canvas screen{800, 600}, ground{800, 600};
};

TEST_F(Sprite, MaskIsWhiteWhereThePictureIsBlack) {
    HBITMAP b = MakeBitmap(5, 1, [](int x, int) {
        const std::uint32_t p[] = {0, 1, 0x010000, 0x808080, 0xFFFFFF};
        return p[x];
    });
    HBITMAP m = SPRITE::MakeMask(b);
    const auto& s = *plat::BitmapSurface(m);
    const std::uint32_t want[] = {0xFFFFFF, 0, 0, 0, 0};
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(s.Row(0)[x], want[x]) << x;
    DeleteObject(m);
    DeleteObject(b);
    EXPECT_EQ(SPRITE::MakeMask(b), nullptr) << "a deleted bitmap";
    EXPECT_EQ(SPRITE::MakeMask(nullptr), nullptr);
}

TEST_F(Sprite, TakesBitmapsOfOneSizeOnly) {
    HBITMAP wide = MakeBitmap(kW + 1, kH, [](int, int) { return 0u; });
    SPRITE s;
    EXPECT_EQ(s.SetBitmaps(nullptr, image), 0);
    EXPECT_EQ(s.SetBitmaps(wide, image), 0);
    EXPECT_FALSE(s.IsUsable());
    // An empty sprite draws nothing and says so.
    EXPECT_EQ(s.Draw(screen.dc), 0);
    EXPECT_EQ(s.DrawAt(screen.dc, 5, 5), 0);
    EXPECT_EQ(s.DrawClipped(screen.dc, 200, 200), 0);
    EXPECT_EQ(s.Restore(screen.dc), 0);
    EXPECT_TRUE(ShowsSpriteAt(-100, -100));

    EXPECT_EQ(s.SetBitmaps(mask, image), 1);
    RECT r;
    s.GetRect(&r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, kW);
    EXPECT_EQ(r.bottom, kH);
    DeleteObject(wide);
}

TEST_F(Sprite, DrawnAndTakenAwayLeavesThePicture) {
    SPRITE s;
    ASSERT_EQ(s.SetBitmaps(mask, image), 1);
    EXPECT_EQ(s.DrawAt(screen.dc, 40, 30), 1);
    EXPECT_TRUE(ShowsSpriteAt(40, 30));
    EXPECT_EQ(s.Draw(screen.dc), 1) << "drawing again at the same place changes nothing";
    EXPECT_TRUE(ShowsSpriteAt(40, 30));
    EXPECT_EQ(s.Restore(screen.dc), 1);
    EXPECT_TRUE(ShowsSpriteAt(-100, -100));
}

// Each move leaves the picture with the sprite at its new place only: onto
// itself, far away, half off the left edge (a negative union) and back.
TEST_F(Sprite, MovesWithoutLeavingTraces) {
    SPRITE s;
    ASSERT_EQ(s.SetBitmaps(mask, image), 1);
    ASSERT_EQ(s.DrawAt(screen.dc, 30, 20), 1);
    const POINT moves[] = {{34, 22}, {29, 19}, {250, 300}, {-7, 40}, {-3, 44}, {13, 3}, {780, 588}};
    for (POINT p : moves) {
        EXPECT_EQ(s.MoveTo(screen.dc, p.x, p.y), 1);
        EXPECT_TRUE(ShowsSpriteAt(p.x, p.y)) << p.x << ", " << p.y;
    }
    EXPECT_EQ(s.Restore(screen.dc), 1);
    EXPECT_TRUE(ShowsSpriteAt(-100, -100));
}

// The clipped operations draw only inside the battle view (x 128..783,
// y 16..582) but save and restore the whole background.
TEST_F(Sprite, ClippedDrawingStaysInTheBattleView) {
    SPRITE s;
    ASSERT_EQ(s.SetBitmaps(mask, image), 1);
    ASSERT_EQ(s.DrawClipped(screen.dc, 120, 10), 1);
    EXPECT_TRUE(ShowsSpriteAt(120, 10, &kSpriteClip));
    const POINT moves[] = {{125, 12}, {770, 575}, {400, 300}};
    for (POINT p : moves) {
        EXPECT_EQ(s.MoveToClipped(screen.dc, p.x, p.y), 1);
        EXPECT_TRUE(ShowsSpriteAt(p.x, p.y, &kSpriteClip)) << p.x << ", " << p.y;
    }
    EXPECT_EQ(s.Restore(screen.dc), 1);
    EXPECT_TRUE(ShowsSpriteAt(-100, -100));
}

TEST_F(Sprite, CopiesMakeTheirOwnSaveUnder) {
    SPRITE a;
    ASSERT_EQ(a.SetBitmaps(mask, image), 1);
    a.DrawAt(screen.dc, 60, 50);
    SPRITE b(a);
    ASSERT_TRUE(b.IsUsable());
    RECT r;
    b.GetRect(&r);
    EXPECT_EQ(r.left, 60);
    EXPECT_EQ(r.bottom, 50 + kH);
    SPRITE empty, c(empty);
    EXPECT_FALSE(c.IsUsable());

    c = a;
    ASSERT_TRUE(c.IsUsable());
    SPRITE& self = c;
    c = self;
    EXPECT_TRUE(c.IsUsable());
    // The copies draw and take themselves away on their own save-unders;
    // the original still restores the picture it saved.
    b.MoveTo(screen.dc, 300, 200);
    b.Restore(screen.dc);
    c = empty;
    EXPECT_FALSE(c.IsUsable());
    a.Restore(screen.dc);
    EXPECT_TRUE(ShowsSpriteAt(-100, -100));
}

TEST(SaveUnderSprite, TheGlobalSpriteStaysEmpty) {
    EXPECT_FALSE(SaveUnderSprite.IsUsable());
}

} // namespace
