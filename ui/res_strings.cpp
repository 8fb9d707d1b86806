#include "ui/res_strings.h"

#include "shell/process.h"

#include "w32/res.h"

using namespace w32;

namespace {

char slots[kStringSlotCount][kStringSlotBytes];

} // namespace

const char* LoadResString(int id, int slot) {
    const std::int16_t s = std::int16_t(slot);
    if (s < 0 || s >= kStringSlotCount) return "";
    // One less than the slot, as the game always asked: 510 characters at most.
    LoadStringA(hInst, std::uint16_t(id), slots[s], kStringSlotBytes - 1);
    return slots[s];
}
