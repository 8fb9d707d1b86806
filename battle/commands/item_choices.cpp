/*
 * Stores the dialogs' choices; nResurrectChoice starts at -1 because 0 is a party index.
 */
#include "battle/commands/item_choices.h"

std::int16_t nItemUseMode = kItemUseNone;
std::uint16_t nUseItemId = 0;
std::int16_t nUseItemPos = 0;
std::int16_t nSelectedSpell = 0;
std::int16_t nResurrectChoice = -1;
