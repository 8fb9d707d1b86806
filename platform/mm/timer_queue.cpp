/*
 * Holds timed callbacks and runs those due at a time the caller passes in. RunDue repeats three
 * steps: TakeDue picks an event under the lock, the callback runs without it, and Finished clears
 * the running mark. That lets a callback call Add or Kill itself. Kill uses the running marks to
 * wait for callbacks on other threads.
 */
#include "mm/timer_queue.h"

namespace w32::mm {

UINT TIMERQUEUE::Add(UINT periodMs, LPTIMECALLBACK callback, DWORD_PTR user, bool periodic,
                     std::uint64_t nowMs) {
    std::lock_guard<std::mutex> guard(m_lock);
    UINT id = m_nextId++;
    // Skips 0 on wraparound, since timeSetEvent returns 0 for failure.
    if (m_nextId == 0) m_nextId = 1;
    m_events[id] = EVENT{periodMs, callback, user, periodic, nowMs + periodMs, 0};
    return id;
}

bool TIMERQUEUE::Kill(UINT id) {
    std::unique_lock<std::mutex> lock(m_lock);
    const bool existed = m_events.erase(id) != 0;
    // The event is erased first, so it cannot start again during the wait. A one-shot already
    // running has left m_events, so Kill waits for it yet returns false.
    m_finished.wait(lock, [&] { return !RunningElsewhere(id); });
    return existed;
}

bool TIMERQUEUE::RunningElsewhere(UINT id) const {
    // This thread's own entry is ignored, or a callback killing its own timer would wait for
    // itself forever.
    for (const RUNNING& r : m_running)
        if (r.id == id && r.thread != std::this_thread::get_id()) return true;
    return false;
}

void TIMERQUEUE::Finished(UINT id) {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (auto it = m_running.begin(); it != m_running.end(); ++it)
            if (it->id == id && it->thread == std::this_thread::get_id()) {
                m_running.erase(it);
                break;
            }
    }
    // Wakes all waiters, as they may be waiting for different ids.
    m_finished.notify_all();
}

// Picks the earliest due event and moves its deadline on (or removes a
// one-shot) before its callback runs, so a Kill from the callback holds; and
// marks it as running on this thread until Finished.
bool TIMERQUEUE::TakeDue(std::uint64_t nowMs, UINT& id, EVENT& event) {
    std::lock_guard<std::mutex> guard(m_lock);
    auto due = m_events.end();
    for (auto it = m_events.begin(); it != m_events.end(); ++it)
        if (it->second.deadline <= nowMs &&
            (due == m_events.end() || it->second.deadline < due->second.deadline))
            due = it;
    if (due == m_events.end()) return false;
    id = due->first;
    // A copy, because the stored event may be erased before the callback runs.
    event = due->second;
    m_running.push_back(RUNNING{id, std::this_thread::get_id()});
    EVENT& stored = due->second;
    if (!stored.periodic) {
        m_events.erase(due);
        return true;
    }
    stored.deadline += stored.period;
    if (++stored.catchUp >= kMaxCatchUp && stored.deadline <= nowMs) {
        // Too far behind: give up the missed periods and keep the phase.
        std::uint64_t behind = (nowMs - stored.deadline) / stored.period + 1;
        // With period 10, deadline 110 and now 145, behind is 35 / 10 + 1 = 4 and the deadline
        // becomes 150.
        stored.deadline += behind * stored.period;
    }
    if (stored.deadline > nowMs) stored.catchUp = 0;
    return true;
}

int TIMERQUEUE::RunDue(std::uint64_t nowMs) {
    int ran = 0;
    UINT id;
    EVENT event;
    // An event several periods late can run more than once in this loop.
    while (TakeDue(nowMs, id, event)) {
        event.callback(id, 0, event.user, 0, 0);
        Finished(id);
        ++ran;
    }
    return ran;
}

std::optional<std::uint64_t> TIMERQUEUE::NextDeadline() const {
    std::lock_guard<std::mutex> guard(m_lock);
    std::optional<std::uint64_t> next;
    for (const auto& [id, event] : m_events)
        if (!next || event.deadline < *next) next = event.deadline;
    return next;
}

bool TIMERQUEUE::Empty() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_events.empty();
}

} // namespace w32::mm
