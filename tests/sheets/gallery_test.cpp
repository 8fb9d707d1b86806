// A screen's worth of what the sheets draw, over real map tiles, saved as
// BUILD/tests/shots/sheets_gallery.png to look at: heroes in several outfits
// and with potions, creatures in both frames, boxes closed and opened, goals
// found and not, and value bars. Every figure is also checked against the
// pixel model on its own tile.
#include "sheets/enemy_pictures.h"
#include "sheets/figure_drawing.h"
#include "sheets/gauge.h"
#include "sheets/hero_sprite.h"
#include "sheets/sheet_positions.h"

#include "ui/bitmap_font.h"

#include "figure_model.h"

namespace {

using namespace sheetstest;
using namespace w32;

using Gallery = SheetsTest;

void Tile(Canvas& c, HBITMAP tiles, int n, int x, int y) {
    HDC src = CreateCompatibleDC(c.dc);
    HGDIOBJ old = SelectObject(src, tiles);
    BitBlt(c.dc, x, y, 32, 32, src, n % 20 * 32, n / 20 * 32, SRCCOPY);
    SelectObject(src, old);
    DeleteDC(src);
}

TEST_F(Gallery, FiguresCreaturesBoxesGoalsAndBars) {
    HBITMAP tiles = LoadBitmapA(nullptr, "BackGrd");
    ASSERT_NE(tiles, nullptr);
    constexpr int kCols = 20, kRows = 9;
    Canvas screen(kCols * 32, kRows * 32 + 60), model(kCols * 32, kRows * 32 + 60);
    for (Canvas* c : {&screen, &model})
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < kCols; ++x)
                Tile(*c, tiles, (x + y) % 4 == 0 ? 1 : 0, x * 32, y * 32);

    const Outfit outfits[] = {{},
                              {STEEL_HELM, PLATE, SWORD, KITE_SHIELD},
                              {WIZARD_HAT, ROBE, STAFF, 0},
                              {0, PLATE, 0, BUCKLER},
                              {STEEL_HELM, 0, SWORD, 0}};
    // Rows 0-2: heroes; row 3: the same heroes holding potions.
    for (int i = 0; i < 3 * kCols; ++i) {
        int x = i % kCols * 32, y = i / kCols * 32;
        HERO h = Dressed(std::int16_t(i % 29), i % 2 ? 32 : 0, outfits[i % std::size(outfits)]);
        HEROSPRITE sprite(&h, screen.dc);
        sprite.Compose(screen.dc);
        sprite.Draw(screen.dc, x, y);
        ASSERT_TRUE(ModelFigure(model.Pixels(), x, y, EquippedFigure(h)));
        if (i < kCols) {
            sprite.ComposeWithPotion(screen.dc, i % 2 ? 3 : 8);
            sprite.Draw(screen.dc, x, 3 * 32);
            ASSERT_TRUE(ModelFigure(model.Pixels(), x, 3 * 32, PotionFigure(h, i % 2 ? 3 : 8)));
        }
    }
    // Rows 4-6: creatures, left and right frames; row 7: boxes and goals in
    // both states; row 8: cells with the marker and a white cell.
    const SHEETBITMAPS& s = LoadGameSheets();
    auto creature = [&](int n, int f, int x, int y) {
        DrawAtCell(screen, x, y,
                   [&](HDC dc) { DrawEnemySprite(dc, std::int16_t(n), std::int16_t(f)); });
        SHEETPOINT at = EnemySheetPos(std::int16_t(n), std::int16_t(f));
        return ModelMasked(model.Pixels(), x, y, s.hEnemiesMk, s.hEnemies, {at.x, at.y, 32, 32});
    };
    for (int i = 0; i < 3 * kCols; ++i)
        ASSERT_TRUE(creature(i * 7 % 114, i % 2 * 32, i % kCols * 32, (4 + i / kCols) * 32));
    for (int i = 0; i < kCols - 2; ++i)
        ASSERT_TRUE(creature(114 + i / 2, i % 2 * 32, i * 32, 7 * 32));
    DrawEnemyCell(screen.dc, 0, 8 * 32, -1, -1);
    DrawHeroCell(screen.dc, 32, 8 * 32, 0, -1);
    DrawHeroCell(screen.dc, 64, 8 * 32, -1, -1);
    DrawHeroCell(screen.dc, 96, 8 * 32, 32, 11);
    EXPECT_TRUE(screen.SameBlock(0, 0, model, 0, 0, kCols * 32, 8 * 32));

    HFONT font = CreateFontA(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial Bold");
    HGDIOBJ oldFont = SelectObject(screen.dc, font);
    PatBlt(screen.dc, 0, kRows * 32, kCols * 32, 60, WHITENESS);
    const std::int32_t values[][2] = {{0, 40},   {1, 900},   {25, 120},
                                      {60, 120}, {119, 120}, {120, 120}};
    for (int i = 0; i < 6; ++i) {
        int x = 8 + i % 3 * 210, y = kRows * 32 + 6 + i / 3 * 26;
        GAUGE g(PackShorts(std::int16_t(x), std::int16_t(y)),
                PackShorts(std::int16_t(x + 200), std::int16_t(y + 18)),
                i % 2 ? GAUGE_BLUE : GAUGE_RED);
        g.Draw(screen.dc, values[i][0], values[i][1]);
    }
    SelectObject(screen.dc, oldFont);
    DeleteObject(font);
    DeleteObject(tiles);

    Canvas big(kCols * 32 * 2, (kRows * 32 + 60) * 2);
    StretchBlt(big.dc, 0, 0, kCols * 64, (kRows * 32 + 60) * 2, screen.dc, 0, 0, kCols * 32,
               kRows * 32 + 60, SRCCOPY);
    big.Save("sheets_gallery");
}

} // namespace
