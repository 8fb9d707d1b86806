// The plan on the game's battle object.
#include "battle/enemies/enemy_ai.h"

#include "battle/screen/battle.h"
#include "data/game_buffers.h"
#include "data/tile.h"

namespace {

// Gathers the ground from the global Battle. Without a tile table the count is 0, so no tile id
// counts as covered by a null table.
PLANGROUND BattleGround(ENEMY* enemy) {
    PLANGROUND ground;
    ground.quest = Battle.GetQuest();
    ground.tiles = Battle.GetLevelTiles();
    ground.context.tiles = GameBuffers.pTileTable;
    ground.context.tileCount = GameBuffers.pTileTable ? kTileCapacity : 0;
    ground.context.actingEnemy = enemy; // the planning enemy is the one acting
    ground.sights = Battle.GetSightSets();
    return ground;
}

} // namespace

ENEMYAI::ENEMYAI(ENEMY* actor, PARTY* heroes) : ENEMYAI(actor, heroes, BattleGround(actor)) {}

ENEMYAI* MakeEnemyPlan(ENEMY* enemy) {
    Battle.FreeEnemyPlan();
    ENEMYAI* plan = new ENEMYAI(enemy, Battle.GetParty());
    // The battle object holds the plan before Plan() runs, and the returned pointer is good until
    // FreeEnemyPlan is next called.
    Battle.SetEnemyPlan(plan);
    plan->Plan();
    return plan;
}
