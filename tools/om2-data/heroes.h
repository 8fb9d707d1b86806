// Hero rows (premade heroes, quest heroes, preset party members) to HERO
// records and back. A hero is built the way the game builds one: a blank
// member, its base stats and gender set through the record's own rules, then
// every worn item equipped, so HP, AP, MP, Movement, Hit %, the equipment
// bonuses and the stat points left always agree with the base stats.
#pragma once

#include "data/hero.h"
#include "data/item.h"
#include "tools/om2-data/diagnostics.h"
#include "tools/om2-data/table.h"

#include <span>
#include <string>
#include <vector>

namespace content {

inline const std::vector<std::string> kHeroColumns{"name", "gender", "species", "class", "pic",
                                                   "end",  "dex",    "int",     "str",   "agi",
                                                   "mana", "wears",  "carries"};

constexpr int kLastHeroPicture = 28;

// The item table must be bound (BindItemTable) to items, which the worn
// items' bonuses are taken from.
bool CompileHero(const Table& table, const Row& row, std::span<const ITEM> items, HERO& hero,
                 Diagnostics& diag);
// The fields of kHeroColumns for a hero record.
std::vector<std::string> HeroFields(const HERO& hero, std::span<const ITEM> items);

} // namespace content
