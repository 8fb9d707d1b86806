#include "mm/headless_audio.h"
#include "mm/timer_queue.h"
#include "w32/kernel.h"
#include "w32/mm.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <chrono>
#include <thread>
#include <vector>

namespace w32 {
namespace {

struct CALLS {
    std::vector<std::uint64_t> at; // timeGetTime at each call
    UINT killSelfAfter = 0;
};

void Record(UINT id, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    auto* calls = reinterpret_cast<CALLS*>(user);
    calls->at.push_back(timeGetTime());
    if (calls->killSelfAfter && calls->at.size() == calls->killSelfAfter) timeKillEvent(id);
}

class VirtualTimers : public testing::Test {
protected:
    void SetUp() override { mm::headless::UseVirtualTime(1000); }
    void TearDown() override { mm::headless::UseRealTime(); }
};

TEST_F(VirtualTimers, APeriodicTimerRunsOncePerPeriodAsTimePasses) {
    TIMECAPS caps{};
    ASSERT_EQ(timeGetDevCaps(&caps, sizeof caps), TIMERR_NOERROR);
    EXPECT_EQ(caps.wPeriodMin, 1u);
    EXPECT_EQ(timeBeginPeriod(caps.wPeriodMin), TIMERR_NOERROR);
    CALLS calls;
    UINT id = timeSetEvent(caps.wPeriodMin, 0, Record, DWORD_PTR(&calls), TIME_PERIODIC);
    ASSERT_NE(id, 0u);
    Sleep(10);
    EXPECT_EQ(calls.at, (std::vector<std::uint64_t>{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008,
                                                    1009, 1010}));
    EXPECT_EQ(timeKillEvent(id), TIMERR_NOERROR);
    Sleep(10);
    EXPECT_EQ(calls.at.size(), 10u);
    EXPECT_EQ(timeKillEvent(id), MMSYSERR_INVALPARAM);
    EXPECT_EQ(timeEndPeriod(caps.wPeriodMin), TIMERR_NOERROR);
}

TEST_F(VirtualTimers, OneShotAndKillFromTheCallback) {
    CALLS once, selfKill;
    selfKill.killSelfAfter = 3;
    ASSERT_NE(timeSetEvent(5, 0, Record, DWORD_PTR(&once), TIME_ONESHOT), 0u);
    ASSERT_NE(timeSetEvent(2, 0, Record, DWORD_PTR(&selfKill), TIME_PERIODIC), 0u);
    Sleep(20);
    EXPECT_EQ(once.at, (std::vector<std::uint64_t>{1005}));
    EXPECT_EQ(selfKill.at, (std::vector<std::uint64_t>{1002, 1004, 1006}));
}

TEST(TimeSetEvent, RefusesWhatItCannotDo) {
    CALLS calls;
    EXPECT_EQ(timeSetEvent(0, 0, Record, DWORD_PTR(&calls), TIME_PERIODIC), 0u);
    EXPECT_EQ(timeSetEvent(1, 0, nullptr, 0, TIME_PERIODIC), 0u);
    EXPECT_EQ(timeSetEvent(1, 0, Record, DWORD_PTR(&calls), 0x100), 0u);
    EXPECT_EQ(timeGetDevCaps(nullptr, sizeof(TIMECAPS)), MMSYSERR_ERROR);
    EXPECT_EQ(timeBeginPeriod(0), TIMERR_NOCANDO);
}

// A late wake-up runs the missed periods back to back, but no more than the cap.
TEST(TimerQueue, CatchesUpOnMissedPeriodsUpToTheCap) {
    struct {
        std::uint64_t lateBy;
        int runs;
    } cases[] = {{1, 1}, {10, 10}, {50, 50}, {500, mm::TIMERQUEUE::kMaxCatchUp}};
    for (const auto& c : cases) {
        mm::TIMERQUEUE queue;
        CALLS calls;
        queue.Add(1, Record, DWORD_PTR(&calls), true, 0);
        EXPECT_EQ(queue.RunDue(c.lateBy), c.runs) << c.lateBy;
        EXPECT_GT(*queue.NextDeadline(), c.lateBy);
        EXPECT_EQ(queue.RunDue(c.lateBy + 1), 1); // back to one period at a time
    }
}

struct COUNTER {
    std::atomic<int> calls{0};
};

void Count(UINT, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) { ++reinterpret_cast<COUNTER*>(user)->calls; }

TEST(RealTimers, RunOnTheirOwnThreadWithoutDrift) {
    COUNTER counter;
    auto start = std::chrono::steady_clock::now();
    UINT id = timeSetEvent(1, 0, Count, DWORD_PTR(&counter), TIME_PERIODIC);
    ASSERT_NE(id, 0u);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    timeKillEvent(id);
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    int after = counter.calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_LE(counter.calls - after, 1); // at most one already under way
    // One call per elapsed period at most; a loaded machine may lag, but the
    // catch-up keeps the count near the periods (bench/ measures the jitter).
    EXPECT_GE(counter.calls, int(elapsed.count()) / 2);
    EXPECT_LE(counter.calls, int(elapsed.count()) + 1);
}

struct BLOCKED {
    std::mutex lock;
    std::atomic<int> entered{0};
    std::atomic<int> done{0};
};

void WaitForLock(UINT, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    auto* b = reinterpret_cast<BLOCKED*>(user);
    ++b->entered;
    std::lock_guard<std::mutex> guard(b->lock);
    ++b->done;
}

// The player kills its timer while a tick may be waiting for the player
// lock; timeKillEvent must return without waiting for that tick.
TEST(RealTimers, KillDoesNotWaitForACallbackThatWaitsForTheCaller) {
    BLOCKED blocked;
    std::unique_lock<std::mutex> held(blocked.lock);
    UINT id = timeSetEvent(1, 0, WaitForLock, DWORD_PTR(&blocked), TIME_PERIODIC);
    ASSERT_NE(id, 0u);
    while (blocked.entered == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
    EXPECT_EQ(timeKillEvent(id), TIMERR_NOERROR); // with the lock still held
    held.unlock();
    while (blocked.done == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(blocked.entered.load(), 1); // and no call came after the kill
}

} // namespace
} // namespace w32
