/*
 * Tracks an enemy's current hit points, magic points and guard post, refilled from the maxima and
 * location in its creature part.
 */
#include "data/enemy.h"

void ENEMY::SetGuardLocation(std::uint32_t p) {
    guardX = LocationX(p);
    guardY = LocationY(p);
}

std::int16_t ENEMY::SubHP(std::int16_t n) {
    hitPoints = std::int16_t(hitPoints - n);
    if (hitPoints <= 0) {
        // Excess damage is dropped: 5 HP less 8 stores 0.
        hitPoints = 0;
        alive = 0;
    }
    return hitPoints;
}

std::int16_t ENEMY::SubMP(std::int16_t n) {
    magicPoints = std::int16_t(magicPoints - n);
    if (magicPoints <= 0) magicPoints = 0;
    return magicPoints;
}

void ENEMY::ResetForBattle() {
    RefillHP();
    RefillMP();
    alive = 1;
    SetGuardLocation(creature.GetLocation());
    marker = -1;
}
