// The multimedia timers' schedule: periodic and one-shot events with absolute
// deadlines. It never calls a callback while holding its own lock.
#pragma once

#include "w32/mm.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace w32::mm {

class TIMERQUEUE {
public:
    // A late run catches up on at most this many missed periods of one timer.
    static constexpr int kMaxCatchUp = 50;

    UINT Add(UINT periodMs, LPTIMECALLBACK callback, DWORD_PTR user, bool periodic,
             std::uint64_t nowMs);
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
    bool TakeDue(std::uint64_t nowMs, UINT& id, EVENT& event);

    mutable std::mutex m_lock;
    std::map<UINT, EVENT> m_events;
    UINT m_nextId = 1;
};

} // namespace w32::mm
