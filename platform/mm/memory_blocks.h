// Blocks of memory whose size the layer knows (resource data handed out by
// LockResource, for one). sndPlaySoundA with SND_MEMORY receives only a
// pointer; inside a known block it reads nothing past the block's end.
// Self-contained, so that other parts of the layer and tests may include it.
#pragma once

#include <cstddef>
#include <span>

namespace w32::mm {

void RegisterMemoryBlock(const void* start, std::size_t size);
void UnregisterMemoryBlock(const void* start);
// The bytes from p to the end of the known block holding p; empty when p lies
// in no known block.
std::span<const unsigned char> FindMemoryBlock(const void* p);

} // namespace w32::mm
