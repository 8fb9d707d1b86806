// The words the item table is written in: kinds, shops, the keys of the
// stat and requirement lists, and what each kind reads of an item.
#pragma once

#include "data/item.h"
#include "tools/om2-data/values.h"

#include <array>
#include <string_view>

namespace content {

inline constexpr std::array<Named, 16> kKindNames{{
    {KIND_BODY_ARMOR, "armor"},
    {KIND_HELMET, "helmet"},
    {KIND_SHIELD, "shield"},
    {KIND_WEAPON, "weapon"},
    {KIND_ATTACK_SPELL, "attack-spell"},
    {KIND_HEALING_SPELL, "heal-spell"},
    {KIND_RESURRECT_SPELL, "resurrect-spell"},
    {KIND_MP_TO_HP_SPELL, "mp-to-hp-spell"},
    {KIND_LEAVE_ONE_HP_SPELL, "one-hp-spell"},
    {KIND_MISC_STATS, "stats-item"},
    {KIND_HEALING_POTION, "healing-potion"},
    {KIND_MAGIC_POTION, "magic-potion"},
    {KIND_MISC_RANGE, "range-item"},
    {KIND_MISC_APMOD, "ap-item"},
    {KIND_MISC_DP, "dp-item"},
    {KIND_MISC_RESIST, "resist-item"},
}};

constexpr int kNoShop = 4;
inline constexpr std::array<Named, 7> kShopNames{{
    {CATEGORY_WEAPONS, "weapons"},
    {CATEGORY_BODY_ARMOR, "armor"},
    {CATEGORY_ITEMS, "items"},
    {CATEGORY_SCROLLS, "scrolls"},
    {kNoShop, "none"},
    {CATEGORY_HELMETS, "helmets"},
    {CATEGORY_SHIELDS, "shields"},
}};

// Item stat words 0 to 15 and requirements 0 to 5, by these keys.
inline constexpr std::array<std::string_view, kItemStatCount> kStatKeys{
    "end", "dex",  "int", "str", "agi",   "mana",  "hp",     "ap",
    "mp",  "move", "hit", "dp",  "apmod", "range", "resist", "hitmod"};
inline constexpr std::array<std::string_view, kBaseStatCount> kBaseKeys{"end", "dex", "int",
                                                                        "str", "agi", "mana"};

// Bit k set: the game reads stat word k of an item of this kind.
unsigned StatsReadByKind(int kind);
// The shop an item of this kind belongs in, -1 for kinds with no behaviour.
int ShopOfKind(int kind);
// The equipment slot an item of this kind is worn in, -1 if none.
int SlotOfKind(int kind);
bool IsSpellKind(int kind);

} // namespace content
