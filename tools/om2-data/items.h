// The item table: content/items.tsv to the 165 ITEM records of items.dta
// and back. Items are referred to elsewhere by name (or "#id").
#pragma once

#include "data/item.h"
#include "tools/om2-data/diagnostics.h"
#include "tools/om2-data/table.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline const std::vector<std::string> kItemColumns{
    "id",    "name", "kind",  "shop",     "price", "pic",   "fx",
    "sound", "area", "hands", "requires", "stats", "spell", "description"};

// Always kItemCount records; rows that fail leave their record zero.
std::vector<ITEM> CompileItems(const Table& table, Diagnostics& diag);
// The source text of a table of items (header, one row per record).
std::string ItemsText(std::span<const ITEM> items);

// The effect line the compiler writes for a description of "*".
std::string DescribeItem(const ITEM& item);

// The id of the item with that name, or of "#id"; -1 when there is none.
int FindItem(std::span<const ITEM> items, std::string_view ref);
// The name that refers to item id in a table (its name, or "#id" when the
// name does not lead back to it).
std::string ItemRef(std::span<const ITEM> items, int id);

} // namespace content
