/*
 * Builds the acting enemy's grid from the battle's records and does the enemies' side's small
 * display jobs. PlanGroundOf reads pActingEnemy at the moment of the call, so the acting enemy has
 * to be chosen before NewEnemyGrid runs.
 */
#include "battle/enemies/enemy_turn_grid.h"

#include "battle/screen/battle.h"
#include "battle/enemies/enemy_turn.h"
#include "battle/grid/moves.h"
#include "battle/grid/node_list.h"
#include "data/fatal.h"
#include "data/game_buffers.h"
#include "data/tile.h"
#include "shell/breadcrumb.h"

#include "w32.h"

using namespace w32;

PLANGROUND PlanGroundOf(BATTLE& battle) {
    PLANGROUND ground;
    ground.quest = battle.GetQuest();
    ground.tiles = battle.GetLevelTiles();
    ground.context.tiles = GameBuffers.pTileTable;
    // With no tile table the count is 0 as well, and a grid made on this ground has every cell
    // blocked.
    ground.context.tileCount = GameBuffers.pTileTable ? kTileCapacity : 0;
    ground.context.actingEnemy = pActingEnemy;
    ground.sights = battle.GetSightSets();
    return ground;
}

MOVES* NewEnemyGrid(BATTLE& battle) {
    const PLANGROUND ground = PlanGroundOf(battle);
    MOVES* grid = new MOVES(battle.GetParty(), battle.GetQuest(), nullptr, pActingEnemy,
                            ground.tiles, ground.context);
    AssertPointer(grid);
    battle.SetMoves(grid);
    return grid;
}

void BracketCell(BATTLE& battle, std::uint32_t pos) {
    NODELIST* list = battle.NewHighlightList();
    list->AppendPacked(pos, 1, 0);
    list->SetCount(1);
}

void RedrawBattle(BATTLE& battle, HWND window, const char* label) {
    // Draws at once on a borrowed dc, which must go back through ReleaseDC.
    HDC dc = GetDC(window);
    SetStep(label);
    battle.Draw(dc);
    ReleaseDC(window, dc);
}
