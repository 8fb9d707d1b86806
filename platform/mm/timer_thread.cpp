#include "mm/timer_thread.h"

#include "kernel/clock.h"
#include "mm/mm_clock.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <sys/prctl.h>

namespace w32::mm {

namespace {

// With the real clock one thread serves every timer: it sleeps to the next
// absolute deadline of the monotonic clock and runs what is due. It lives
// until the process ends. With the virtual clock it stays idle.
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
        using Clock = std::chrono::steady_clock; // the real clock's time base
        prctl(PR_SET_TIMERSLACK, 1UL);           // wake at the deadline, not up to 50 us after it
        std::unique_lock<std::mutex> lock(m_lock);
        while (!m_quit) {
            m_changed = false;
            auto next = Timers().NextDeadline();
            if (!next || ClockIsVirtual()) {
                m_wake.wait(lock, [this] { return m_quit || m_changed; });
                continue;
            }
            auto deadline = Clock::time_point(std::chrono::milliseconds(*next));
            if (m_wake.wait_until(lock, deadline, [this] { return m_quit || m_changed; })) continue;
            lock.unlock();
            if (!ClockIsVirtual()) Timers().RunDue(ClockNowMs());
            lock.lock();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::thread m_thread;
    bool m_quit = false;
    bool m_changed = false;
};

// With the virtual clock the timers run as it moves, on the thread moving it.
class VIRTUALTIMERS : public plat::VirtualTimeSink {
  public:
    std::uint64_t NextDue() override {
        return Timers().NextDeadline().value_or(plat::Clock::kNever);
    }
    void RunDue(std::uint64_t now) override { Timers().RunDue(now); }
};

} // namespace

// Never destroyed: the clock, which is never destroyed either, may reach it
// from global destructors.
TIMERQUEUE& Timers() {
    static TIMERQUEUE* queue = [] {
        auto* q = new TIMERQUEUE;
        plat::Clock::Get().AddSink(new VIRTUALTIMERS);
        return q;
    }();
    return *queue;
}

void WakeTimerThread() {
    static TIMERTHREAD thread;
    if (!ClockIsVirtual()) thread.Wake();
}

} // namespace w32::mm
