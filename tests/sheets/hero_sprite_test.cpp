// Composed hero sprites against the pixel-by-pixel picture of their layers.
#include "sheets/hero_sprite.h"

#include "sheets/figure_drawing.h"

#include "figure_model.h"

#include <random>

namespace {

using namespace sheetstest;
using namespace w32;

using HeroSprite = SheetsTest;

const Outfit kOutfits[] = {
    {},
    {STEEL_HELM, PLATE, SWORD, KITE_SHIELD},
    {WIZARD_HAT, ROBE, STAFF, 0},
    {0, PLATE, 0, BUCKLER},
};

// Every picture of both genders in every outfit, over a patterned ground: the
// composed sprite drawn with its mask, and the layers laid straight on, both
// give the model's pixels. The sheet of them is saved to look at.
TEST_F(HeroSprite, SpritesAndStraightLayersShowTheModel) {
    constexpr int kCols = 29, kRows = 2 * std::size(kOutfits);
    Canvas drawn(kCols * 32, kRows * 32), straight(kCols * 32, kRows * 32),
        model(kCols * 32, kRows * 32);
    for (Canvas* c : {&drawn, &straight, &model})
        c->FillPattern();
    for (int row = 0; row < kRows; ++row)
        for (int picture = 0; picture < kCols; ++picture) {
            HERO h = Dressed(std::int16_t(picture), row % 2 ? 32 : 0, kOutfits[row / 2]);
            HEROSPRITE sprite(&h, drawn.dc);
            sprite.Compose(drawn.dc);
            sprite.Draw(drawn.dc, picture * 32, row * 32);
            DrawAtCell(straight, picture * 32, row * 32, [&](HDC dc) { DrawHeroFigure(dc, h); });
            ASSERT_TRUE(ModelFigure(model.Pixels(), picture * 32, row * 32, EquippedFigure(h)))
                << picture << " " << row;
        }
    EXPECT_TRUE(drawn.SameBlock(0, 0, model, 0, 0, kCols * 32, kRows * 32));
    EXPECT_TRUE(straight.SameBlock(0, 0, model, 0, 0, kCols * 32, kRows * 32));
    drawn.Save("sheets_heroes");
}

// The sprite's own bitmaps: the mask only black and white, the image black
// wherever the mask is white; composing again reads the record again and
// starts from clear bitmaps, so an item taken off is gone.
TEST_F(HeroSprite, ComposingAgainShowsTheRecordAsItIsNow) {
    HERO h = Dressed(12, 32, {STEEL_HELM, PLATE, SWORD, KITE_SHIELD});
    Canvas screen(32, 32);
    HEROSPRITE sprite(&h, screen.dc);
    sprite.Compose(screen.dc);
    sprite.Compose(screen.dc);
    const auto& mask = *plat::BitmapSurface(sprite.GetMask());
    const auto& image = *plat::BitmapSurface(sprite.GetImage());
    int opaque = 0;
    for (std::size_t i = 0; i < mask.pixels.size(); ++i) {
        ASSERT_TRUE(mask.pixels[i] == 0 || mask.pixels[i] == 0xFFFFFF) << i;
        if (mask.pixels[i]) {
            EXPECT_EQ(image.pixels[i], 0u) << i;
        }
        opaque += mask.pixels[i] == 0;
    }
    EXPECT_GT(opaque, 400);

    h.equipped[SLOT_WEAPON] = kNothingPosition[SLOT_WEAPON];
    sprite.Compose(screen.dc);
    Canvas model(32, 32);
    screen.FillPattern();
    model.FillPattern();
    sprite.Draw(screen.dc, 0, 0);
    ASSERT_TRUE(ModelFigure(model.Pixels(), 0, 0, EquippedFigure(h)));
    EXPECT_TRUE(screen.SameBlock(0, 0, model, 0, 0, 32, 32));
}

TEST_F(HeroSprite, PotionSpritesShowThePotionOfTheActionKind) {
    HERO h = Dressed(20, 0, {0, ROBE, STAFF, KITE_SHIELD});
    for (int kind : {3, 13, 8, 14}) {
        Canvas screen(32, 32), model(32, 32);
        screen.FillPattern();
        model.FillPattern();
        HEROSPRITE sprite(&h, screen.dc);
        sprite.ComposeWithPotion(screen.dc, kind);
        sprite.Draw(screen.dc, 0, 0);
        ASSERT_TRUE(ModelFigure(model.Pixels(), 0, 0, PotionFigure(h, kind)));
        EXPECT_TRUE(screen.SameBlock(0, 0, model, 0, 0, 32, 32)) << kind;
    }
}

// A picture number past the sheets (from a damaged record) cuts nothing from
// them: only the weapon strip shows.
TEST_F(HeroSprite, PicturesOutsideTheSheetsShowNoBodyOrHead) {
    for (std::int16_t picture : {29, 40, -1, -3, 32767}) {
        HERO h = Dressed(picture, 0, {STEEL_HELM, PLATE, SWORD});
        Canvas screen(32, 32);
        HEROSPRITE sprite(&h, screen.dc);
        sprite.Compose(screen.dc);
        const auto& mask = *plat::BitmapSurface(sprite.GetMask());
        for (int y = 0; y < 32; ++y)
            for (int x = 14; x < 32; ++x)
                ASSERT_EQ(mask.Row(y)[x], 0xFFFFFFu) << picture;
    }
}

// Whatever bytes a damaged file puts in a hero record, composing and drawing
// it reads only inside the inventory, the item table and the sheets (the
// sanitizer build checks the reads) and gives an exact mask.
TEST_F(HeroSprite, AnyRecordBytesComposeSafely) {
    std::mt19937 random(7);
    Canvas screen(32, 32);
    for (int n = 0; n < 300; ++n) {
        HERO h;
        auto* bytes = reinterpret_cast<unsigned char*>(&h);
        for (std::size_t i = 0; i < sizeof h; ++i)
            bytes[i] = std::uint8_t(random());
        if (n % 2) h.creature.picture = std::int16_t(random() % 29); // on the sheets
        HEROSPRITE sprite(&h, screen.dc);
        sprite.Compose(screen.dc);
        sprite.ComposeWithPotion(screen.dc, int(random() % 20));
        DrawHeroFigureCell(screen.dc, 0, 0, h);
        for (std::uint32_t p : plat::BitmapSurface(sprite.GetMask())->pixels)
            ASSERT_TRUE(p == 0 || p == 0xFFFFFF) << n;
    }
}

TEST_F(HeroSprite, OwnsItsBitmaps) {
    HERO h = Dressed(0, 0);
    Canvas screen(32, 32);
    HBITMAP image, mask;
    {
        HEROSPRITE sprite;
        EXPECT_EQ(sprite.GetImage(), nullptr);
        sprite.Compose(screen.dc); // no hero yet: nothing happens
        sprite.Create(&h, screen.dc);
        EXPECT_EQ(sprite.GetHero(), &h);
        image = sprite.GetImage();
        mask = sprite.GetMask();
        BITMAP bm{};
        ASSERT_TRUE(GetObjectA(image, sizeof bm, &bm));
        EXPECT_EQ(bm.bmWidth, 32);
        EXPECT_EQ(bm.bmHeight, 32);
        ASSERT_TRUE(GetObjectA(mask, sizeof bm, &bm));
    }
    BITMAP bm{};
    EXPECT_FALSE(GetObjectA(image, sizeof bm, &bm));
    EXPECT_FALSE(GetObjectA(mask, sizeof bm, &bm));
}

} // namespace
