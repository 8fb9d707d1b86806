/*
 * Keeps the one BATTLE object and the ownership of its lists, move grid, sprites and enemy plan.
 * Each owned pointer is either null or the sole owner: the Free methods delete and null it, and
 * the Set and New methods free the old object before storing another. Pointers fetched earlier
 * through a Get are therefore dead after any of these calls.
 */
#include "battle/screen/battle.h"

#include "battle/enemies/enemy_ai.h"
#include "battle/grid/moves.h"
#include "battle/grid/node_list.h"
#include "data/fatal.h"

#include "w32/gdi.h"

BATTLE Battle;

BATTLE::BATTLE() = default;

BATTLE::~BATTLE() {
    FreeHeroSprites();
    FreeHighlights();
    FreeCellList();
    FreeMoves();
    FreePath();
    FreeEnemyPlan();
    // Null if no redraw ever took place.
    if (hBackBuffer) w32::DeleteObject(hBackBuffer);
}

const std::uint16_t* BATTLE::GetLevelTiles() const {
    // Maps lie one after another, so map 2 starts at tile 2 * 1200 = 2400.
    return pTileData ? pTileData + nMapIndex * kMapCells : nullptr;
}

std::uint16_t BATTLE::TileAt(int cellX, int cellY) const {
    const std::uint16_t* tiles = GetLevelTiles();
    if (!tiles || cellX < 0 || cellX >= kMapWidth || cellY < 0 || cellY >= kMapHeight) return 0;
    // Row by row, 40 to a row: cell (39, 29) is the last, 39 + 40 * 29 = 1199.
    return tiles[cellX + kMapWidth * cellY];
}

std::int16_t BATTLE::TakeRedrawFlag() {
    std::int16_t flag = nRedraw;
    nRedraw = 0;
    return flag;
}

void BATTLE::SetWalkTarget(std::uint32_t p) {
    nWalkTargetX = LocationX(p);
    nWalkTargetY = LocationY(p);
}

void BATTLE::SetPath(NODELIST* list) {
    // The old path goes first, so list must not be the path already held.
    FreePath();
    pPath = list;
}

void BATTLE::SetHighlights(NODELIST* list) {
    FreeHighlights();
    pHighlights = list;
}

void BATTLE::SetCellList(NODELIST* list) {
    FreeCellList();
    pCellList = list;
}

void BATTLE::SetMoves(MOVES* grid) {
    FreeMoves();
    pMoves = grid;
}

void BATTLE::SetEnemyPlan(ENEMYAI* plan) {
    FreeEnemyPlan();
    pEnemyPlan = plan;
}

void BATTLE::FreeHighlights() {
    delete pHighlights;
    pHighlights = nullptr;
}

void BATTLE::FreeCellList() {
    delete pCellList;
    pCellList = nullptr;
}

void BATTLE::FreeMoves() {
    delete pMoves;
    pMoves = nullptr;
}

void BATTLE::FreePath() {
    delete pPath;
    pPath = nullptr;
}

void BATTLE::FreeHeroSprites() {
    // The sprites are an array, hence delete[]; the count is cleared with it so that the two
    // agree.
    delete[] pHeroSprites;
    pHeroSprites = nullptr;
    nHeroSprites = 0;
}

void BATTLE::FreeEnemyPlan() {
    delete pEnemyPlan;
    pEnemyPlan = nullptr;
}

NODELIST* BATTLE::NewPathList() {
    FreePath();
    pPath = new NODELIST;
    AssertPointer(pPath);
    return pPath;
}

NODELIST* BATTLE::NewHighlightList() {
    FreeHighlights();
    pHighlights = new NODELIST;
    AssertPointer(pHighlights);
    return pHighlights;
}

NODELIST* BATTLE::NewCellList() {
    FreeCellList();
    pCellList = new NODELIST;
    AssertPointer(pCellList);
    return pCellList;
}

void BATTLE::PlanHeroPath(int x1, int y1, int x2, int y2) {
    // Without a grid or a walk path nothing is planned, so call NewPathList and SetMoves first.
    if (!pMoves || !pPath) return;
    pathFinder.FindPathToList(x1, y1, x2, y2, pPath, pMoves, 1);
}
