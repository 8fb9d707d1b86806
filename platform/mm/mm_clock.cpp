/*
 * Forwards to the single plat::Clock, so the multimedia calls and the headless time controls act
 * on the same time; no state is kept here.
 */
#include "mm/mm_clock.h"

#include "kernel/clock.h"
#include "mm/headless_audio.h"

namespace w32::mm {

std::uint64_t ClockNowMs() {
    return plat::Clock::Get().Now();
}

bool ClockIsVirtual() {
    return plat::Clock::Get().IsVirtual();
}

namespace headless {

void UseVirtualTime(std::uint64_t startMs) {
    plat::Clock::Get().UseVirtualTime(startMs);
}
void UseRealTime() {
    plat::Clock::Get().UseRealTime();
}
void AdvanceTime(std::uint64_t toMs) {
    plat::Clock::Get().AdvanceTo(toMs);
}

} // namespace headless

} // namespace w32::mm
