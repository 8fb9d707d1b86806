/*
 * Answers how many bytes may be read from a bare pointer. FindMemoryBlock looks first in the
 * embedded resources and then, under g_lock, in the registered blocks. Neither the map nor the
 * returned span owns memory, so a block must be unregistered before it is freed.
 */
#include "mm/memory_blocks.h"

#include "res/bundle.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

namespace w32::mm {

namespace {
std::mutex g_lock;
std::map<std::uintptr_t, std::size_t> g_blocks; // start -> size
} // namespace

void RegisterMemoryBlock(const void* start, std::size_t size) {
    std::lock_guard<std::mutex> guard(g_lock);
    // Registering the same start again replaces its size.
    g_blocks[reinterpret_cast<std::uintptr_t>(start)] = size;
}

void UnregisterMemoryBlock(const void* start) {
    std::lock_guard<std::mutex> guard(g_lock);
    g_blocks.erase(reinterpret_cast<std::uintptr_t>(start));
}

namespace {

// The resources embedded in the program: what LockResource hands out.
std::optional<std::span<const unsigned char>> FindInBundle(const void* p) {
    const auto* at = static_cast<const unsigned char*>(p);
    const plat::ResourceBundle& bundle = plat::LinkedBundle();
    for (std::size_t i = 0; i < bundle.count; ++i) {
        const plat::ResourceEntry& e = bundle.entries[i];
        // The std comparison objects order unrelated pointers consistently, which the built-in
        // operators do not promise.
        if (std::less_equal<>()(e.begin, at) && std::less<>()(at, e.end))
            return std::span<const unsigned char>(at, std::size_t(e.end - at));
    }
    return std::nullopt;
}

} // namespace

std::optional<std::span<const unsigned char>> FindMemoryBlock(const void* p) {
    if (auto resource = FindInBundle(p)) return resource;
    std::lock_guard<std::mutex> guard(g_lock);
    auto at = reinterpret_cast<std::uintptr_t>(p);
    // The first block starting after p; only the one before it can hold p.
    auto it = g_blocks.upper_bound(at);
    if (it == g_blocks.begin()) return std::nullopt;
    --it;
    std::size_t offset = at - it->first;
    // With 16 bytes at 1000, 1010 leaves 6 bytes and 1016 is outside.
    if (offset > it->second || (offset == it->second && it->second != 0)) return std::nullopt;
    return std::span<const unsigned char>(static_cast<const unsigned char*>(p),
                                          it->second - offset);
}

} // namespace w32::mm
