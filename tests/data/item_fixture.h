// A small item table for the rule tests: the five nothing items, and one item
// of each kind the equipment rules know, bound for the test's lifetime.
#pragma once

#include "data/item_table.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <utility>

// Item ids of the fixture's table.
enum FixtureItem : std::uint16_t {
    HELMET = 10,      // DP +2, Resist +5
    ARMOR = 11,       // DP +4, Resist +10
    SHIELD = 12,      // DP +3, Resist -20
    SWORD = 13,       // Range +1, Hit % Mod +7, AP Mod +6
    BOW = 14,         // Range +6, Hit % Mod -4, AP Mod +2
    AMULET = 15,      // kind 11: Endurance -5, Dexterity +3, Strength +4, Agility +10, Mana -2
    RING_RANGE = 16,  // kind 14: Range +2
    RING_AP = 17,     // kind 15: AP Mod +3
    RING_DP = 18,     // kind 16: DP +5
    RING_RESIST = 19, // kind 17: Resist +30
    POTION = 20,      // kind 12, category 2
    ELIXIR = 21,      // kind 13, category 2
    CHARM = 22,       // kind 11, category 2
};

class ItemTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::int16_t nothingKind[5] = {KIND_BODY_ARMOR, KIND_HELMET, KIND_SHIELD, KIND_WEAPON,
                                             KIND_MISC_STATS};
        for (int id = 0; id < 5; ++id) {
            items[id].kind = nothingKind[id];
            items[id].category = 4;
        }
        Define(HELMET, KIND_HELMET, CATEGORY_HELMETS, {{ITEMSTAT_DP, 2}, {ITEMSTAT_RESIST, 5}});
        Define(ARMOR, KIND_BODY_ARMOR, CATEGORY_BODY_ARMOR,
               {{ITEMSTAT_DP, 4}, {ITEMSTAT_RESIST, 10}});
        Define(SHIELD, KIND_SHIELD, CATEGORY_SHIELDS, {{ITEMSTAT_DP, 3}, {ITEMSTAT_RESIST, -20}});
        Define(SWORD, KIND_WEAPON, CATEGORY_WEAPONS,
               {{ITEMSTAT_RANGE, 1}, {ITEMSTAT_HITMOD, 7}, {ITEMSTAT_APMOD, 6}});
        Define(BOW, KIND_WEAPON, CATEGORY_WEAPONS,
               {{ITEMSTAT_RANGE, 6}, {ITEMSTAT_HITMOD, -4}, {ITEMSTAT_APMOD, 2}});
        Define(AMULET, KIND_MISC_STATS, CATEGORY_ITEMS,
               {{STAT_ENDURANCE, -5},
                {STAT_DEXTERITY, 3},
                {STAT_STRENGTH, 4},
                {STAT_AGILITY, 10},
                {STAT_MANA, -2}});
        Define(RING_RANGE, KIND_MISC_RANGE, CATEGORY_ITEMS, {{ITEMSTAT_RANGE, 2}});
        Define(RING_AP, KIND_MISC_APMOD, CATEGORY_ITEMS, {{ITEMSTAT_APMOD, 3}});
        Define(RING_DP, KIND_MISC_DP, CATEGORY_ITEMS, {{ITEMSTAT_DP, 5}});
        Define(RING_RESIST, KIND_MISC_RESIST, CATEGORY_ITEMS, {{ITEMSTAT_RESIST, 30}});
        Define(POTION, KIND_HEALING_POTION, CATEGORY_ITEMS, {{ITEMSTAT_HPEFFECT, 20}});
        Define(ELIXIR, KIND_MAGIC_POTION, CATEGORY_ITEMS, {{ITEMSTAT_MPGIVEN, 10}});
        Define(CHARM, KIND_MISC_STATS, CATEGORY_ITEMS, {{STAT_INTELLIGENCE, 1}});
        BindItemTable(items.data());
    }
    void TearDown() override { BindItemTable(nullptr); }

    void Define(std::uint16_t id, std::int16_t kind, std::int16_t category,
                std::initializer_list<std::pair<int, std::int16_t>> stats) {
        items[id].kind = kind;
        items[id].category = category;
        for (auto [i, v] : stats)
            items[id].stat[i] = v;
    }

    std::array<ITEM, kItemCount> items{};
};
