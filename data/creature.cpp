/*
 * Keeps a creature's derived stats in step with its base stats and modifiers. The base-stat
 * setters recompute a derived word from scratch, while AddAPMod and AddHitMod shift it by the
 * change alone, so both routes reach the same total. Out-of-range percentages stay in the stored
 * words and are limited only on reading.
 */
#include "data/creature.h"

namespace {

std::int16_t ClampPercent(std::int16_t v) {
    if (v < 0) return 0;
    return v > 100 ? 100 : v;
}

// Keeps the low 16 bits of an int result: 3 * 11000 = 33000 is stored as -32536.
std::int16_t Wrap(int v) {
    return std::int16_t(v);
}

// Agility 37 gives 3; anything below 10, negatives included, gives 1.
std::int16_t MovementFor(std::int16_t agility) {
    return agility >= 10 ? std::int16_t(agility / 10) : std::int16_t(1);
}

} // namespace

void CREATURE::SetLocation(std::uint32_t p) {
    x = LocationX(p);
    y = LocationY(p);
}

std::int16_t CREATURE::GetStat(int i) const {
    return i >= 0 && i < kStatCount ? stat[i] : 0;
}

std::int16_t CREATURE::GetAbility(int i) const {
    return i >= 0 && i < kAbilityCount ? ability[i] : 0;
}

std::int16_t CREATURE::GetHitPercent() const {
    return ClampPercent(stat[STAT_HITPERCENT]);
}

std::int16_t CREATURE::GetResist() const {
    return ClampPercent(ability[ABILITY_RESIST]);
}

std::int16_t CREATURE::AddDP(std::int16_t n) {
    return ability[ABILITY_DP] = std::int16_t(ability[ABILITY_DP] + n);
}

std::int16_t CREATURE::AddRange(std::int16_t n) {
    return ability[ABILITY_RANGE] = std::int16_t(ability[ABILITY_RANGE] + n);
}

std::int16_t CREATURE::AddResist(std::int16_t n) {
    return ability[ABILITY_RESIST] = std::int16_t(ability[ABILITY_RESIST] + n);
}

std::int16_t CREATURE::AddAPMod(std::int16_t n) {
    stat[STAT_AP] = std::int16_t(stat[STAT_AP] + n);
    return ability[ABILITY_APMOD] = std::int16_t(ability[ABILITY_APMOD] + n);
}

std::int16_t CREATURE::AddHitMod(std::int16_t n) {
    // Stored unclamped so that a modifier can be taken off again exactly: 90 + 20 is kept as 110
    // and reads as 100, and adding -20 returns it to 90.
    stat[STAT_HITPERCENT] = std::int16_t(stat[STAT_HITPERCENT] + n);
    return ability[ABILITY_HITMOD] = std::int16_t(ability[ABILITY_HITMOD] + n);
}

void CREATURE::SetEndurance(std::int16_t v) {
    stat[STAT_ENDURANCE] = v;
    stat[STAT_HP] = Wrap(3 * v);
}

void CREATURE::SetDexterity(std::int16_t v) {
    stat[STAT_DEXTERITY] = v;
    stat[STAT_HITPERCENT] = Wrap(v + GetHitMod());
}

void CREATURE::SetIntelligence(std::int16_t v) {
    stat[STAT_INTELLIGENCE] = v;
}

void CREATURE::SetStrength(std::int16_t v) {
    stat[STAT_STRENGTH] = v;
    // An odd Strength rounds down: 15 with an AP Mod of 2 gives 7 + 2 = 9.
    stat[STAT_AP] = Wrap((v >> 1) + GetAPMod());
}

void CREATURE::SetAgility(std::int16_t v) {
    stat[STAT_AGILITY] = v;
    stat[STAT_MOVEMENT] = MovementFor(v);
}

void CREATURE::SetMana(std::int16_t v) {
    stat[STAT_MANA] = v;
    stat[STAT_MP] = Wrap(3 * v);
}
