/*
 * Tells time from either the monotonic clock or a stored counter, and in virtual mode runs due
 * sinks on the thread that moves the counter forward. One mutex guards the mode, the counter and
 * the sink list; it is released before a sink is called, so a sink may call back into the clock.
 */
#include "kernel/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace w32::plat {

Clock& Clock::Get() {
    static Clock* clock = new Clock(); // never destroyed: used by global destructors
    return *clock;
}

std::uint64_t Clock::RealNow() const {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::uint64_t Clock::Now() const {
    std::lock_guard lock(mutex_);
    return virtual_ ? virtualNow_ : RealNow();
}

bool Clock::IsVirtual() const {
    std::lock_guard lock(mutex_);
    return virtual_;
}

void Clock::UseRealTime() {
    std::lock_guard lock(mutex_);
    virtual_ = false;
}

void Clock::UseVirtualTime(std::uint64_t startMs) {
    std::lock_guard lock(mutex_);
    virtual_ = true;
    virtualNow_ = startMs;
}

void Clock::WaitUntil(std::uint64_t deadline) {
    if (IsVirtual()) {
        AdvanceTo(deadline);
        return;
    }
    using namespace std::chrono;
    // The deadline counts from steady_clock's epoch, as RealNow does, so it converts directly to a
    // time point; one already past returns at once.
    std::this_thread::sleep_until(steady_clock::time_point(milliseconds(deadline)));
}

std::vector<VirtualTimeSink*> Clock::SinksSnapshot() {
    std::lock_guard lock(mutex_);
    return sinks_;
}

void Clock::AdvanceTo(std::uint64_t target) {
    {
        std::lock_guard lock(mutex_);
        if (!virtual_ || target <= virtualNow_) return;
        // A call from inside RunDue must not start a second loop; the outer loop runs whatever has
        // become due.
        if (runningSinks_) {
            virtualNow_ = target;
            return;
        }
        runningSinks_ = true;
    }
    for (;;) {
        auto sinks = SinksSnapshot();
        std::uint64_t next = kNever;
        for (auto* s : sinks)
            next = std::min(next, s->NextDue());
        if (next > target) break;
        {
            std::lock_guard lock(mutex_);
            // A nested call may already have moved time past `next`; max keeps it from going back.
            // With time at 25 and a sink due at 12, RunDue gets 12 while time stays 25.
            virtualNow_ = std::max(virtualNow_, next);
        }
        for (auto* s : sinks) {
            auto live = SinksSnapshot(); // a RunDue may have removed it
            if (std::find(live.begin(), live.end(), s) == live.end()) continue;
            // Asked again because a sink run earlier in this round may have changed this one's due
            // time.
            if (s->NextDue() <= next) s->RunDue(next);
        }
    }
    std::lock_guard lock(mutex_);
    virtualNow_ = std::max(virtualNow_, target);
    runningSinks_ = false;
}

void Clock::AddSink(VirtualTimeSink* sink) {
    std::lock_guard lock(mutex_);
    sinks_.push_back(sink);
}

void Clock::RemoveSink(VirtualTimeSink* sink) {
    std::lock_guard lock(mutex_);
    sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
}

namespace {
std::atomic<SleepHook> g_sleepHook{nullptr};
}

void SetSleepHook(SleepHook hook) {
    g_sleepHook = hook;
}
SleepHook GetSleepHook() {
    return g_sleepHook;
}

} // namespace w32::plat
