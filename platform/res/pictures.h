// Decoded pictures of the bundle, kept after their first use so that loading
// a picture again costs a copy, not a decode.
#pragma once

#include "gdi/picture.h"
#include "res/bundle.h"

namespace w32::plat {

// The decoded picture of a BITMAP or ICON entry; NULL (and one message on
// stderr) when its file cannot be read.
const Surface* DecodedPicture(const ResourceEntry& entry, Alpha alpha);

} // namespace w32::plat
