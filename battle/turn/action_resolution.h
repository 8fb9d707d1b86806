// ResolveAction: decides one action of the battle into the combat block.
//
// Before the call the caller sets the block's action kind and item (for the
// self-heal also its power, the MP cost, and its amount; SelfHealAmounts).
// The resolution sets the three record pointers (null first, so a kind
// leaves null what it does not use), rolls the blow or takes the spell's or
// potion's strength, reduces attack spells by the defender's Resist, charges
// the spell's MP and fills in pictures, sounds, place and amount. Fields a
// kind does not name keep what they held. Hit points are left to the scene.
//
// Which indices a kind reads:
//   hero index    the acting hero (1, 4, 7, 11, 13, 14), or the hero an enemy
//                 acts upon (2, 6, 12)
//   target index  the hero acted upon by a hero or a potion (3, 4, 5, 8, 13,
//                 14, 15)
//   enemy index   the enemy of the battle record (1, 2, 6, 7, 11, 12); a
//                 non-zero goal-enemy flag takes the goal's enemy instead
// Indices must name members of the party and enemies of the record.
#pragma once

#include "battle/turn/combat.h"

#include <cstdint>

struct PARTY;
class QUEST;

// What a resolution reads: the battle's party and the battle record.
struct COMBATANTS {
    PARTY* party = nullptr;
    QUEST* quest = nullptr;
};

void ResolveActionIn(COMBAT& combat, const COMBATANTS& battle, std::int16_t enemyIndex,
                     std::int32_t goalEnemy, std::int16_t heroIndex, std::int16_t targetIndex,
                     RANDOM& random);

// goalEnemy: whether the enemy is the goal's rather than quest enemy
// enemyIndex; kNoIndex where an index has no meaning for the action.
constexpr std::int32_t kQuestEnemy = 0;
constexpr std::int32_t kGoalEnemy = 1;
constexpr std::int16_t kNoIndex = 0;
// The game's own: Combat filled from the battle object's party and record,
// with the game's random source.
void ResolveAction(std::int16_t enemyIndex, std::int32_t goalEnemy, std::int16_t heroIndex,
                   std::int16_t targetIndex);
