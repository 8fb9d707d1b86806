// Window timers on the one clock. A due timer yields one WM_TIMER however
// many periods have passed; the next is due one period after it was taken.
#include "kernel/clock.h"
#include "user/internal.h"

#include <algorithm>
#include <vector>

namespace w32::plat {
namespace {

// Keeps a flat list of window timers that is compared with the clock only when asked. SetTimer
// adds or rearms an entry, TakeDueTimer turns the most overdue one into a WM_TIMER message and
// rearms it, and NextTimerDue gives the earliest due time. Entries leave through KillTimer or, for
// a whole window, KillTimersOf.
struct Timer {
    HWND hwnd;
    UINT_PTR id;
    UINT period;
    std::uint64_t due;
};

std::vector<Timer>& Timers() {
    static auto* timers = new std::vector<Timer>();
    return *timers;
}

constexpr UINT kMinimumPeriod = 10;

} // namespace

bool TakeDueTimer(MSG* msg) {
    std::uint64_t now = Clock::Get().Now();
    Timer* best = nullptr;
    for (auto& t : Timers())
        if (t.due <= now && FindWindowOf(t.hwnd) && (!best || t.due < best->due)) best = &t;
    if (!best) return false;
    *msg = MSG{best->hwnd, WM_TIMER, best->id, 0, 0, {}};
    // Counted from now, not from the old due time: a 100 ms timer due at 1000 but taken at 1350 is
    // next due at 1450.
    best->due = now + best->period;
    return true;
}

std::uint64_t NextTimerDue() {
    // Stays kNever when no live window has a timer.
    std::uint64_t next = Clock::kNever;
    for (const auto& t : Timers())
        if (FindWindowOf(t.hwnd)) next = std::min(next, t.due);
    return next;
}

void KillTimersOf(Window* w) {
    auto& timers = Timers();
    timers.erase(std::remove_if(timers.begin(), timers.end(),
                                [w](const Timer& t) { return t.hwnd == w->handle; }),
                 timers.end());
}

} // namespace w32::plat

namespace w32 {
using namespace plat;

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    if (!FindWindowOf(hwnd) || proc || id == 0) return 0;
    UINT period = std::max(elapse, kMinimumPeriod);
    std::uint64_t due = Clock::Get().Now() + period;
    // The same window and id rearm in place, so a pair occurs once and KillTimer need erase only
    // one entry.
    for (auto& t : Timers())
        if (t.hwnd == hwnd && t.id == id) {
            t.period = period;
            t.due = due;
            return id;
        }
    Timers().push_back(Timer{hwnd, id, period, due});
    return id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    auto& timers = Timers();
    auto it = std::find_if(timers.begin(), timers.end(),
                           [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == timers.end()) return FALSE;
    timers.erase(it);
    return TRUE;
}

} // namespace w32
