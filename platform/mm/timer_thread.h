// The multimedia timers' own thread (real clock) or their virtual-time driver.
#pragma once

#include "mm/timer_queue.h"

#include <cstdint>

namespace w32::mm {

TIMERQUEUE& Timers();
// Wakes the timer thread after a timer was added (starts it on first use).
// With the virtual clock there is no thread.
void WakeTimerThread();

} // namespace w32::mm
