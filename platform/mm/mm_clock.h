// The clock the multimedia calls read: the game's one clock.
#pragma once

#include <cstdint>

namespace w32::mm {

// Milliseconds of the game's clock (real monotonic, or the headless virtual one).
std::uint64_t ClockNowMs();
// True when time is the headless virtual clock: timers then run on the thread
// that moves the clock, as it passes their deadlines, and never on a thread.
bool ClockIsVirtual();

} // namespace w32::mm
