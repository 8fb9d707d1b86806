// Decoded pictures of the bundle, kept after their first use so that loading
// a picture again costs a copy, not a decode.
#pragma once

#include "gdi/picture.h"
#include "res/bundle.h"

namespace w32::plat {

// The decoded picture of an ICON entry, kept for the run; NULL (and one
// message on stderr) when its file cannot be read.
const Surface* DecodedPicture(const ResourceEntry& entry, Alpha alpha);

// The picture of a BITMAP entry for a new bitmap; false (and one message on
// stderr) when its file cannot be read.
bool LoadPicture(const ResourceEntry& entry, Surface& out);

// The picture of an icon handle (alpha in the top byte), for the controls and
// the backends; NULL for a handle LoadIconA did not give.
const Surface* IconSurface(HICON icon);

} // namespace w32::plat
