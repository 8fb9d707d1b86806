// Pixel primitives shared by the drawing calls. Rectangles are surface
// coordinates, already clipped by the caller unless named otherwise.
#pragma once

#include "gdi/objects.h"

namespace w32::plat {

void FillSurfaceRect(Surface& s, RECT r, std::uint32_t pixel);

// Fills a rectangle given in DC coordinates, clipped to what the DC may touch.
void FillDcRect(DcObject& dc, const RECT& r, std::uint32_t pixel);

// A pen stroke from a to b in DC coordinates. The last point is left out for
// 1-pixel pens, as GDI does; wider pens cap both ends.
void StrokeLine(DcObject& dc, POINT a, POINT b, const PenObject& pen);

} // namespace w32::plat
