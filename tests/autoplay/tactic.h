// The automatic player's plain, honest tactic for the hero in hand: drink
// below a third of its HP, heal a hero below a third, cast an area spell on
// a group, strike the weakest enemy in reach (or cast on it when the spell
// hurts more than the blow), open a shut box beside it or the goal box, else
// close in on the nearest enemy, shut box or the goal. It decides from what
// a player sees (SEENBATTLE) alone.
#pragma once

#include "seen_battle.h"

#include <optional>
#include <string>

namespace autoplay {

enum class AIM { Drink, Cast, Strike, Open, Approach, Stay };

struct PLAN {
    AIM aim = AIM::Stay;
    // The enemy struck or cast on, the hero who drinks or is healed, the box
    // opened, or where the approach heads.
    CELL cell;
    std::string item; // the potion drunk or the spell cast, as its list names it
};

// The plan for hero `hero` (a living member that has not acted).
PLAN ChooseAim(const SEENBATTLE& seen, int hero);
// Of the lit cells hero `hero` may end its walk on, one from which it reaches
// `toward` (an enemy within its Range, a box or the goal beside it) when
// there is one, else the one nearest `toward` on foot (the first of equals,
// in the game's order); none when nothing is lit or no lit cell is better
// than where the hero stands.
std::optional<CELL> ChooseWalkEnd(const SEENBATTLE& seen, int hero, CELL toward);

// The target of a blow or an opening among the lit cells: `aim` when it is
// lit, else the weakest living enemy on a lit cell, else the first lit cell
// that is a shut box or the goal; none when nothing lit is worth a click.
std::optional<CELL> ChooseLitTarget(const SEENBATTLE& seen, CELL aim);
// The target of a potion or a spell among the lit cells: `aim` when it is
// lit, else, for a spell aimed at an enemy, the weakest living enemy on a lit
// cell; none otherwise.
std::optional<CELL> ChooseAimedTarget(const SEENBATTLE& seen, CELL aim);

} // namespace autoplay
