#include "mm/timer_thread.h"

#include "mm/mm_clock.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace w32::mm {

namespace {

// One thread serves every timer. It sleeps to the next absolute deadline of
// the monotonic clock and runs what is due; it lives until the process ends.
class TIMERTHREAD {
public:
    ~TIMERTHREAD() {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_quit = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable()) m_thread.join();
    }

    void Wake() {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_changed = true;
            if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
        }
        m_wake.notify_all();
    }

private:
    void Run() {
        using Clock = std::chrono::steady_clock;
        std::unique_lock<std::mutex> lock(m_lock);
        while (!m_quit) {
            m_changed = false;
            auto next = Timers().NextDeadline();
            if (!next) {
                m_wake.wait(lock, [this] { return m_quit || m_changed; });
                continue;
            }
            auto deadline = Clock::time_point(std::chrono::milliseconds(*next));
            if (m_wake.wait_until(lock, deadline, [this] { return m_quit || m_changed; })) continue;
            lock.unlock();
            Timers().RunDue(ClockNowMs());
            lock.lock();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::thread m_thread;
    bool m_quit = false;
    bool m_changed = false;
};

TIMERTHREAD& Thread() {
    static TIMERTHREAD thread;
    return thread;
}

} // namespace

TIMERQUEUE& Timers() {
    static TIMERQUEUE queue;
    return queue;
}

void WakeTimerThread() {
    if (!ClockIsVirtual()) Thread().Wake();
}

} // namespace w32::mm
