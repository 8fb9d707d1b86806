/*
 * Finds a placeholder's rectangle in a dialog, works out a source rectangle in a picture sheet and
 * copies from one to the other. ControlPlace gives the destination, while ServicePicturePlace and
 * GoalItemSource are pure arithmetic. The sheet copies use SRCCOPY without a mask, so they
 * overwrite their whole rectangle. The party's figures go through DrawHeroCell instead.
 */
#include "sheets/picture_fillers.h"

#include "sheets/figure_drawing.h"
#include "sheets/sheet_bitmaps.h"

#include "data/game_records.h"

#include "ui/table_dialog.h"

#include "w32/gdi.h"

using namespace w32;

namespace {

constexpr int kPartyCellIds = 2000;
constexpr int kGenieSize = 32;

struct PLACE {
    int x, y, w, h;
};

PLACE ControlPlace(HWND dialog, int id) {
    std::int16_t r[4];
    GetControlRect(dialog, id, r, kRectBorder, 1);
    return {r[0], r[1], r[2], r[3]};
}

// One copy from a sheet through a context of the destination's kind.
void CopyFromSheet(HDC dc, int x, int y, HBITMAP sheet, const SHEETRECT& from) {
    HDC mem = CreateCompatibleDC(dc);
    BlitSheet(dc, x, y, mem, sheet, from, SRCCOPY);
    DeleteDC(mem);
}

} // namespace

POINT ServicePicturePlace(int x, int y, int w, int h) {
    // Only the spare width is halved: a placeholder 110 wide moves x by 5 >> 1, which is 2. A
    // smaller one leaves x alone, and the picture then reaches past it.
    if (w > kServiceWidth) x += (w - kServiceWidth) >> 1;
    if (h > kServiceHeight) y += (h - kServiceHeight) >> 1;
    return {x, y};
}

SHEETRECT GoalItemSource(std::int16_t n) {
    // Item 45 lies in column 5 of row 2, at (160, 64). Through the unsigned word -1 becomes 65535,
    // so the coordinates never turn negative.
    const int u = static_cast<std::uint16_t>(n);
    return {(u % kGoalItemsPerRow) * kGoalItemSize, (u / kGoalItemsPerRow) * kGoalItemSize,
            kGoalItemSize, kGoalItemSize};
}

void DrawPartyBareFigures(HWND dialog, HDC dc) {
    for (int i = 0; i < PlayerParty.MemberCount(); ++i) {
        const HERO& m = PlayerParty.member[i];
        const PLACE p = ControlPlace(dialog, kPartyCellIds + i);
        // The casts lose nothing, since PLACE was filled from 16-bit words.
        DrawHeroCell(dc, static_cast<std::int16_t>(p.x), static_cast<std::int16_t>(p.y),
                     m.GetGender(), m.creature.GetPicture());
    }
}

void DrawGenieServicePictures(HWND dialog, HDC dc) {
    const HBITMAP town = SheetBitmaps().hTown;
    for (int i = 0; i < kServiceCount; ++i) {
        const PLACE p = ControlPlace(dialog, kServicePictureIds + i);
        const POINT at = ServicePicturePlace(p.x, p.y, p.w, p.h);
        // The fronts are stacked 60 pixels apart: front 2 starts at y 120, and the sixth ends at
        // 360, where the genie row begins.
        CopyFromSheet(dc, at.x, at.y, town, {0, kServiceHeight * i, kServiceWidth, kServiceHeight});
    }
    const PLACE g = ControlPlace(dialog, kGeniePictureId);
    // nChosenGenie is used unscaled as the source x, so it counts pixels: 32 takes the second cell
    // of the row.
    CopyFromSheet(dc, g.x, g.y, town, {nChosenGenie, kGenieRow, kGenieSize, kGenieSize});
}

void DrawFoundItemPicture(HWND, HDC dc, int x, int y) {
    CopyFromSheet(dc, x, y, SheetBitmaps().hGoalItems, GoalItemSource(VictoryGoal.GetItem()));
}
