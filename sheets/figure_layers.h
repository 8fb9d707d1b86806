// Laying a FIGURE's layers, in order, each through its mask.
#pragma once

#include "sheets/figure.h"

// Straight onto dc with the figure's corner at (0, 0): for every layer the
// mask sheet with SRCAND, then the picture sheet with SRCINVERT.
void LayFigure(w32::HDC dc, const FIGURE& figure);
// Into a sprite's mask and image (white and black where nothing is laid yet):
// the layer's mask ANDed into both, then its picture XORed into the image,
// so that drawing mask and image afterwards gives what LayFigure gives.
void ComposeFigure(w32::HDC maskDC, w32::HDC imageDC, const FIGURE& figure);
