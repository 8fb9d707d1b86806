// Helpers of the data compiler's tests: the shipped tables as text, one row
// of them changed, and the compiled item table that hero and enemy rows need.
#pragma once

#include "data/item.h"
#include "tools/om2-data/diagnostics.h"
#include "tools/om2-data/table.h"

#include <string>
#include <vector>

namespace fixture {

std::string ReadText(const std::string& path);
std::string ContentText(const std::string& table); // "items" reads content/items.tsv

// The table's text with the row whose first field is key changed: the field
// of the named column gets value. Returns the 1-based line of that row.
std::string WithField(const std::string& text, const std::string& key, const std::string& column,
                      const std::string& value, int* line = nullptr);
// The table's text without the row whose first field is key.
std::string WithoutRow(const std::string& text, const std::string& key);

// The compiled shipped item table (also bound for the records' rules).
const std::vector<ITEM>& ShippedItems();

// True when one of the messages is "FILE:LINE: ..." (or "FILE: ..." for line
// 0, a message about the whole table) and holds the text.
bool HasMessage(const content::Diagnostics& diag, const std::string& file, int line,
                const std::string& text);
std::string AllMessages(const content::Diagnostics& diag);

} // namespace fixture
