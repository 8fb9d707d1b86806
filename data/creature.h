// The creature part: the 82 leading bytes that a hero and an enemy share
// (tag, location, base and derived stats, abilities, name, picture, action
// state and sounds), with the operations both of them use. HERO and ENEMY hold
// it as their first member, so a creature operation on a hero is
// hero.creature.GetDP().
#pragma once

#include "data/record_image.h"

#include <cstdint>
#include <string_view>

// Stat words 0 to 10; the stat words of an item use the same numbers.
enum StatIndex : int {
    STAT_ENDURANCE = 0,
    STAT_DEXTERITY = 1,
    STAT_INTELLIGENCE = 2,
    STAT_STRENGTH = 3,
    STAT_AGILITY = 4,
    STAT_MANA = 5,
    STAT_HP = 6,
    STAT_AP = 7,
    STAT_MP = 8,
    STAT_MOVEMENT = 9,
    STAT_HITPERCENT = 10,
};
constexpr int kStatCount = 11;
constexpr int kBaseStatCount = 6;

// Ability words 0 to 4 (item stat words 11 to 15).
enum AbilityIndex : int {
    ABILITY_DP = 0,
    ABILITY_APMOD = 1,
    ABILITY_RANGE = 2,
    ABILITY_RESIST = 3,
    ABILITY_HITMOD = 4,
};
constexpr int kAbilityCount = 5;

constexpr std::size_t kNameWidth = 32;

// Gender words of heroes and enemies; an enemy's also shifts its picture.
constexpr std::int16_t kGenderMale = 0;
constexpr std::int16_t kGenderFemale = 32;
constexpr std::int16_t kGenderNone = -1;

// Sounds a hero makes: hurt 40 (female) or 41, attack 37.
constexpr std::int16_t kHurtSoundFemale = 40;
constexpr std::int16_t kHurtSoundMale = 41;
constexpr std::int16_t kDefaultAttackSound = 37;

#pragma pack(push, 2)
struct CREATURE {
    char tag[kTagWidth] = {};
    std::int16_t x = 0; // map pixels; x and y travel together as one 32-bit value
    std::int16_t y = 0;
    std::int16_t stat[kStatCount] = {};
    std::int16_t ability[kAbilityCount] = {};
    char name[kNameWidth] = {};
    std::int16_t picture = -1; // -1: none chosen
    std::int16_t actionState = 0;
    std::int16_t hurtSound = 0;
    std::int16_t attackSound = 0;

    CREATURE() = default;

    void SetMagic(std::string_view text) { SetTag(tag, text); }

    std::uint32_t GetLocation() const { return PackLocation(x, y); }
    void GetLocation(std::uint32_t* out) const { *out = GetLocation(); }
    void SetLocation(std::uint32_t p);
    // Address of x; y is the next word.
    std::int16_t* GetLocationPtr() { return &x; }

    std::string_view GetName() const { return FieldText(name, kNameWidth); }
    // Stores at most 31 characters, zero-filled.
    void SetName(std::string_view text) { CopyBoundedText(name, kNameWidth, text); }

    // Stat word i (0 to 10) and ability word i (0 to 4); 0 for any other index.
    std::int16_t GetStat(int i) const;
    std::int16_t GetAbility(int i) const;

    std::int16_t GetEndurance() const { return stat[STAT_ENDURANCE]; }
    std::int16_t GetDexterity() const { return stat[STAT_DEXTERITY]; }
    std::int16_t GetIntelligence() const { return stat[STAT_INTELLIGENCE]; }
    std::int16_t GetStrength() const { return stat[STAT_STRENGTH]; }
    std::int16_t GetAgility() const { return stat[STAT_AGILITY]; }
    std::int16_t GetMana() const { return stat[STAT_MANA]; }
    std::int16_t GetMaxHP() const { return stat[STAT_HP]; }
    std::int16_t GetAP() const { return stat[STAT_AP]; }
    std::int16_t GetMaxMP() const { return stat[STAT_MP]; }
    std::int16_t GetMovement() const { return stat[STAT_MOVEMENT]; }
    std::int16_t GetDP() const { return ability[ABILITY_DP]; }
    std::int16_t GetAPMod() const { return ability[ABILITY_APMOD]; }
    std::int16_t GetRange() const { return ability[ABILITY_RANGE]; }
    std::int16_t GetHitMod() const { return ability[ABILITY_HITMOD]; }
    // Hit % and Resist are clamped to 0..100 when read; the stored words keep
    // whatever the equipment made of them.
    std::int16_t GetHitPercent() const;
    std::int16_t GetResist() const;

