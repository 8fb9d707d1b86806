// The tile catalogue content/tiles.tsv (shared with the pictures: which
// terrain each tile of "BackGrd" shows) to the 900 TILE records of tiles.dta
// and back. Columns: "id" (or "tile"), "class" (or "move"; 0 impassable or 1 walkable; also the
// words blocked / walkable), "see" (1 or yes: an impassable tile that sight
// and range pass over, such as water or a chasm) and an optional "name",
// which is kept, cut to 33 characters, in the record's unused bytes. Other columns are ignored.
#pragma once

#include <cstddef> // data/tile.h uses offsetof without including it

#include "data/tile.h"
#include "tools/om2-data/diagnostics.h"
#include "tools/om2-data/table.h"

#include <span>
#include <string>
#include <vector>

namespace content {

inline const std::vector<std::string> kTileColumns{"id", "class", "see", "name"};

std::vector<TILE> CompileTiles(const Table& table, Diagnostics& diag);
std::string TilesText(std::span<const TILE> tiles);

} // namespace content
