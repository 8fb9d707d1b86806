// ITEM: one entry of the item table, the definition of a weapon, armour
// piece, misc item, potion or spell scroll. The table is read whole from the
// item file and never written afterwards; an item id is the index into it.
#pragma once

#include "data/creature.h"
#include "data/record_image.h"

#include <cstdint>
#include <cstring>
#include <string_view>

constexpr std::uint16_t kItemCount = 165;
constexpr std::size_t kItemSpellNameWidth = 16;
constexpr std::size_t kItemDescriptionWidth = 56;
constexpr int kItemStatCount = 16;

// Item stat words 0 to 10 follow the creature's stat words, 11 to 15 its
// ability words.
constexpr int ItemStatOfAbility(int ability) {
    return kStatCount + ability;
}
constexpr int ITEMSTAT_DP = ItemStatOfAbility(ABILITY_DP);
constexpr int ITEMSTAT_APMOD = ItemStatOfAbility(ABILITY_APMOD);
constexpr int ITEMSTAT_RANGE = ItemStatOfAbility(ABILITY_RANGE);
constexpr int ITEMSTAT_RESIST = ItemStatOfAbility(ABILITY_RESIST);
constexpr int ITEMSTAT_HITMOD = ItemStatOfAbility(ABILITY_HITMOD);
// The words in the places of the creature's maximum HP and MP: the HP a spell
// takes or a potion or healing gives; the MP a spell costs, which is also the
// word of the MP a magic potion gives.
constexpr int ITEMSTAT_HPEFFECT = STAT_HP;
constexpr int ITEMSTAT_MPCOST = STAT_MP;
constexpr int ITEMSTAT_MPGIVEN = STAT_MP;

// What an item does. Kinds 0 and 5 have no behaviour.
enum ItemKind : std::int16_t {
    KIND_BODY_ARMOR = 1,
    KIND_HELMET = 2,
    KIND_SHIELD = 3,
    KIND_WEAPON = 4,
    KIND_ATTACK_SPELL = 6,
    KIND_HEALING_SPELL = 7,
    KIND_RESURRECT_SPELL = 8,
    KIND_MP_TO_HP_SPELL = 9,
    KIND_LEAVE_ONE_HP_SPELL = 10,
    KIND_MISC_STATS = 11,
    KIND_HEALING_POTION = 12,
    KIND_MAGIC_POTION = 13,
    KIND_MISC_RANGE = 14,
    KIND_MISC_APMOD = 15,
    KIND_MISC_DP = 16,
    KIND_MISC_RESIST = 17,
};

// Which shop sells an item. The armour shop sells categories 1, 5 and 6;
// no shop uses category 4.
enum ItemCategory : std::int16_t {
    CATEGORY_WEAPONS = 0,
    CATEGORY_BODY_ARMOR = 1,
    CATEGORY_ITEMS = 2,
    CATEGORY_SCROLLS = 3,
    CATEGORY_HELMETS = 5,
    CATEGORY_SHIELDS = 6,
};

#pragma pack(push, 2)
struct ITEM {
    char reserved[2];
    char name[kNameWidth];
    char spellName[kItemSpellNameWidth]; // may fill all 16 bytes with no terminator
    char description[kItemDescriptionWidth];
    std::int16_t picture;
    std::int16_t effectPicture;
    std::int16_t requirement[kBaseStatCount];
    std::int16_t stat[kItemStatCount];
    std::int32_t price; // on a two-byte boundary: read by value only
    std::int16_t kind;
    std::int16_t twoHanded;
    std::int16_t category;
    std::int16_t sound;
    std::int16_t area; // 1: the target cell; n > 1: every cell within n - 1 of it

    std::string_view GetName() const { return FieldText(name, kNameWidth); }
    std::string_view GetSpellName() const { return FieldText(spellName, kItemSpellNameWidth); }
    std::string_view GetEffectText() const { return FieldText(description, kItemDescriptionWidth); }
    std::int16_t GetPicture() const { return picture; }
    std::int16_t GetEffectPicture() const { return effectPicture; }
    // Requirement i (0 to 5) and stat word i (0 to 15); 0 for any other index.
    std::int16_t GetRequirement(int i) const {
        return i >= 0 && i < kBaseStatCount ? requirement[i] : 0;
    }
    std::int16_t GetStat(int i) const { return i >= 0 && i < kItemStatCount ? stat[i] : 0; }
    std::int32_t GetPrice() const { return price; }
    std::int16_t GetKind() const { return kind; }
    std::int16_t IsTwoHanded() const { return twoHanded; }
    std::int16_t GetCategory() const { return category; }
    std::int16_t GetSound() const { return sound; }
    std::int16_t GetArea() const { return area; }
};
#pragma pack(pop)

static_assert(sizeof(ITEM) == 168);
static_assert(offsetof(ITEM, reserved) == 0x00);
static_assert(offsetof(ITEM, name) == 0x02);
static_assert(offsetof(ITEM, spellName) == 0x22);
static_assert(offsetof(ITEM, description) == 0x32);
static_assert(offsetof(ITEM, picture) == 0x6a);
static_assert(offsetof(ITEM, effectPicture) == 0x6c);
static_assert(offsetof(ITEM, requirement) == 0x6e);
static_assert(offsetof(ITEM, stat) == 0x7a);
static_assert(offsetof(ITEM, price) == 0x9a);
static_assert(offsetof(ITEM, kind) == 0x9e);
static_assert(offsetof(ITEM, twoHanded) == 0xa0);
static_assert(offsetof(ITEM, category) == 0xa2);
static_assert(offsetof(ITEM, sound) == 0xa4);
static_assert(offsetof(ITEM, area) == 0xa6);

// Copies an item's spell name into one of the battle's 16-byte spell-name
// slots: at most 15 characters and always a terminator, even when the item's
// name fills its whole field.
inline void CopySpellName(char (&slot)[kItemSpellNameWidth], const ITEM& item) {
    CopyBoundedText(slot, kItemSpellNameWidth, item.GetSpellName());
}
