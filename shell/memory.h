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

// One attempt at a zero-filled block: the system's global memory, or what a
// test puts in its place to fail on demand. A replacement's blocks must be
// ones FreeMem can release (it may hand on to the source it replaced).
using BLOCKSOURCE = void* (*)(std::size_t bytes);
// Installs the source (null: the system's) and returns the previous one (the
// one setter that answers the old value: a failing source wraps the one it
// replaces and a test puts it back).
BLOCKSOURCE SetBlockSource(BLOCKSOURCE source);

// Installs the handler and returns the previous one, for a test to put back;
// InitInstance installs OutOfMemoryBox. Absent: AllocMem gives up at once.
OUTOFMEMORYHANDLER SetOutOfMemoryHandler(OUTOFMEMORYHANDLER handler);
// The handler's answer, or 0 when none is installed or when a handler call is
// already in progress (a handler that runs out of memory gives up at once).
int CallOutOfMemoryHandler(std::size_t bytes);
