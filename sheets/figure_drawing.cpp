/*
 * Draws hero figures in two ways. At a dialog control, a HEROSPRITE is composed and then drawn at
 * the corner of the placeholder, which is hidden on the way. For a cell, the layers are laid onto
 * a WHITECELL, and the finished cell is copied to its place in one step. Both cell routines share
 * DrawCellOf, which chooses between figure, marker and blank.
 */
#include "sheets/figure_drawing.h"

#include "sheets/figure_layers.h"
#include "sheets/hero_sprite.h"
#include "sheets/sheet_bitmaps.h"
#include "sheets/white_cell.h"

#include "data/game_records.h"

#include "ui/table_dialog.h"

#include "w32/controls.h"
#include "w32/gdi.h"

#include <string>

using namespace w32;

namespace {

constexpr SHEETRECT kTownMarker = {64, 360, kFigureSize, kFigureSize};

// The control's top-left corner as GetControlRect gives it; hides the control.
POINT ControlCorner(HWND dialog, int id, int rectFlags) {
    std::int16_t r[4];
    GetControlRect(dialog, id, r, rectFlags, 1);
    return {r[0], r[1]};
}

void DrawComposedFigure(HDC dc, const HERO& hero, POINT at) {
    HEROSPRITE sprite(&hero, dc);
    sprite.Compose(dc);
    sprite.Draw(dc, at.x, at.y);
}

// A negative picture shows the marker unless the gender is not chosen.
template <class DrawFigure>
void DrawCellOf(HDC dc, std::int16_t x, std::int16_t y, std::int16_t gender, std::int16_t picture,
                DrawFigure drawFigure) {
    WHITECELL cell(dc);
    if (picture >= 0)
        drawFigure(cell.DC());
    else if (gender != kGenderNone)
        DrawTownMarker(cell.DC());
    // The copy is made in all three cases, so a cell with neither figure nor marker still turns
    // its place white.
    cell.CopyTo(dc, x, y);
}

} // namespace

void DrawFigureAtControl(const HERO& hero, HWND dialog, HDC dc, int id, int rectFlags) {
    POINT at = ControlCorner(dialog, id, rectFlags);
    // The square is whitened first so that older pixels do not show around the figure.
    PatBlt(dc, at.x, at.y, kFigureSize, kFigureSize, WHITENESS);
    DrawComposedFigure(dc, hero, at);
}

void DrawCurrentHeroFigure(HWND dialog, HDC dc) {
    SetDlgItemTextA(dialog, kShopNameControlId,
                    std::string(CurrentHero.creature.GetName()).c_str());
    DrawComposedFigure(dc, CurrentHero, ControlCorner(dialog, kShopFigureControlId, kRectBorder));
}

void DrawHeroFigureCell(HDC dc, std::int16_t x, std::int16_t y, const HERO& hero) {
    // Holding the hero by reference is enough, as DrawCellOf calls the lambda before it returns.
    DrawCellOf(dc, x, y, hero.GetGender(), hero.creature.GetPicture(),
               [&hero](HDC cell) { DrawHeroFigure(cell, hero); });
}

void DrawHeroFigure(HDC dc, const HERO& hero) {
    LayFigure(dc, EquippedFigure(hero));
}

void DrawHeroCell(HDC dc, std::int16_t x, std::int16_t y, std::int16_t gender,
                  std::int16_t picture) {
    DrawCellOf(dc, x, y, gender, picture, [=](HDC cell) { DrawBareFigure(cell, picture, gender); });
}

void DrawBareFigure(HDC dc, std::int16_t picture, std::int16_t gender) {
    LayFigure(dc, BareFigure(picture, gender));
}

void DrawTownMarker(HDC dc) {
    HDC sheetDC = CreateCompatibleDC(dc);
    // No mask is used, so the marker replaces the whole 32x32 square. Only the context is deleted
    // afterwards; the bitmap handle stays with SheetBitmaps.
    BlitSheet(dc, 0, 0, sheetDC, SheetBitmaps().hTown, kTownMarker, SRCCOPY);
    DeleteDC(sheetDC);
}
