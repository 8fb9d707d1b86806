// Pictures the party creation, genie services and quest-end dialogs draw at
// their placeholders: the party's bare figures, the six service fronts with
// the chosen genie, and the goal item found.
#pragma once

#include "sheets/sheet_blit.h"

#include "w32/base.h"

#include <cstdint>

constexpr int kServiceCount = 6;
constexpr int kServiceWidth = 105;
constexpr int kServiceHeight = 60;
constexpr int kServicePictureIds =
    2000; // 2000 + i: weapon, armour, item, magic shop, training, advice
constexpr int kGeniePictureId = 112;
constexpr int kGenieRow = 360;
constexpr int kGoalItemSize = 32;
constexpr int kGoalItemsPerRow = 20;

// Where service picture i goes in a placeholder at (x, y) of w x h: centred
// when the placeholder is larger (by an arithmetic halving), else its corner.
w32::POINT ServicePicturePlace(int x, int y, int w, int h);
// The "GoalItems" cell of goal item n (taken as an unsigned word).
SHEETRECT GoalItemSource(std::int16_t n);

// Create party: the bare cell of each member of the current party at the
// corner of control 2000 + i.
void DrawPartyBareFigures(w32::HWND dialog, w32::HDC dc);
// The genie services: the six fronts of "Town" and the chosen genie at
// control 112.
void DrawGenieServicePictures(w32::HWND dialog, w32::HDC dc);
// The victory dialog's goal item copied to (x, y).
void DrawFoundItemPicture(w32::HWND dialog, w32::HDC dc, int x, int y);
