// The plan in the debug log, for looking into an enemy's choice.
#include "battle/enemies/enemy_ai.h"

#include "battle/grid/map_cells.h"
#include "data/enemy.h"
#include "shell/log.h"

#include <string>

namespace {

// Joins two per-hero arrays slot by slot, so that score 2 with damage 15 reads "(2,15) ". All six
// slots are printed, also those past the party's last hero.
std::string Pairs(const std::int16_t (&a)[ENEMYAI::kSlots],
                  const std::int16_t (&b)[ENEMYAI::kSlots]) {
    std::string s;
    for (int i = 0; i < ENEMYAI::kSlots; ++i)
        s += "(" + std::to_string(a[i]) + "," + std::to_string(b[i]) + ") ";
    return s;
}

std::string Row(const std::int16_t (&a)[ENEMYAI::kSlots]) {
    std::string s;
    for (int i = 0; i < ENEMYAI::kSlots; ++i)
        s += std::to_string(a[i]) + " ";
    return s;
}

} // namespace

// Reads the fields as they stand, so the log tells something after Plan() has run. A slot that was
// not estimated shows score -1. The approach cell is not among the lines written.
void ENEMYAI::DumpPlan() const {
    const std::string name(enemy->creature.GetName());
    LogMessage("Behavior (0=Def, 1=Off, 2=Agg): %i", int(enemy->GetBehavior()));
    LogMessage("Enemy: %s", name.c_str());
    LogMessage("Physical (score,damage): %s", Pairs(physScore, physDamage).c_str());
    LogMessage("Magic (score,damage): %s", Pairs(magicScore, magicDamage).c_str());
    LogMessage("AtkType: Phy=1, Mag=2: %s", Row(attackType).c_str());
    LogMessage("Number of locations for attack: %s", Row(locations).c_str());
    LogMessage("Index of Hero to attack: %i", int(targetHero));
    const std::uint32_t at = enemy->creature.GetLocation();
    // Positions are packed pixels, so x and y are taken apart first and then turned into cells.
    LogMessage("Enemy cell: %i,%i  Destination cell: %i,%i", PixelToCell(PosX(at)),
               PixelToCell(PosY(at)), PixelToCell(PosX(destination)),
               PixelToCell(PosY(destination)));
}
