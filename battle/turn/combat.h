// COMBAT: the record of the last resolved action.
//
// Every blow, spell, potion and self-heal is decided in one step before
// anything is shown: the caller puts the action kind and the item into the
// block, ResolveAction (action_resolution.h) fills in who acts on whom, the
// picture, the sounds, the place and the amount, and the action scene plays
// it and applies the amount. Hit points are never changed by the resolution;
// spell MP is charged there.
#pragma once

#include <cstdint>

class RANDOM;
struct HERO;
struct ENEMY;

// The action kinds; the kind selects the scene's script row.
enum ActionKind : std::int32_t {
    ACTION_HERO_ATTACK = 1,         // a hero strikes an enemy
    ACTION_ENEMY_ATTACK = 2,        // an enemy strikes a hero
    ACTION_DRINK_HEALING = 3,       // a hero drinks a healing potion
    ACTION_HEAL_OTHER = 4,          // healing spell on another hero, or a revival
    ACTION_HEAL_SELF = 5,           // healing spell on the caster
    ACTION_ENEMY_SPELL = 6,         // an enemy's attack spell on a hero
    ACTION_HERO_SPELL = 7,          // a hero's attack spell on an enemy
    ACTION_DRINK_MP = 8,            // a hero drinks an MP potion
    ACTION_HERO_MISS = 9,           // what a missed ACTION_HERO_ATTACK becomes
    ACTION_ENEMY_MISS = 10,         // what a missed ACTION_ENEMY_ATTACK becomes
    ACTION_HERO_ONE_HP_SPELL = 11,  // a hero's one-HP spell on an enemy
    ACTION_ENEMY_ONE_HP_SPELL = 12, // an enemy's one-HP spell on a hero
    ACTION_GIVE_HEALING = 13,       // a hero uses a healing potion on another
    ACTION_GIVE_MP = 14,            // a hero uses an MP potion on another
    ACTION_MP_TO_HP = 15,           // the self-heal spell: MP turned into HP
    ACTION_AREA_HEAL_OTHER = 24,    // further units of an area spell: as 4 to 7,
    ACTION_AREA_HEAL_SELF = 25,     // without a second MP charge, and turned
    ACTION_AREA_ENEMY_SPELL = 26,   // into 4 to 7 by the resolution
    ACTION_AREA_HERO_SPELL = 27,
};

// Effect pictures of the "Affects" sheet that the scene shows by themselves.
constexpr std::int32_t kEffectMiss = 40;     // reads MISS
constexpr std::int32_t kEffectNoDamage = 78; // reads NO DAMAGE

struct COMBAT {
    std::int32_t kind = 0;          // set by the caller; a miss or an area unit changes it
    std::int32_t effectPicture = 0; // drawn on the target
    std::int32_t item = 0;          // the spell or potion in use; 0 for a blow
    std::int32_t actorSound = 0;    // the acting hero's weapon, spell or potion
    std::int32_t targetSound = 0;   // the hurt sound of the hero acted upon
    std::int32_t enemySound = 0;    // the enemy's attack sound or spell sound
    std::int32_t enemyHurtSound = 0;
    std::int32_t power = 0;   // what the amount is made from; the MP cost for the self-heal
    std::int32_t defence = 0; // the defender's DP, for blows
    std::int32_t amount = 0;  // HP lost, HP gained or MP gained; 0 after a miss
    std::int16_t x = 0;       // where the action lands (map pixels)
    std::int16_t y = 0;
    // The records involved, inside the battle's party and battle record; not
    // owned, null when the kind does not use them.
    HERO* actor = nullptr;
    HERO* target = nullptr;
    ENEMY* enemy = nullptr;

    std::uint32_t GetLocation() const;
    void SetLocation(std::uint32_t packed);
};

// The one combat block of the game; the resolution writes it and the scene
// reads it.
extern COMBAT Combat;

// The blow: a draw of 0..100 above hit misses (-1); otherwise the damage is
// power + a draw of 0..power - defence, never below 0 (nor above 32767).
// hit is the attacker's Hit % already clamped to 0..100.
std::int16_t RollPhysicalHit(std::int16_t hit, std::int16_t power, std::int16_t defence,
                             RANDOM& random);
std::int16_t RollPhysicalHit(std::int16_t hit, std::int16_t power, std::int16_t defence);

// Spell damage less the resisted part, in single precision exactly as the
// game has always computed it (100 against Resist 53 gives 48, not 47).
// resist is expected in 0..100, which keeps the result within 0..v.
std::int16_t ReduceByResistance(std::int16_t v, std::int16_t resist);

// The one-HP spell fed with the defender's current HP: v - 1 (never below 0),
// or 0 when the defender's Resist is 50 or more.
std::int16_t LeaveOneHpDamage(std::int16_t v, std::int16_t resist);

// What the self-heal spell costs and gives a hero: three HP for each MP.
// 0 when the hero misses no HP (the spell is refused); else 1 with *cost the
// MP to charge and *amount the HP to add.
int SelfHealAmounts(const HERO& hero, std::int32_t* cost, std::int32_t* amount);
