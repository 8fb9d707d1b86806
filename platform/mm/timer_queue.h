// The multimedia timers' schedule: periodic and one-shot events with absolute
// deadlines. It never calls a callback while holding its own lock.
#pragma once

#include "w32/mm.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace w32::mm {

class TIMERQUEUE {
  public:
    // A late run catches up on at most this many missed periods of one timer.
    static constexpr int kMaxCatchUp = 50;

    UINT Add(UINT periodMs, LPTIMECALLBACK callback, DWORD_PTR user, bool periodic,
             std::uint64_t nowMs);
    // Removes the timer; once it returns, no callback of it runs or will run.
    // A callback of it in progress on another thread is waited for, so the
    // caller must not hold anything that callback waits for; from inside its
    // own callback Kill returns at once. False when the timer did not exist.
    bool Kill(UINT id);
    // Runs every callback whose deadline is at or before nowMs, in deadline
    // order, advancing periodic deadlines by whole periods. Returns the number
    // of callbacks run.
    int RunDue(std::uint64_t nowMs);
    std::optional<std::uint64_t> NextDeadline() const;
    bool Empty() const;

  private:
    struct EVENT {
        UINT period;
        LPTIMECALLBACK callback;
        DWORD_PTR user;
        bool periodic;
        std::uint64_t deadline;
        int catchUp; // periods run back to back in the current late run
    };
    // A callback under way, and the thread that runs it.
    struct RUNNING {
        UINT id;
        std::thread::id thread;
    };
    bool TakeDue(std::uint64_t nowMs, UINT& id, EVENT& event);
    void Finished(UINT id);
    bool RunningElsewhere(UINT id) const;

    mutable std::mutex m_lock;
    std::condition_variable m_finished;
    std::map<UINT, EVENT> m_events;
    std::vector<RUNNING> m_running;
    UINT m_nextId = 1;
};

} // namespace w32::mm
