// GlobalAlloc family. Fixed blocks are known by their address, moveable ones by
// a token handle (never a valid address: malloc results are 16-byte aligned,
// tokens end in 8). Handles are never reused.
#include "w32/kernel.h"

#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace w32 {
namespace {

// `locks` counts GlobalLock calls on a moveable block; for a fixed block it stays 0.
struct Block {
    void* memory;
    bool moveable;
    unsigned locks;
};

// `byHandle` owns the records and `handleByAddress` leads back from a block's start to its handle.
// Both change together under `mutex`.
struct GlobalHeap {
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, Block> byHandle;
    std::unordered_map<std::uintptr_t, std::uintptr_t> handleByAddress;
    std::uintptr_t nextToken = 1;
};

GlobalHeap& Heap() {
    static GlobalHeap* heap = new GlobalHeap(); // outlives global destructors
    return *heap;
}

constexpr std::size_t kLargestBlock = std::size_t(1) << 31;

std::uintptr_t Key(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

} // namespace

HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes) {
    if (bytes > kLargestBlock) return nullptr;
    // A request for 0 bytes gets one byte, so success is still a distinct non-null address. The
    // memory is zeroed whatever `flags` say.
    void* memory = std::calloc(bytes == 0 ? 1 : bytes, 1);
    if (!memory) return nullptr;
    auto& heap = Heap();
    std::lock_guard lock(heap.mutex);
    bool moveable = (flags & GMEM_MOVEABLE) != 0;
    // The first token is (1 << 4) | 8 = 0x18, the next 0x28: the shift keeps the low four bits
    // free for the 8 that no block address ends in.
    std::uintptr_t handle = moveable ? (heap.nextToken++ << 4) | 8 : Key(memory);
    heap.byHandle[handle] = Block{memory, moveable, 0};
    heap.handleByAddress[Key(memory)] = handle;
    return reinterpret_cast<HGLOBAL>(handle);
}

LPVOID GlobalLock(HGLOBAL mem) {
    auto& heap = Heap();
    std::lock_guard lock(heap.mutex);
    auto it = heap.byHandle.find(Key(mem));
    if (it == heap.byHandle.end()) return nullptr;
    if (it->second.moveable) ++it->second.locks;
    return it->second.memory;
}

// TRUE means locks remain: after two GlobalLock calls the first unlock gives TRUE, the second
// FALSE. FALSE also answers an unknown handle or a fixed block.
BOOL GlobalUnlock(HGLOBAL mem) {
    auto& heap = Heap();
    std::lock_guard lock(heap.mutex);
    auto it = heap.byHandle.find(Key(mem));
    if (it == heap.byHandle.end() || it->second.locks == 0) return FALSE;
    return --it->second.locks > 0 ? TRUE : FALSE;
}

// Only the exact start of a block is found, not an address inside it.
HGLOBAL GlobalHandle(LPCVOID p) {
    auto& heap = Heap();
    std::lock_guard lock(heap.mutex);
    auto it = heap.handleByAddress.find(Key(p));
    if (it == heap.handleByAddress.end()) return nullptr;
    return reinterpret_cast<HGLOBAL>(it->second);
}

// Null means success, and an unknown handle comes back unchanged. The lock count is not consulted,
// so pointers from GlobalLock end here too.
HGLOBAL GlobalFree(HGLOBAL mem) {
    auto& heap = Heap();
    std::lock_guard lock(heap.mutex);
    auto it = heap.byHandle.find(Key(mem));
    if (it == heap.byHandle.end()) return mem;
    // The address is read through `it`, so the `byHandle` entry has to go last.
    heap.handleByAddress.erase(Key(it->second.memory));
    std::free(it->second.memory);
    heap.byHandle.erase(it);
    return nullptr;
}

} // namespace w32
