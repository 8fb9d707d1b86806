/*
 * Hands out zero-filled blocks from a replaceable source and consults a replaceable handler on
 * failure. AllocMem loops between the two until one gives a block or the other refuses.
 */
#include "shell/memory.h"

#include "w32/kernel.h"

using namespace w32;

namespace {

void* GlobalBlock(std::size_t bytes) {
    HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    void* p = handle ? GlobalLock(handle) : nullptr;
    // A block that cannot be locked is freed here, since the caller gets only null.
    if (!p && handle) GlobalFree(handle);
    return p;
}

BLOCKSOURCE blockSource = GlobalBlock;
OUTOFMEMORYHANDLER outOfMemoryHandler = nullptr;
int handlerDepth = 0;

} // namespace

void* AllocMem(std::size_t bytes) {
    for (;;) {
        if (void* p = blockSource(bytes)) return p;
        if (!CallOutOfMemoryHandler(bytes)) return nullptr;
    }
}

void FreeMem(void* p) {
    if (!p) return;
    // Callers hold just the pointer, so the handle is looked up from it.
    GlobalUnlock(GlobalHandle(p));
    GlobalFree(GlobalHandle(p));
}

BLOCKSOURCE SetBlockSource(BLOCKSOURCE source) {
    BLOCKSOURCE previous = blockSource;
    blockSource = source ? source : GlobalBlock;
    return previous;
}

OUTOFMEMORYHANDLER SetOutOfMemoryHandler(OUTOFMEMORYHANDLER handler) {
    OUTOFMEMORYHANDLER previous = outOfMemoryHandler;
    outOfMemoryHandler = handler;
    return previous;
}

int CallOutOfMemoryHandler(std::size_t bytes) {
    // The depth check stops a handler whose own allocation fails from calling itself endlessly.
    if (!outOfMemoryHandler || handlerDepth != 0) return 0;
    ++handlerDepth;
    const int answer = outOfMemoryHandler(bytes);
    --handlerDepth;
    return answer;
}
