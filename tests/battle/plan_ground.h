// The ground an enemy's plan is made on, for a battle drawn as text.
#pragma once

#include "battle/enemies/enemy_ai.h"

#include "battle_map.h"

// The map's record, cells and the fixture's tiles, with `acting` the acting
// enemy; the plan marks its own ranges unless it is given a side's.
inline PLANGROUND FixtureGround(BattleMap& map, ENEMY& acting, SIGHTSETS* sights = nullptr) {
    PLANGROUND ground;
    ground.quest = &map.quest;
    ground.tiles = map.cells;
    ground.context.tiles = FixtureTiles();
    ground.context.tileCount = 5;
    ground.context.actingEnemy = &acting;
    ground.sights = sights;
    return ground;
}
