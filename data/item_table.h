// The item table as the record rules see it. The table itself is a game
// buffer of kItemCount entries filled at start-up; whoever owns it binds it
// here once, and tests bind a table of their own.
#pragma once

#include "data/item.h"

#include <cstdint>

// Binds the table of kItemCount items that GetItem reads; null unbinds it.
void BindItemTable(const ITEM* table);
const ITEM* GetItemTable();

// The item with the given id. An id of kItemCount or more, or no bound table,
// gives an all-zero item (kind 0, no stats), so that an id from a damaged
// record never reads past the table.
const ITEM& GetItem(std::uint16_t id);
