// --dump: a data file printed back as the table it was made from. Files that
// name items (heroes, parties, opponents) print them by name, taken from the
// item file given, or else from items.dta beside the dumped file.
#pragma once

#include "tools/om2-data/images.h"

#include <span>
#include <string>

namespace content {

// kind is the file's name (items.dta, tiles.dta, ph.dta, phq.dta, pp.dta,
// train.dta, om2_gam1.dta .. om2_gam4.dta, any case); itemBytes may be empty
// (items print as "#id"). A quest file prints as a listing of its battles
// (see quest_dump.h), which does not compile back.
bool DumpData(const std::string& kind, std::span<const std::uint8_t> bytes,
              std::span<const std::uint8_t> itemBytes, std::string& text, std::string& error);

// Reads the file (and the item file) and dumps it.
bool DumpFile(const std::string& path, const std::string& itemsPath, std::string& text,
              std::string& error);

} // namespace content
