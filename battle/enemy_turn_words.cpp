/*
 * Defines the enemy turn's shared globals, starting with no acting enemy.
 */
#include "battle/enemy_turn.h"

std::int16_t nHoldFlag = 0;
std::int32_t nTickCounter = 0;
std::int32_t bEnemyWait = 0;
ENEMY* pActingEnemy = nullptr;