    std::int16_t GetPicture() const { return picture; }
    std::int16_t GetActionState() const { return actionState; }
    std::int16_t GetHurtSound() const { return hurtSound; }
    std::int16_t GetAttackSound() const { return attackSound; }

    void MarkActed() { actionState = 1; }
    void ClearActed() { actionState = 0; }
    std::int16_t SetActionState(std::int16_t v) { return actionState = v; }

    // The base-stat setters keep the stat derived from each in step: HP 3 x
    // Endurance, Hit % Dexterity + Hit % Mod, AP Strength / 2 + AP Mod, Movement
    // Agility / 10 (at least 1), MP 3 x Mana; all wrap in 16 bits. Heroes and
    // the enemy editor share them.
    void SetEndurance(std::int16_t v);
    void SetDexterity(std::int16_t v);
    void SetIntelligence(std::int16_t v);
    void SetStrength(std::int16_t v);
    void SetAgility(std::int16_t v);
    void SetMana(std::int16_t v);

    // The ability setters store the word and recompute nothing, so AP and
    // Hit % follow only when the base stats are set after them.
    void SetDP(std::int16_t v) { ability[ABILITY_DP] = v; }
    void SetAPMod(std::int16_t v) { ability[ABILITY_APMOD] = v; }
    void SetRange(std::int16_t v) { ability[ABILITY_RANGE] = v; }
    void SetResist(std::int16_t v) { ability[ABILITY_RESIST] = v; }
    void SetHitMod(std::int16_t v) { ability[ABILITY_HITMOD] = v; }

    // Adders wrap in 16 bits and return the new ability word. AddAPMod and
    // AddHitMod move AP and Hit % by the same amount.
    std::int16_t AddDP(std::int16_t n);
    std::int16_t AddRange(std::int16_t n);
    std::int16_t AddResist(std::int16_t n);
    std::int16_t AddAPMod(std::int16_t n);
    std::int16_t AddHitMod(std::int16_t n);

    void SetHurtSound(std::int16_t v) { hurtSound = v; }
    void SetDefaultAttackSound() { attackSound = kDefaultAttackSound; }
};
#pragma pack(pop)

static_assert(sizeof(CREATURE) == 82);
static_assert(offsetof(CREATURE, tag) == 0x00);
static_assert(offsetof(CREATURE, x) == 0x06);
static_assert(offsetof(CREATURE, y) == 0x08);
static_assert(offsetof(CREATURE, stat[STAT_ENDURANCE]) == 0x0a);
static_assert(offsetof(CREATURE, stat[STAT_DEXTERITY]) == 0x0c);
static_assert(offsetof(CREATURE, stat[STAT_INTELLIGENCE]) == 0x0e);
static_assert(offsetof(CREATURE, stat[STAT_STRENGTH]) == 0x10);
static_assert(offsetof(CREATURE, stat[STAT_AGILITY]) == 0x12);
static_assert(offsetof(CREATURE, stat[STAT_MANA]) == 0x14);
static_assert(offsetof(CREATURE, stat[STAT_HP]) == 0x16);
static_assert(offsetof(CREATURE, stat[STAT_AP]) == 0x18);
static_assert(offsetof(CREATURE, stat[STAT_MP]) == 0x1a);
static_assert(offsetof(CREATURE, stat[STAT_MOVEMENT]) == 0x1c);
static_assert(offsetof(CREATURE, stat[STAT_HITPERCENT]) == 0x1e);
static_assert(offsetof(CREATURE, ability[ABILITY_DP]) == 0x20);
static_assert(offsetof(CREATURE, ability[ABILITY_APMOD]) == 0x22);
static_assert(offsetof(CREATURE, ability[ABILITY_RANGE]) == 0x24);
static_assert(offsetof(CREATURE, ability[ABILITY_RESIST]) == 0x26);
static_assert(offsetof(CREATURE, ability[ABILITY_HITMOD]) == 0x28);
static_assert(offsetof(CREATURE, name) == 0x2a);
static_assert(offsetof(CREATURE, picture) == 0x4a);
static_assert(offsetof(CREATURE, actionState) == 0x4c);
static_assert(offsetof(CREATURE, hurtSound) == 0x4e);
static_assert(offsetof(CREATURE, attackSound) == 0x50);
