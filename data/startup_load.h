// The start-up load that the start-up screen runs when the player presses OK:
// the item, tile, premade-hero and quest-hero tables, the four quest files'
// paths, the training file and the preset parties, in that order. The first
// failure shows its message, closes the main window and ends the load.
#pragma once

#include "w32/base.h"

// 1 when everything was read. A table file must hold exactly its table's
// records (165 items, 900 tiles, 42 premade and 4 quest heroes), each passing
// its check, or it is refused as damaged.
int LoadStartupData(w32::HWND owner);
