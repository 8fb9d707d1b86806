// The sound catalogue content/sounds.tsv (shared with the sounds: what each
// sound number is). Every sound number that items and opponents use must be
// listed in it, so nothing plays a sound that was never made.
#pragma once

#include "data/enemy.h"
#include "data/item.h"
#include "tools/om2-data/diagnostics.h"
#include "tools/om2-data/table.h"

#include <span>

namespace content {

// The catalogue's numbers are read from its "id" (or "number" or "sound")
// column; a catalogue without one is not checked against.
void CheckSoundsListed(const Table& catalogue, std::span<const ITEM> items,
                       std::span<const ENEMY> enemies, Diagnostics& diag);

} // namespace content
