// Figures in cells and at the placeholder controls of dialogs.
#include "sheets/figure_drawing.h"

#include "sheets/sheet_blit.h"

#include "data/game_records.h"

#include "ui/table_dialog.h"

#include "figure_model.h"

#include <string>

namespace {

using namespace sheetstest;
using namespace w32;

using FigureDrawing = SheetsTest;

// Draws figures on a canvas and compares them pixel by pixel with a model built independently from
// the sheets. Cells are tested first, then figures placed at a dialog's placeholder control, with
// the control hidden afterwards. Pixels just outside the 32 by 32 square are checked too, so
// drawing that spills over is noticed.
constexpr std::uint32_t kWhite = 0xFFFFFF, kGrey = 0x808080;

// A canvas holding the "Town" marker on white at (0, 0).
void ModelMarker(Canvas& c) {
    // The marker is the 32 by 32 block of the town sheet whose corner is at (64, 360).
    const auto& town = SheetPixels(LoadGameSheets().hTown);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            c.Pixels().Row(y)[x] = town.Row(360 + y)[64 + x];
}

TEST_F(FigureDrawing, HeroCellsShowTheFigureTheMarkerOrNothing) {
    const HERO armed = Dressed(6, 32, {STEEL_HELM, PLATE, SWORD, KITE_SHIELD});
    enum Shows { FIGURE_COLOUR, MARKER, WHITE };
    struct Case {
        std::int16_t picture, gender;
        Shows shows;
    } cases[] = {
        {6, 32, FIGURE_COLOUR}, {6, -1, FIGURE_COLOUR}, {-1, 0, MARKER},
        {-1, 32, MARKER},       {-1, -1, WHITE},
    };
    for (const Case& c : cases) {
        HERO h = armed;
        h.creature.picture = c.picture;
        h.gender = c.gender;
        // Both entry points must agree on when to show the marker; they differ in whether the worn
        // items are drawn.
        for (bool bare : {false, true}) {
            Canvas screen(60, 50, kGrey), model(32, 32, kWhite);
            if (bare)
                DrawHeroCell(screen.dc, 20, 10, c.gender, c.picture);
            else
                DrawHeroFigureCell(screen.dc, 20, 10, h);
            // For WHITE neither branch runs and the model keeps its white fill.
            if (c.shows == MARKER) ModelMarker(model);
            if (c.shows == FIGURE_COLOUR) {
                ASSERT_TRUE(
                    ModelFigure(model.Pixels(), 0, 0,
                                bare ? BareFigure(c.picture, c.gender) : EquippedFigure(h)));
            }
            EXPECT_TRUE(screen.SameBlock(20, 10, model, 0, 0, 32, 32))
                << c.picture << " " << c.gender << (bare ? " bare" : " equipped");
            EXPECT_EQ(screen.At(19, 10), kGrey);
            // The cell covers x 20 to 51 and y 10 to 41, so this is the first pixel diagonally
            // past its corner.
            EXPECT_EQ(screen.At(52, 42), kGrey);
        }
    }
}

// A bordered window standing in for a dialog, with a hidden-to-be
// placeholder control: with flags 4 its corner comes in client coordinates.
struct DialogWithPlaceholders {
    // The border sets the window's corner apart from its client area's, so a mix-up of the two
    // coordinate systems would shift the figure.
    HWND dialog = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_BORDER | WS_VISIBLE, 100, 80, 200,
                                  120, nullptr, nullptr, nullptr, nullptr);
    HWND Control(int id, int x, int y) {
        return CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, x, y, 40, 40, dialog,
                               reinterpret_cast<HMENU>(std::intptr_t(id)), nullptr, nullptr);
    }
    // Destroying the parent window destroys the child controls with it.
    ~DialogWithPlaceholders() { DestroyWindow(dialog); }
};

TEST_F(FigureDrawing, FigureAtControlIsOnWhiteAtTheControlsCorner) {
    const HERO h = Dressed(3, 0, {0, ROBE, STAFF});
    DialogWithPlaceholders d;
    HWND placeholder = d.Control(kFigureControlId, 30, 24);
    Canvas screen(200, 120, kGrey), model(32, 32, kWhite);
    DrawFigureAtControl(h, d.dialog, screen.dc, kFigureControlId, kRectBorder);
    ASSERT_TRUE(ModelFigure(model.Pixels(), 0, 0, EquippedFigure(h)));
    EXPECT_TRUE(screen.SameBlock(30, 24, model, 0, 0, 32, 32));
    EXPECT_EQ(screen.At(29, 24), kGrey);
    // (62, 56) is 30 + 32 and 24 + 32. It still lies inside the 40 by 40 control, so the white
    // ground has the figure's size and not the control's.
    EXPECT_EQ(screen.At(62, 56), kGrey);
    EXPECT_FALSE(IsWindowVisible(placeholder));
}

TEST_F(FigureDrawing, ShopHeaderNamesTheHeroAndDrawsItOverTheBackground) {
    CurrentHero = Dressed(15, 32, {WIZARD_HAT, ROBE, STAFF, BUCKLER});
    CurrentHero.creature.SetName("Ysolde");
    const HERO& h = CurrentHero;
    DialogWithPlaceholders d;
    HWND figure = d.Control(kShopFigureControlId, 8, 6);
    d.Control(kShopNameControlId, 50, 6);
    Canvas screen(200, 120), model(32, 32);
    screen.FillPattern();
    model.FillPattern();
    // Copies the background before the figure is drawn over it. Taken later, the model would
    // already contain the result, and transparent pixels would prove nothing.
    BitBlt(model.dc, 0, 0, 32, 32, screen.dc, 8, 6, SRCCOPY);
    DrawCurrentHeroFigure(d.dialog, screen.dc);
    ASSERT_TRUE(ModelFigure(model.Pixels(), 0, 0, EquippedFigure(h)));
    EXPECT_TRUE(screen.SameBlock(8, 6, model, 0, 0, 32, 32));
    EXPECT_FALSE(IsWindowVisible(figure));
    char name[40] = {};
    GetDlgItemTextA(d.dialog, kShopNameControlId, name, sizeof name);
    EXPECT_STREQ(name, "Ysolde");
}

} // namespace
