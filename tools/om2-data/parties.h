// pp.dta from content/parties.tsv: the five preset parties. A row with slot
// "-" names a party; slots 1-5 are its members. Slot 0 is left blank: the
// game puts the quest's own hero there.
#pragma once

#include "data/item.h"
#include "data/party.h"
#include "tools/om2-data/diagnostics.h"
#include "tools/om2-data/table.h"

#include <span>
#include <string>
#include <vector>

namespace content {

constexpr std::size_t kPresetPartyCount = 5;

std::vector<std::string> PartyColumns();
std::vector<PARTY> CompileParties(const Table& table, std::span<const ITEM> items,
                                  Diagnostics& diag);
std::string PartiesText(std::span<const PARTY> parties, std::span<const ITEM> items);

} // namespace content
