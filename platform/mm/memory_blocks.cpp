#include "mm/memory_blocks.h"

#include <cstdint>
#include <map>
#include <mutex>

namespace w32::mm {

namespace {
std::mutex g_lock;
std::map<std::uintptr_t, std::size_t> g_blocks; // start -> size
} // namespace

void RegisterMemoryBlock(const void* start, std::size_t size) {
    std::lock_guard<std::mutex> guard(g_lock);
    g_blocks[reinterpret_cast<std::uintptr_t>(start)] = size;
}

void UnregisterMemoryBlock(const void* start) {
    std::lock_guard<std::mutex> guard(g_lock);
    g_blocks.erase(reinterpret_cast<std::uintptr_t>(start));
}

std::span<const unsigned char> FindMemoryBlock(const void* p) {
    std::lock_guard<std::mutex> guard(g_lock);
    auto at = reinterpret_cast<std::uintptr_t>(p);
    auto it = g_blocks.upper_bound(at);
    if (it == g_blocks.begin()) return {};
    --it;
    if (at - it->first >= it->second) return {};
    return {static_cast<const unsigned char*>(p), it->second - (at - it->first)};
}

} // namespace w32::mm
