// ph.dta (content/heroes.tsv) and phq.dta (content/quest_heroes.tsv).
#pragma once

#include "data/hero.h"
#include "data/item.h"
#include "tools/om2-data/diagnostics.h"
#include "tools/om2-data/table.h"

#include <span>
#include <string>
#include <vector>

namespace content {

constexpr std::size_t kPremadeCount = 42;
constexpr std::size_t kPremadePerGender = 21;
constexpr std::size_t kQuestHeroCount = 4;

std::vector<std::string> PremadeColumns();   // "id" and the hero columns
std::vector<std::string> QuestHeroColumns(); // "quest" and the hero columns

// Premade hero i follows line i of the editor's list: 0-20 men, 21-41 women,
// with the species and class the list names.
std::vector<HERO> CompilePremadeHeroes(const Table& table, std::span<const ITEM> items,
                                       Diagnostics& diag);
std::vector<HERO> CompileQuestHeroes(const Table& table, std::span<const ITEM> items,
                                     Diagnostics& diag);
std::string PremadeText(std::span<const HERO> heroes, std::span<const ITEM> items);
std::string QuestHeroText(std::span<const HERO> heroes, std::span<const ITEM> items);

} // namespace content
