// The battle view: map, objects, heroes and brackets composed off-screen and
// shown with one copy; scrolling and centring.
#include "battle/screen/battle.h"
#include "battle/screen/battle_colors.h"
#include "battle/grid/node_list.h"
#include "battle/screen/quest_objects.h"
#include "data/fatal.h"
#include "data/game_flags.h"
#include "shell/breadcrumb.h"
#include "shell/process.h"

#include "w32/gdi.h"
#include "w32/user.h"

#include <algorithm>

using namespace w32;

namespace {

std::int16_t Clamp16(int v, int hi) {
    return std::int16_t(std::clamp(v, 0, hi));
}

void DrawBrackets(HDC dc, int l, int t, int r, int b) {
    const POINT corners[4][3] = {
        {{l, t + 4}, {l, t}, {l + 4, t}},
        {{r - 4, t}, {r, t}, {r, t + 4}},
        {{l, b - 4}, {l, b}, {l + 4, b}},
        {{r - 4, b}, {r, b}, {r, b - 4}},
    };
    for (const auto& corner : corners)
        Polyline(dc, corner, 3);
}

} // namespace

void BATTLE::ClampScroll() {
    nScrollX = Clamp16(nScrollX, kMaxScrollX);
    nScrollY = Clamp16(nScrollY, kMaxScrollY);
}

int BATTLE::Draw(HDC dc) {
    if (!mapBitmap.GetBitmap()) return 0;
    if (!hBackBuffer) hBackBuffer = CreateCompatibleBitmap(dc, kViewWidth, kViewHeight);
    AssertBitmap(hBackBuffer);
    HDC mem = CreateCompatibleDC(dc);
    AssertDC(mem);
    HGDIOBJ old = SelectObject(mem, hBackBuffer);
    ClampScroll();
    mapBitmap.DrawView(mem, nScrollX, nScrollY);
    DrawMinimap(dc);
    DrawQuestObjects(mem, quest, nScrollX, nScrollY);
    if (GameFlags.Get(flags::Phase) == flags::PhaseBattle) DrawParty(mem, nScrollX, nScrollY);
    DrawHighlights(mem);
    BOOL ok = BitBlt(dc, kViewX, kViewY, kViewWidth, kViewHeight, mem, 0, 0, SRCCOPY);
    AssertResult(ok);
    SelectObject(mem, old);
    DeleteDC(mem);
    return 1;
}

void BATTLE::DrawParty(HDC dc, int sx, int sy) {
    int n = std::min(party.MemberCount(), nHeroSprites);
    for (int i = 0; i < n; ++i) {
        const HERO& hero = party.member[i];
        if (!hero.IsAlive()) continue;
        int dx = hero.creature.x - sx, dy = hero.creature.y - sy;
        if (dx < -kCellSize || dx >= kViewWidth || dy < -kCellSize || dy >= kViewHeight) continue;
        pHeroSprites[i].Draw(dc, dx, dy);
    }
}

void BATTLE::DrawHighlights(HDC dc) {
    if (!pHighlights || !pHighlights->NotEmpty()) return;
    const int inset = GameFlags.Get(flags::CommandMode) == flags::CommandMove ? 6 : 4;
    const bool training = GameFlags.Get(flags::Training) != 0;
    HPEN pen =
        CreatePen(PS_SOLID, 2, kBattleColors[training ? battlecolor::Red : battlecolor::White]);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    pHighlights->Rewind();
    // The count may claim more cells than the list holds; the list decides.
    for (int k = 0, n = pHighlights->GetCount(); k < n && pHighlights->Cursor(); ++k) {
        TILERECT cell{};
        pHighlights->NextTileRect(&cell);
        DrawBrackets(dc, cell.left + inset - nScrollX, cell.top + inset - nScrollY,
                     cell.left + 31 - nScrollX - inset, cell.top + 31 - nScrollY - inset);
    }
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

void BATTLE::ScrollRight() {
    if (nScrollX < kMaxScrollX) {
        nScrollX = std::int16_t(nScrollX + kCellSize);
        nRedraw = 1;
    }
    if (nScrollX > kMaxScrollX) {
        nScrollX = kMaxScrollX;
        nRedraw = 1;
    }
}

void BATTLE::ScrollDown() {
    if (nScrollY < kMaxScrollY) {
        nScrollY = std::int16_t(nScrollY + kCellSize);
        nRedraw = 1;
    }
    if (nScrollY > kMaxScrollY) {
        nScrollY = kMaxScrollY;
        nRedraw = 1;
    }
}

void BATTLE::ScrollLeft() {
    if (nScrollX <= 0) return;
    nScrollX = Clamp16(nScrollX - kCellSize, kMaxScrollX);
    nRedraw = 1;
}

void BATTLE::ScrollUp() {
    if (nScrollY <= 0) return;
    nScrollY = Clamp16(nScrollY - kCellSize, kMaxScrollY);
    nRedraw = 1;
}

void BATTLE::CenterOn(std::uint32_t mapPos) {
    nScrollX = Clamp16(LocationX(mapPos) - 256, kMaxScrollX);
    nScrollY = Clamp16(LocationY(mapPos) - 288, kMaxScrollY);
}

void BATTLE::CenterOnMinimapPoint(POINT q) {
    nScrollX = Clamp16(std::int16_t(16 * q.x - 328), kMaxScrollX);
    nScrollY = Clamp16(std::int16_t(16 * q.y - 284), kMaxScrollY);
}

int CheckCenterWithMap(POINT p) {
    if (!(p.x > kMinimapX && p.x < kMinimapX + kMinimapWidth && p.y > kMinimapY &&
          p.y < kMinimapY + kMinimapHeight))
        return 0;
    Battle.CenterOnMinimapPoint({p.x - kMinimapX, p.y - kMinimapY});
    SetStep("CheckCenterWithMap");
    HDC dc = GetDC(hWndMain);
    Battle.Draw(dc);
    ReleaseDC(hWndMain, dc);
    return 1;
}
