// Where the enemy may stand to attack: scoring the reachable cells around
// every hero, and taking the best one from which a hero is really in reach.
#include "battle/enemies/enemy_ai.h"

#include "battle/grid/node_list.h"
#include "data/enemy.h"
#include "data/hero.h"
#include "data/party.h"
#include "shell/log.h"

namespace {

constexpr std::int32_t kSureKillFactor = 1000;

// A cell's value per step of distance from the hero it threatens: the surer
// the kill and the more damage, the higher.
std::int32_t SpotFactor(std::int16_t score, std::int16_t damage) {
    if (score == kScoreKills) return kSureKillFactor;
    if (score == kScoreMayKill) return 2 * std::int32_t(damage);
    return damage;
}

} // namespace

void ENEMYAI::CountAttackSpots() {
    NewMoves();
    grid->ComputeRangeForAI();
    grid->FloodReachable(enemy->creature.GetLocation());
    NewCandidates();
    for (int i = 0; i < HeroCount(); ++i) {
        if (!Living(i)) continue;
        const bool magic = attackType[i] == kAttackMagic;
        const std::int32_t factor = magic ? SpotFactor(magicScore[i], magicDamage[i])
                                          : SpotFactor(physScore[i], physDamage[i]);
        const SIGHTSET& seen = sights->Seen(PixelCell(party->member[i].creature.GetLocation()),
                                            AttackRadius(magic), SIGHTGROUND::Seen);
        locations[i] = std::int16_t(grid->ListAttackCells(candidates, seen, factor, attackType[i]));
    }
    grid->MergeCandidates(candidates);
}

void ENEMYAI::ChooseAttackSpot() {
    const std::uint32_t saved = destination;
    chosenAttackType = kAttackNone;
    if (!candidates || !candidates->NotEmpty()) {
        if (enemy->GetBehavior() == kBehaviorAggressive) ApproachNearestHero();
        return;
    }
    candidates->TakeBest(&destination, &chosenAttackType);
    LogMessage("AttackType %i", int(chosenAttackType));
    NewMoves();
    do {
        if (chosenAttackType == kAttackMagic)
            grid->MagicRangeFrom(destination);
        else
            grid->PhysicalRangeFrom(destination);
        if (grid->CountTargetsInRange() > 0) return;
        destination = saved;
    } while (candidates->TakeBest(&destination, &chosenAttackType));
    // Used up: the last TakeBest wrote the first candidate's type, which the
    // enemy turn still tries from where the enemy stands.
    destination = saved;
}
