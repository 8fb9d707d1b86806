// The table of every item by shop, with price, requirements and effect, as
// docs/content.md shows it.
#pragma once

#include "data/item.h"

#include <span>
#include <string>

namespace content {

std::string ItemReport(std::span<const ITEM> items);

} // namespace content
