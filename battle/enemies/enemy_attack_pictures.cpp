/*
 * Looks up the effect picture of an enemy's blow in a fixed table indexed by the enemy's picture
 * number, with the plain blow for numbers outside it.
 */
#include "battle/enemies/enemy_attack_pictures.h"

#include <array>

namespace {

constexpr std::int16_t kPlainBlow = 80;

// By enemy picture, ten to a line.
constexpr std::array<std::int16_t, 114> kBlowPictures = {
    81,  80,  82,  83,  84,  85,  80,  86,  80,  87,  //
    88,  88,  88,  88,  89,  90,  91,  88,  88,  88,  //
    92,  93,  94,  95,  96,  80,  80,  80,  80,  97,  //
    98,  99,  99,  80,  100, 101, 102, 103, 80,  104, //
    80,  105, 93,  106, 107, 108, 80,  80,  80,  109, //
    110, 111, 112, 113, 114, 115, 80,  116, 117, 80,  //
    118, 119, 120, 121, 122, 121, 123, 124, 124, 125, //
    126, 123, 80,  127, 80,  128, 126, 129, 130, 131, //
    132, 133, 134, 135, 136, 137, 138, 139, 140, 141, //
    142, 93,  143, 80,  143, 93,  144, 145, 146, 147, //
    93,  148, 80,  149, 80,  80,  88,  88,  88,  88,  //
    88,  88,  88,  88,
};

} // namespace

std::int16_t EnemyAttackPicture(std::int16_t enemyPicture) {
    // The negative test must come before the cast to size_t, which would turn -1 into a huge
    // index. Picture 24 gives 96; picture 114 is one past the table and gives 80.
    if (enemyPicture < 0 || enemyPicture >= std::int16_t(kBlowPictures.size())) return kPlainBlow;
    return kBlowPictures[std::size_t(enemyPicture)];
}
