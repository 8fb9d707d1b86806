// The tactic's potions and spells for the hero in hand, each a plan or none:
// a potion drunk below a third of its HP (or given to a hero beside it who
// cannot drink), a healing spell on the most wounded hero below a third, an
// area spell on a group of two or more enemies, and an attack spell on the
// weakest enemy in its range when it hurts more than the hero's blow. A
// spell is cast only when the hero knows it (Intelligence and Mana) and has
// the MP it asks.
#pragma once

#include "tactic.h"

namespace autoplay {

std::optional<PLAN> ChooseAid(const SEENBATTLE& seen, int hero);
std::optional<PLAN> ChooseAreaSpell(const SEENBATTLE& seen, int hero);
// `blow`: what the hero's blow is worth (ExpectedBlow), 0 with nobody in reach.
std::optional<PLAN> ChooseAttackSpell(const SEENBATTLE& seen, int hero, int blow);

// The living enemy with the least HP within `range` of `from` (the reach the
// lit cells show), or null.
const SEENFIGURE* WeakestInReach(const SEENBATTLE& seen, CELL from, int range);
// The HP a blow of the hero takes from the enemy on average: its Hit % of
// the AP roll (AP to twice AP) less the enemy's DP.
int ExpectedBlow(const SEENFIGURE& hero, const SEENFIGURE& enemy);
// The HP an attack spell takes from the enemy: its HP effect less the
// enemy's Resist (a percentage).
int SpellDamage(const SEENSPELL& spell, const SEENFIGURE& enemy);

} // namespace autoplay
