// The Items command (229) of the hero in hand: a potion drunk or used on a
// hero beside, an item given to a hero beside (which does not end the
// action), items thrown away inside the items dialog. Works on the global
// Battle and draws on the main window; window thread only.
#pragma once

#include "w32/base.h"

#include <cstdint>

// Runs the items dialog for the hero in hand and waits for the target click
// of a use or a give; back to the menu when there is nothing to do.
void CH_Item();
// The target click while Items waits (mode 12). 1 when the click was taken;
// 0 when it was ignored (off the candidates, or a hero who needs nothing of
// the potion) and the command keeps waiting.
int CH_Item_2(w32::POINT click);

// The action kind of a potion of item kind `itemKind` used on the user
// itself or on a hero beside it: 3 or 13 for a healing potion, 8 or 14 for an
// MP potion; 0 for any other kind.
std::int32_t PotionActionKind(std::int16_t itemKind, bool onUser);
