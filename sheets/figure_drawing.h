// Drawing hero figures into dialogs and cells. Every routine makes and deletes
// its own contexts and bitmaps and keeps nothing; dc is the destination.
// Figures are drawn from the record passed, as it is now, so a dialog that
// edits the current-hero record shows a changed item at its next paint.
#pragma once

#include "data/hero.h"

#include "w32/base.h"

#include <cstdint>

// Control ids of the figure and name placeholders in the hero sheets.
constexpr int kFigureControlId = 2001;
constexpr int kShopFigureControlId = 2000;
constexpr int kShopNameControlId = 2001;

// The figure on white at the top-left corner of control `id` of the dialog,
// whose place comes from GetControlRect with rectFlags (the control is
// hidden).
void DrawFigureAtControl(const HERO& hero, w32::HWND dialog, w32::HDC dc, int id, int rectFlags);
// The shop dialog's header: the current-hero record's name in control 2001
// and its figure, without a white square, at control 2000 (hidden).
void DrawCurrentHeroFigure(w32::HWND dialog, w32::HDC dc);
// A white 32x32 cell copied to (x, y): the equipped figure; for a negative
// picture the "Town" marker, or nothing when the gender is -1 (not chosen).
void DrawHeroFigureCell(w32::HDC dc, std::int16_t x, std::int16_t y, const HERO& hero);
// The equipped figure's layers straight onto dc at (0, 0).
void DrawHeroFigure(w32::HDC dc, const HERO& hero);
// As DrawHeroFigureCell for a hero known only by gender and picture: the bare
// figure, or the marker as there.
void DrawHeroCell(w32::HDC dc, std::int16_t x, std::int16_t y, std::int16_t gender,
                  std::int16_t picture);
// Body and head without armour or helmet straight onto dc at (0, 0); gender 0
// takes the male heads, any other value the female ones.
void DrawBareFigure(w32::HDC dc, std::int16_t picture, std::int16_t gender);
// The 32x32 marker of "Town" (at 64, 360) to (0, 0) of dc, SRCCOPY: the
// figure of a hero who has no picture yet.
void DrawTownMarker(w32::HDC dc);
