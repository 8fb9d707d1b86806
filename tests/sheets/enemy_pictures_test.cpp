// Pictures cut from the enemy sheet, and the sheet positions of effects and tiles.
#include "sheets/enemy_pictures.h"

#include "sheets/figure_drawing.h"
#include "sheets/sheet_positions.h"

#include "figure_model.h"

namespace {

using namespace sheetstest;
using namespace w32;

TEST(SheetPositions, NumberedPicturesLieInRowsOfTheirSheets) {
    struct Case {
        SHEETPOINT got, want;
    } cases[] = {
        {EnemySheetPos(23, 32), {224, 64}},
        {EnemySheetPos(9, 0), {576, 0}},
        {EnemySheetPos(129, 32), {608, 384}},
        {EffectSheetPos(0), {0, 0}},
        {EffectSheetPos(78), {512, 448}},
        {EffectSheetPos(149), {576, 896}},
        {TileSheetPos(19), {608, 0}},
        {TileSheetPos(899), {608, 1408}},
        // Numbers from damaged files stay off the sheets instead of wrapping.
        {EffectSheetPos(10240), {0, 65536}},
        {EnemySheetPos(-1, 32), {-32, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.x, c.want.x);
        EXPECT_EQ(c.got.y, c.want.y);
    }
}

using EnemyPictures = SheetsTest;

TEST_F(EnemyPictures, SpriteIsTheMaskedFrame) {
    const SHEETBITMAPS& s = LoadGameSheets();
    struct Case {
        std::int16_t picture, offset;
    } cases[] = {{0, 0}, {23, 32}, {9, 0}, {114, 32}, {129, 0}};
    for (const Case& c : cases) {
        Canvas screen(32, 32), model(32, 32);
        screen.FillPattern();
        model.FillPattern();
        DrawEnemySprite(screen.dc, c.picture, c.offset);
        SHEETPOINT at = EnemySheetPos(c.picture, c.offset);
        ASSERT_TRUE(
            ModelMasked(model.Pixels(), 0, 0, s.hEnemiesMk, s.hEnemies, {at.x, at.y, 32, 32}));
        EXPECT_TRUE(screen.SameBlock(0, 0, model, 0, 0, 32, 32)) << c.picture;
    }
}

// The opposite of the hero cells: a negative picture shows the marker only
// with offset -1. A picture past the sheet's 13 rows shows nothing.
TEST_F(EnemyPictures, CellsShowTheFrameTheMarkerOrNothing) {
    const SHEETBITMAPS& s = LoadGameSheets();
    const auto& town = SheetPixels(s.hTown);
    enum Shows { FRAME, MARKER, WHITE };
    struct Case {
        std::int16_t picture, offset;
        Shows shows;
    } cases[] = {{42, 32, FRAME}, {-1, -1, MARKER}, {-1, 0, WHITE}, {-1, 32, WHITE},
                 {-1, -2, WHITE}, {-7, -1, MARKER}, {130, 0, WHITE}};
    for (const Case& c : cases) {
        Canvas screen(80, 40, 0x808080), model(32, 32);
        DrawEnemyCell(screen.dc, 40, 4, c.offset, c.picture);
        if (c.shows == FRAME) {
            SHEETPOINT at = EnemySheetPos(c.picture, c.offset);
            ASSERT_TRUE(
                ModelMasked(model.Pixels(), 0, 0, s.hEnemiesMk, s.hEnemies, {at.x, at.y, 32, 32}));
        }
        if (c.shows == MARKER)
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    model.Pixels().Row(y)[x] = town.Row(360 + y)[64 + x];
        EXPECT_TRUE(screen.SameBlock(40, 4, model, 0, 0, 32, 32)) << c.picture << " " << c.offset;
        EXPECT_EQ(screen.At(39, 4), 0x808080u);
    }
}

// Before the start-up has handed the sheets over, nothing is drawn from them,
// and the cells stay white.
TEST_F(EnemyPictures, MissingSheetsDrawNothing) {
    StartupBitmaps = STARTUPBITMAPS{};
    Canvas screen(96, 32, 0x808080);
    DrawEnemyCell(screen.dc, 0, 0, 0, 12);
    DrawEnemyCell(screen.dc, 32, 0, -1, -1);
    DrawHeroFigureCell(screen.dc, 64, 0, Dressed(3, 0, {STEEL_HELM, PLATE, SWORD, KITE_SHIELD}));
    Canvas white(32, 32);
    for (int x : {0, 32, 64})
        EXPECT_TRUE(screen.SameBlock(x, 0, white, 0, 0, 32, 32)) << x;
    LoadGameSheets();
}

} // namespace
