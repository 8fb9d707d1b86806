/*
 * Keeps one pointer to a table it does not own and answers each lookup with a valid reference.
 */
#include "data/item_table.h"

namespace {

const ITEM* boundTable = nullptr;
const ITEM kNoItem{};

} // namespace

void BindItemTable(const ITEM* table) {
    boundTable = table;
}

const ITEM* GetItemTable() {
    return boundTable;
}

const ITEM& GetItem(std::uint16_t id) {
    if (boundTable == nullptr || id >= kItemCount) return kNoItem;
    return boundTable[id];
}
