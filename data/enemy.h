// ENEMY: one computer-played opponent, 136 bytes in the battle records and
// saved games. An enemy's stored values are used as they are; nothing
// recomputes its derived words.
#pragma once

#include "data/creature.h"
#include "data/record_image.h"

#include <cstdint>
#include <string_view>

constexpr std::int16_t kNoSpell = 5; // the spell word of an enemy that casts nothing

// Behaviour words.
constexpr std::int16_t kBehaviorDefensive = 0;
constexpr std::int16_t kBehaviorOffensive = 1;
constexpr std::int16_t kBehaviorAggressive = 2;

#pragma pack(push, 2)
struct ENEMY {
    CREATURE creature; // tag "ENEM"
    char spellName[kNameWidth] = {};
    std::int16_t spell = 0;  // item id of the spell it casts; kNoSpell for none
    std::int16_t gold = 0;   // paid when it is defeated
    std::int16_t gender = 0; // also added to its picture's x on the enemy sheet
    std::int16_t alive = 0;
    std::int16_t hitPoints = 0;
    std::int16_t magicPoints = 0;
    char reserved[2] = {};
    std::int16_t behavior = 0;
    std::int16_t guardX = 0; // the post it guards, one 32-bit value with guardY
    std::int16_t guardY = 0;
    std::int16_t marker = 0; // set at every battle reset, never read

    ENEMY() = default;

    std::int16_t GetAttackPower() const { return creature.GetAP(); }
    std::int16_t GetSpell() const { return spell; }
    std::int16_t GetGold() const { return gold; }
    std::int16_t GetGender() const { return gender; }
    std::int16_t IsAlive() const { return alive; }
    std::int16_t GetHitPoints() const { return hitPoints; }
    std::int16_t GetMagicPoints() const { return magicPoints; }
    std::int16_t GetBehavior() const { return behavior; }
    std::string_view GetSpellName() const { return FieldText(spellName, kNameWidth); }
    std::uint32_t GetGuardLocation() const { return PackLocation(guardX, guardY); }
    void GetGuardLocation(std::uint32_t* out) const { *out = GetGuardLocation(); }

    void SetSpell(std::int16_t v) { spell = v; }
    void SetBehavior(std::int16_t v) { behavior = v; }
    void SetGender(std::int16_t v) { gender = v; }
    void SetAlive(std::int16_t v) { alive = v; }
    void SetMarker(std::int16_t v) { marker = v; }
    // Zero-fills the field and stores at most 31 characters.
    void SetSpellName(std::string_view text) { CopyBoundedText(spellName, kNameWidth, text); }
    void SetGuardLocation(std::uint32_t p);
    void SetPost(std::uint32_t p) { SetGuardLocation(p); }
    std::int16_t SetActionState(std::int16_t v) { return creature.SetActionState(v); }

    // Taking HP to 0 or below defeats the enemy; MP stops at 0.
    std::int16_t SubHP(std::int16_t n);
    std::int16_t SubMP(std::int16_t n);
    std::int16_t RefillHP() { return hitPoints = creature.GetMaxHP(); }
    std::int16_t RefillMP() { return magicPoints = creature.GetMaxMP(); }
    // Full HP and MP, alive, guarding where it stands, marker -1. The action
    // state is left as it is.
    void ResetForBattle();
};
#pragma pack(pop)

static_assert(sizeof(ENEMY) == 136);
static_assert(offsetof(ENEMY, creature) == 0x00);
static_assert(offsetof(ENEMY, spellName) == 0x52);
static_assert(offsetof(ENEMY, spell) == 0x72);
static_assert(offsetof(ENEMY, gold) == 0x74);
static_assert(offsetof(ENEMY, gender) == 0x76);
static_assert(offsetof(ENEMY, alive) == 0x78);
static_assert(offsetof(ENEMY, hitPoints) == 0x7a);
static_assert(offsetof(ENEMY, magicPoints) == 0x7c);
static_assert(offsetof(ENEMY, reserved) == 0x7e);
static_assert(offsetof(ENEMY, behavior) == 0x80);
static_assert(offsetof(ENEMY, guardX) == 0x82);
static_assert(offsetof(ENEMY, guardY) == 0x84);
static_assert(offsetof(ENEMY, marker) == 0x86);
