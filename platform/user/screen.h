// The composed 800x600 screen: every shown top-level window's surface, in
// z-order, over black.
#pragma once

#include "gdi/surface.h"

namespace w32::plat {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// Composes the screen now and returns it.
const Surface& ComposeScreen();

} // namespace w32::plat
