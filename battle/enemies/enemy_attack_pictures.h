// Which effect picture an enemy's blow shows, by the enemy's picture number.
#pragma once

#include <cstdint>

// Enemy pictures 0 to 113 have their own blow; any other number (a record
// from a damaged file) shows the plain blow, effect picture 80.
std::int16_t EnemyAttackPicture(std::int16_t enemyPicture);
