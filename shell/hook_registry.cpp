#include "shell/hook_registry.h"

#include <vector>

namespace {

// Filled during static initialisation, from any translation unit.
std::vector<HOOKENTRY>& Entries() {
    static std::vector<HOOKENTRY> entries;
    return entries;
}

} // namespace

void RegisterHookSlot(const HOOKENTRY& entry) {
    Entries().push_back(entry);
}

std::span<const HOOKENTRY> RegisteredHooks() {
    return Entries();
}
