#include "battle/screen/quest_objects.h"

#include "battle/screen/battle.h"
#include "data/fatal.h"
#include "sheets/sheet_bitmaps.h"
#include "sheets/sheet_blit.h"
#include "sheets/sheet_positions.h"

#include "w32/gdi.h"

#include <algorithm>

using namespace w32;

namespace {

bool InView(int dx, int dy) {
    return dx >= -kCellSize && dx < kViewWidth && dy >= -kCellSize && dy < kViewHeight;
}

// The enemy sheet's picture at its frame offset, through the mask, at (dx, dy).
// A picture number outside the sheet reads nothing from it and draws nothing.
void DrawPictureAt(HDC dc, int dx, int dy, std::int16_t picture, std::int16_t frame) {
    SHEETPOINT at = EnemySheetPos(picture, frame);
    HDC sheetDC = CreateCompatibleDC(dc);
    AssertDC(sheetDC);
    BlitMasked(dc, dx, dy, sheetDC, SheetBitmaps().hEnemiesMk, SheetBitmaps().hEnemies,
               {at.x, at.y, kCellSize, kCellSize});
    DeleteDC(sheetDC);
}

} // namespace

int EnemyLoopCount(const QUEST& quest) {
    return std::min<int>(quest.GetEnemyCount(), kMaxEnemies);
}

int BoxLoopCount(const QUEST& quest) {
    return std::min<int>(quest.GetBoxCount(), kMaxBoxes);
}

void DrawEnemy(HDC dc, const ENEMY& enemy, int sx, int sy) {
    if (!enemy.IsAlive()) return;
    int dx = enemy.creature.x - sx, dy = enemy.creature.y - sy;
    if (!InView(dx, dy)) return;
    DrawPictureAt(dc, dx, dy, enemy.creature.GetPicture(), enemy.GetGender());
}

void DrawBox(HDC dc, const TBOX& box, int sx, int sy) {
    int dx = box.x - sx, dy = box.y - sy;
    if (box.GetFrame() != kBoxOpenedFrame && !(box.IsUnopened() && InView(dx, dy))) return;
    DrawPictureAt(dc, dx, dy, box.GetPicture(), box.GetFrame());
}

void DrawGoal(HDC dc, const GOAL& goal, int sx, int sy) {
    std::int16_t kind = goal.GetKind();
    if (kind == GOAL_DEFEAT_ALL || kind == GOAL_OPEN_BOXES || kind == 10) return;
    if (kind == GOAL_DEFEAT_GOAL_ENEMY && !goal.GetEnemy()->IsAlive()) return;
    int dx = goal.x - sx, dy = goal.y - sy;
    if (!InView(dx, dy)) return;
    DrawPictureAt(dc, dx, dy, goal.GetPicture(), goal.GetState());
}

void DrawQuestObjects(HDC dc, const QUEST& quest, int sx, int sy) {
    for (int i = 0; i < EnemyLoopCount(quest); ++i)
        DrawEnemy(dc, *quest.GetEnemy(std::uint16_t(i)), sx, sy);
    for (int i = 0; i < BoxLoopCount(quest); ++i)
        DrawBox(dc, *quest.GetBox(std::uint16_t(i)), sx, sy);
    DrawGoal(dc, quest.Image().goal, sx, sy);
}

int FindObjectAt(const QUEST& quest, std::uint32_t p, int* index) {
    for (int i = 0; i < EnemyLoopCount(quest); ++i) {
        const ENEMY& e = *quest.GetEnemy(std::uint16_t(i));
        if (e.IsAlive() && e.creature.GetLocation() == p) {
            *index = i;
            return objectcode::Enemy;
        }
    }
    for (int i = 0; i < BoxLoopCount(quest); ++i) {
        const TBOX& b = *quest.GetBox(std::uint16_t(i));
        if (b.IsUnopened() && b.GetLocation() == p) {
            *index = i;
            return objectcode::Box;
        }
    }
    const GOAL& goal = quest.Image().goal;
    if (goal.GetKind() == GOAL_FIND_ITEM || goal.GetKind() == GOAL_DEFEAT_GOAL_ENEMY) {
        *index = goal.GetKind();
        if (goal.GetLocation() == p) return objectcode::Goal;
    }
    return objectcode::None;
}

int IsCellFree(const QUEST& quest, std::uint32_t p) {
    int index = 0;
    return FindObjectAt(quest, p, &index) == objectcode::None ? 1 : 0;
}

void RemoveEnemy(QUEST& quest, std::uint16_t i) {
    int n = EnemyLoopCount(quest);
    if (i >= n) return;
    ENEMY* e = quest.GetEnemies();
    std::copy(e + i + 1, e + n, e + i);
    quest.SetEnemyCount(std::uint16_t(n - 1));
}

void RemoveBox(QUEST& quest, std::uint16_t i) {
    int n = BoxLoopCount(quest);
    if (i >= n) return;
    TBOX* b = quest.GetBoxes();
    std::copy(b + i + 1, b + n, b + i);
    quest.SetBoxCount(std::uint16_t(n - 1));
}
