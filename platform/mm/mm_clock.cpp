#include "mm/mm_clock.h"

#include "mm/headless_audio.h"
#include "mm/timer_thread.h"

#include <atomic>
#include <chrono>

namespace w32::mm {

namespace {
std::atomic<bool> g_virtual{false};
std::atomic<std::uint64_t> g_virtualNow{0};
} // namespace

std::uint64_t ClockNowMs() {
    if (g_virtual) return g_virtualNow;
    using namespace std::chrono;
    return std::uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool ClockIsVirtual() { return g_virtual; }

namespace headless {

void UseVirtualTime(std::uint64_t startMs) {
    g_virtualNow = startMs;
    g_virtual = true;
}

void UseRealTime() { g_virtual = false; }

void AdvanceTime(std::uint64_t toMs) {
    for (;;) {
        auto next = Timers().NextDeadline();
        if (!next || *next > toMs) break;
        if (*next > g_virtualNow) g_virtualNow = *next;
        Timers().RunDue(g_virtualNow);
    }
    if (toMs > g_virtualNow) g_virtualNow = toMs;
}

} // namespace headless

} // namespace w32::mm
