// The one clock all time of the layer comes from: GetTickCount, Sleep, window
// timers, and the multimedia timers (timeGetTime, timeSetEvent) of platform/mm.
//
// Real time (the default, and what the SDL backend uses) is the monotonic
// clock in milliseconds. Virtual time (the headless backend) moves only when
// the program waits: Sleep advances it, and a message loop with nothing to do
// jumps it to the next due window timer. A headless run is therefore
// deterministic and runs as fast as the CPU allows.
//
// The clock is usable from the first global constructor to the last global
// destructor; it is never destroyed.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace w32::plat {

// A source of callbacks due at given times, such as the multimedia timers.
// With the virtual clock there is no timer thread: every time the window
// thread moves virtual time forward, the clock steps it through each sink's
// due times in order and calls RunDue there, so a 1 ms periodic timer runs
// ten times during a Sleep(10), each time with Now() at its own deadline.
// With the real clock, sinks are never called; the multimedia timer runs its
// own thread and waits with Clock::WaitUntil.
class VirtualTimeSink {
  public:
    virtual ~VirtualTimeSink() = default;
    // The earliest time (ms on this clock) at which RunDue has work, or
    // kNever. Called with no lock of the clock held.
    virtual std::uint64_t NextDue() = 0;
    // Runs everything due at `now` (Now() equals `now` meanwhile). It may add
    // or remove sinks, and it must move NextDue() past `now`.
    virtual void RunDue(std::uint64_t now) = 0;
};

class Clock {
  public:
    static constexpr std::uint64_t kNever = UINT64_MAX;

    static Clock& Get();

    // Milliseconds on this clock. Any thread.
    std::uint64_t Now() const;
    bool IsVirtual() const;

    // Switch the source of time. Meant for start-up (the headless runner
    // switches before the game's global constructors run) and for tests.
    void UseRealTime();
    void UseVirtualTime(std::uint64_t startMs);

    // Waits until Now() >= deadline. Real time: the calling thread sleeps
    // (any thread; absolute deadlines do not drift). Virtual time: the same
    // as AdvanceTo, so only the window thread may call it.
    void WaitUntil(std::uint64_t deadline);
    // Virtual time only (does nothing with real time): moves time forward to
    // `target`, running every sink due on the way. A call made from inside a
    // sink's RunDue only moves the time.
    void AdvanceTo(std::uint64_t target);

    void AddSink(VirtualTimeSink* sink);
    void RemoveSink(VirtualTimeSink* sink);

  private:
    Clock() = default;
    std::uint64_t RealNow() const;
    std::vector<VirtualTimeSink*> SinksSnapshot();

    mutable std::mutex mutex_;
    bool virtual_ = false;
    std::uint64_t virtualNow_ = 0;
    bool runningSinks_ = false;
    std::vector<VirtualTimeSink*> sinks_;
};

// Called by Sleep (with its length) before it waits, on the window thread:
// the window manager presents the screen and queues pending input there.
// Null means nothing.
using SleepHook = void (*)(std::uint32_t ms);
void SetSleepHook(SleepHook hook);
SleepHook GetSleepHook();

} // namespace w32::plat
