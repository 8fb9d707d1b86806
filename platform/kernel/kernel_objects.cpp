/*
 * Keeps the process's kernel objects in one map from handle number to owned object. Adding gives
 * the table ownership, finding lends a raw pointer, and closing removes and destroys the object.
 * The mutex covers the map alone, not what a caller does with a found pointer.
 */
#include "kernel/kernel_objects.h"
#include "w32/kernel.h"

#include <mutex>
#include <unordered_map>

namespace w32::plat {
namespace {

struct Table {
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, std::unique_ptr<KernelObject>> objects;
    std::uintptr_t next = 0x100;
};

Table& Objects() {
    static Table* table = new Table(); // outlives global destructors
    return *table;
}

} // namespace

HANDLE AddKernelObject(std::unique_ptr<KernelObject> object) {
    auto& t = Objects();
    std::lock_guard lock(t.mutex);
    std::uintptr_t id = t.next;
    // Handles run 0x100, 0x104, 0x108, so none is null.
    t.next += 4;
    t.objects.emplace(id, std::move(object));
    return reinterpret_cast<HANDLE>(id);
}

KernelObject* FindKernelObject(HANDLE h) {
    auto& t = Objects();
    std::lock_guard lock(t.mutex);
    auto it = t.objects.find(reinterpret_cast<std::uintptr_t>(h));
    return it == t.objects.end() ? nullptr : it->second.get();
}

bool CloseKernelObject(HANDLE h) {
    // Declared outside the inner block so that the destructor, which may close files, runs after
    // the lock is released and cannot deadlock by using the table.
    std::unique_ptr<KernelObject> doomed;
    {
        auto& t = Objects();
        std::lock_guard lock(t.mutex);
        auto it = t.objects.find(reinterpret_cast<std::uintptr_t>(h));
        if (it == t.objects.end()) return false;
        doomed = std::move(it->second);
        t.objects.erase(it);
    }
    return true; // `doomed` is destroyed outside the lock
}

} // namespace w32::plat

namespace w32 {

BOOL CloseHandle(HANDLE object) {
    return plat::CloseKernelObject(object) ? TRUE : FALSE;
}

} // namespace w32
