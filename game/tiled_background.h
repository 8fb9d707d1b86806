// The dotted background of every screen outside a battle.
#pragma once

#include "w32/base.h"

constexpr int kPatternSize = 8; // "DotPattern" is 8x8 pixels
constexpr int kBackgroundWidth = 800;
constexpr int kBackgroundHeight = 600;

// Tiles "DotPattern" over an 800x600 memory picture, 7,500 blits at multiples
// of 8, and copies it to hdc at (0, 0) in one blit, so it does not flicker.
void DrawTiledBackground(w32::HDC hdc);
