// The battle screen's frame: raised grey bars and corners along the window's
// edges, the side panel, the black lines between them, the black frame of the
// minimap and the four scroll arrows.
#pragma once

#include "w32/base.h"

// All of it, drawn on every paint of the battle screen before the view:
// painted once into a kept picture, then copied from it. It covers every
// pixel outside the view and leaves the view alone.
void DrawScreenFrame(w32::HDC dc);
// The same frame painted shape by shape, as the kept picture is made.
void PaintScreenFrame(w32::HDC dc);
// A light-grey quadrilateral outlined white, its first two edges (p0-p1-p2)
// drawn again dark grey: listed right or bottom edges first, it looks raised.
void DrawBevelQuad(w32::HDC dc, const w32::POINT quad[4]);
// The four black triangles in the middle of the frame's sides.
void DrawScrollArrows(w32::HDC dc);
