/*
 * Holds the global combat block and the arithmetic for blows, spell damage and self-healing. The
 * roll and amount functions hand back numbers and leave the block and the hero unchanged.
 */
#include "battle/turn/combat.h"

#include "battle/grid/map_cells.h"
#include "data/hero.h"
#include "data/random.h"

#include <algorithm>

COMBAT Combat;

std::uint32_t COMBAT::GetLocation() const {
    return PackPos(x, y);
}

void COMBAT::SetLocation(std::uint32_t packed) {
    x = PosX(packed);
    y = PosY(packed);
}

std::int16_t RollPhysicalHit(std::int16_t hit, std::int16_t power, std::int16_t defence,
                             RANDOM& random) {
    if (random.Range(0, 100) > hit) return -1;
    // Summed in 32 bits: power 30000 with a draw of 30000 would overflow 16 bits before the clamp.
    const std::int32_t d = power + random.Range(0, power) - defence;
    return std::int16_t(std::clamp<std::int32_t>(d, 0, INT16_MAX));
}

std::int16_t RollPhysicalHit(std::int16_t hit, std::int16_t power, std::int16_t defence) {
    return RollPhysicalHit(hit, power, defence, Random);
}

std::int16_t ReduceByResistance(std::int16_t v, std::int16_t resist) {
    const float f = float(resist) / 100.0f;
    const float p = float(v) * f;
    // The cast drops the fraction: 100 at 53 resists just under 53 in floats, so 52 comes off and
    // 48 stays.
    return std::int16_t(v - std::int32_t(p));
}

std::int16_t LeaveOneHpDamage(std::int16_t v, std::int16_t resist) {
    if (resist >= 50) return 0;
    return std::int16_t(std::max(v - 1, 0));
}

int SelfHealAmounts(const HERO& hero, std::int32_t* cost, std::int32_t* amount) {
    const std::int32_t missing = hero.creature.GetMaxHP() - hero.GetHitPoints();
    if (missing <= 0) return 0;
    const std::int32_t mp = hero.GetMagicPoints();
    // Missing 10 HP with 4 MP: 12 > 10, so 10 HP cost 4 MP, rounded up. With 3 MP all are spent
    // for 9 HP.
    if (3 * mp > missing) {
        *amount = missing;
        *cost = (missing + 2) / 3;
    } else {
        *amount = 3 * mp;
        *cost = mp;
    }
    return 1;
}
