// The Magic command (232) of the hero in hand: a spell cast from one of its
// scrolls. Attack, healing and one-HP spells wait for a target click (and an
// area spell goes on to the units around the target); resurrection revives a
// dead hero on a free cell beside the caster; the self-heal turns MP into HP
// at once. Works on the global Battle and draws on the main window; window
// thread only.
#pragma once

#include "w32/base.h"

#include <cstdint>

// Runs the spell choice and starts the chosen spell; back to the menu when
// it cannot be cast.
void CH_Magic();
// The target click while a spell waits (mode 15). 1 when the spell was cast;
// 0 when the click was ignored (off the candidates, or a single-target heal
// on a hero at full HP) and the command keeps waiting.
int CH_Magic_2(w32::POINT click);
// The further units of an area spell around the centre cell (map pixels).
void AreaEffect(std::uint32_t centre);

// The action kind a further unit of an area spell gets: 27 for an attack
// spell, 25 for a healing spell on the caster and 24 on another hero; 0 for
// a spell of any other kind, which reaches no further units.
std::int32_t AreaActionKind(std::int16_t spellKind, bool onCaster);
