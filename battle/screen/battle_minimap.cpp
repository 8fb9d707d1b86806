// The minimap as the battle shows it: the terrain with a dot for every unit
// and object and the outline of the view.
#include "battle/screen/battle.h"
#include "battle/screen/battle_colors.h"
#include "battle/screen/quest_objects.h"
#include "data/fatal.h"

#include "w32/gdi.h"

using namespace w32;

namespace {

// Paints a block of 2 by 2 pixels with its top left corner at the scaled position.
void Dot(HDC dc, std::int16_t x, std::int16_t y, int color) {
    const int mx = MinimapCoord(x), my = MinimapCoord(y);
    const COLORREF c = kBattleColors[color];
    SetPixel(dc, mx, my, c);
    SetPixel(dc, mx + 1, my, c);
    SetPixel(dc, mx, my + 1, c);
    SetPixel(dc, mx + 1, my + 1, c);
}

// Dots drawn later cover earlier ones: where they overlap, boxes hide enemies, the goal hides both
// and the heroes stay on top.
void DrawDots(HDC dc, QUEST& quest, const PARTY& party) {
    for (int i = 0; i < EnemyLoopCount(quest); ++i) {
        const ENEMY& e = *quest.GetEnemy(std::uint16_t(i));
        if (e.IsAlive()) Dot(dc, e.creature.x, e.creature.y, battlecolor::Red);
    }
    for (int i = 0; i < BoxLoopCount(quest); ++i) {
        const TBOX& b = *quest.GetBox(std::uint16_t(i));
        if (b.IsUnopened()) Dot(dc, b.x, b.y, battlecolor::Yellow);
    }
    const GOAL& goal = *quest.GetGoal();
    if (goal.GetKind() == GOAL_DEFEAT_GOAL_ENEMY) Dot(dc, goal.x, goal.y, battlecolor::Red);
    if (goal.GetKind() == GOAL_FIND_ITEM) Dot(dc, goal.x, goal.y, battlecolor::Yellow);
    for (int i = 0; i < party.MemberCount(); ++i) {
        const HERO& h = party.member[i];
        if (h.IsAlive()) Dot(dc, h.creature.x, h.creature.y, battlecolor::Blue);
    }
}

} // namespace

void BATTLE::DrawMinimap(HDC dc) {
    if (!mapBitmap.GetBitmap()) return;
    // Everything is drawn into an off-screen bitmap and reaches the window in one BitBlt, so a
    // half-drawn map is never visible.
    HBITMAP picture = CreateCompatibleBitmap(dc, kMinimapWidth, kMinimapHeight);
    AssertBitmap(picture);
    HDC mem = CreateCompatibleDC(dc);
    AssertDC(mem);
    HGDIOBJ oldBitmap = SelectObject(mem, picture);
    minimap.Draw(mem);
    HPEN pen = CreatePen(PS_SOLID, 1, kBattleColors[battlecolor::White]);
    HGDIOBJ oldPen = SelectObject(mem, pen);
    HGDIOBJ oldBrush = SelectObject(mem, GetStockObject(HOLLOW_BRUSH));
    DrawDots(mem, quest, party);
    // Scroll positions shrink by 16 here: nScrollX 320 puts the left edge at 20, and nScrollY 100
    // puts the top at 6, the fraction dropped.
    const int l = nScrollX >> 4, t = nScrollY >> 4;
    // The hollow brush keeps the terrain and dots inside the outline visible.
    Rectangle(mem, l, t, l + (kViewWidth >> 4), t + (kViewHeight >> 4) + 1);
    BitBlt(dc, kMinimapX, kMinimapY, kMinimapWidth, kMinimapHeight, mem, 0, 0, SRCCOPY);
    // GDI objects must be out of the DC before they are deleted; the stock brush needs no
    // DeleteObject.
    SelectObject(mem, oldBrush);
    SelectObject(mem, oldPen);
    SelectObject(mem, oldBitmap);
    DeleteObject(pen);
    DeleteDC(mem);
    DeleteObject(picture);
}
