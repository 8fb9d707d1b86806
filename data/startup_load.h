// The start-up load that the start-up screen runs when the player presses OK:
// the item, tile, premade-hero and quest-hero tables, the four quest files'
// paths, the training file and the preset parties, in that order. The first
// failure shows its message, closes the main window and ends the load.
#pragma once

#include "w32/base.h"

// 1 when everything was read. A table file shorter than its table loads what
// it has (the rest stays zero); a record that fails its check refuses the
// file.
int LoadStartupData(w32::HWND owner);
