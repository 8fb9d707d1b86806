// What the game needs of the item table, checked item by item and over the
// whole table (the shop order, the fixed ids).
#pragma once

#include "data/item.h"
#include "tools/om2-data/diagnostics.h"

#include <span>

namespace content {

constexpr int kNoSpellItem = 5;
constexpr int kOneHpSpellItem = 134; // the one the enemies' planning knows

bool CheckItemRow(const Where& where, int id, const ITEM& item, Diagnostics& diag);
// where[i] is the row of item i.
void CheckItemTable(std::span<const ITEM> items, std::span<const Where> where, Diagnostics& diag);

} // namespace content
