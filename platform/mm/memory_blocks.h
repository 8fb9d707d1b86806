// Blocks of memory whose size the layer knows: the embedded resources that
// LockResource hands out, and blocks registered here. sndPlaySoundA with
// SND_MEMORY receives only a pointer; inside a known block it reads nothing
// past the block's end.
// Self-contained, so that other parts of the layer and tests may include it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace w32::mm {

void RegisterMemoryBlock(const void* start, std::size_t size);
void UnregisterMemoryBlock(const void* start);
// The bytes from p to the end of the known block holding p (a block of 0
// bytes holds its own start); nothing when p lies in no known block.
std::optional<std::span<const unsigned char>> FindMemoryBlock(const void* p);

} // namespace w32::mm
