// The allocator of the game's large zero-filled blocks (game buffers, the
// battle grids) and its out-of-memory handler.
#pragma once

#include <cstddef>

// Called with the byte count of a block that could not be had: non-zero asks
// for another try, zero gives up.
using OUTOFMEMORYHANDLER = int (*)(std::size_t bytes);

// A zero-filled block of `bytes`, or null once the handler gives up (at once
// when no handler is installed). Tries again as long as the handler answers
// non-zero.
void* AllocMem(std::size_t bytes);
// Releases a block from AllocMem; null is ignored.
void FreeMem(void* p);

// Installs the handler and returns the previous one.
OUTOFMEMORYHANDLER SetOutOfMemoryHandler(OUTOFMEMORYHANDLER handler);
// The handler's answer, or 0 when none is installed or when a handler call is
// already in progress (a handler that runs out of memory gives up at once).
int CallOutOfMemoryHandler(std::size_t bytes);
