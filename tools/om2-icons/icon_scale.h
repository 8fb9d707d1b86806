// Resizing the game's icon to the sizes desktops look for.
#pragma once

#include "gdi/surface.h"

// The square picture `icon` (pixels 0xAARRGGBB) at size x size. Each new pixel
// is the average of the old pixels it covers, weighted by how much of each it
// covers, and colours are weighted by their alpha, so transparent pixels lend
// no colour to their neighbours. Enlarging by a whole factor repeats every
// pixel exactly. `size` must be at least 1.
w32::plat::Surface ScaleIcon(const w32::plat::Surface& icon, int size);
