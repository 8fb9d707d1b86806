// GetTickCount and Sleep, both on the one clock.
#include "kernel/clock.h"
#include "w32/kernel.h"

namespace w32 {

DWORD GetTickCount() {
    return static_cast<DWORD>(plat::Clock::Get().Now());
}

void Sleep(DWORD ms) {
    if (auto hook = plat::GetSleepHook()) hook(ms);
    auto& clock = plat::Clock::Get();
    clock.WaitUntil(clock.Now() + ms);
}

} // namespace w32
