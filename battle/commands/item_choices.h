// What the battle's item, spell and resurrect dialogs chose, read by the
// Items and Magic commands. Window thread only; all 0 at start.
#pragma once

#include <cstdint>

// The items dialogs' choice: 0 nothing, 1 use a potion, 2 give an item.
constexpr std::int16_t kItemUseNone = 0;
constexpr std::int16_t kItemUsePotion = 1;
constexpr std::int16_t kItemGive = 2;
extern std::int16_t nItemUseMode;
extern std::uint16_t nUseItemId;    // the chosen item's id
extern std::int16_t nUseItemPos;    // its inventory position in the hero's record
extern std::int16_t nSelectedSpell; // the item id of the scroll chosen to cast
// The party index the resurrect dialog chose, or -1.
extern std::int16_t nResurrectChoice;
