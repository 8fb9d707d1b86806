/*
 * Checks the multimedia timers in three ways. Under virtual time a Sleep moves the clock and the
 * callbacks due on the way run at exact, comparable times. Under real time the callbacks come from
 * another thread, so those tests share atomics with them and check bounds instead of exact times.
 * One test drives a TIMERQUEUE directly and passes the time in as a number. A callback finds its
 * state through the user argument, which points to a local of the test, so a timer must have ended
 * before that local goes.
 */
#include "mm/headless_audio.h"
#include "mm/timer_queue.h"
#include "w32/kernel.h"
#include "w32/mm.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace w32 {
namespace {

struct CALLS {
    std::vector<std::uint64_t> at; // timeGetTime at each call
    // 0 lets the timer run on; any other value is the number of the call in which Record kills it.
    UINT killSelfAfter = 0;
};

void Record(UINT id, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    auto* calls = reinterpret_cast<CALLS*>(user);
    calls->at.push_back(timeGetTime());
    // The time is stored first, so the count includes the present call: with 3 and a period of 2
    // the calls at 1002, 1004 and 1006 are kept and the last of them kills the timer.
    if (calls->killSelfAfter && calls->at.size() == calls->killSelfAfter) timeKillEvent(id);
}

class VirtualTimers : public testing::Test {
  protected:
    // The clock starts at 1000, so a period of 5 first falls due at 1005.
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
    // The first call comes one full period after the start, not at 1000, and the call due exactly
    // when the sleep ends, at 1010, still runs.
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
    // Long enough to show a one-shot that repeats or a killed timer that goes on.
    Sleep(20);
    EXPECT_EQ(once.at, (std::vector<std::uint64_t>{1005}));
    EXPECT_EQ(selfKill.at, (std::vector<std::uint64_t>{1002, 1004, 1006}));
}

TEST(TimeSetEvent, RefusesWhatItCannotDo) {
    CALLS calls;
    // A refusal is the id 0, which is why the other tests assert an id other than 0 before they go
    // on.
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
        // With period 1 from time 0 the deadlines are 1, 2, 3 and so on, so a wake-up at 10 owes
        // ten calls, the one at 10 included.
        queue.Add(1, Record, DWORD_PTR(&calls), true, 0);
        EXPECT_EQ(queue.RunDue(c.lateBy), c.runs) << c.lateBy;
        // This holds after the cap too: at 500 the periods beyond kMaxCatchUp are dropped, not
        // kept for the next wake-up, so 501 owes a single call.
        EXPECT_GT(*queue.NextDeadline(), c.lateBy);
        EXPECT_EQ(queue.RunDue(c.lateBy + 1), 1); // back to one period at a time
    }
}

struct COUNTER {
    std::atomic<int> calls{0};
};

void Count(UINT, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    ++reinterpret_cast<COUNTER*>(user)->calls;
}

TEST(RealTimers, RunOnTheirOwnThreadWithoutDrift) {
    COUNTER counter;
    auto start = std::chrono::steady_clock::now();
    UINT id = timeSetEvent(1, 0, Count, DWORD_PTR(&counter), TIME_PERIODIC);
    ASSERT_NE(id, 0u);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    timeKillEvent(id);
    // The span runs from before the timer was set to after it was killed, so it covers every call.
    // The cast drops the fraction of a millisecond.
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    int after = counter.calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(counter.calls - after, 0); // a call under way ended before the kill returned
    // One call per elapsed period at most; a loaded machine may lag, but the
    // catch-up keeps the count near the periods (bench/ measures the jitter).
    EXPECT_GE(counter.calls, int(elapsed.count()) / 2);
    EXPECT_LE(counter.calls, int(elapsed.count()) + 1);
}

struct SLOWCALL {
    std::atomic<int> entered{0};
    std::atomic<int> done{0};
};

void SlowCall(UINT, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    auto* call = reinterpret_cast<SLOWCALL*>(user);
    ++call->entered;
    // A call lasts 20 periods, so the kill arrives while it is still running. With entered raised
    // before the sleep and done after it, equal counts mean that no call is under way.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ++call->done;
}

// The player frees its song once timeKillEvent returns: a callback under way
// must have ended by then, and none may follow (the callback's object is
// this test's, gone when it ends).
TEST(RealTimers, KillWaitsForACallbackInProgress) {
    SLOWCALL call;
    UINT id = timeSetEvent(1, 0, SlowCall, DWORD_PTR(&call), TIME_PERIODIC);
    ASSERT_NE(id, 0u);
    // Without this wait the kill could come before the first call, and there would be nothing for
    // it to wait for.
    while (call.entered == 0)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    EXPECT_EQ(timeKillEvent(id), TIMERR_NOERROR);
    const int entered = call.entered;
    EXPECT_EQ(call.done.load(), entered) << "the kill returned during a call";
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(call.entered.load(), entered) << "a call came after the kill";
}

struct SELFKILL {
    std::atomic<UINT> id{0};
    std::atomic<int> calls{0};
    std::atomic<bool> killed{false};
};

void KillSelf(UINT id, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    auto* s = reinterpret_cast<SELFKILL*>(user);
    ++s->calls;
    // The flag is set only after timeKillEvent has returned. If the kill waited for the running
    // callback, the flag would stay false and the test's loop would not end.
    s->killed = timeKillEvent(id) == TIMERR_NOERROR; // must not wait for itself
}

TEST(RealTimers, ACallbackKillsItsOwnTimerWithoutWaiting) {
    SELFKILL s;
    UINT id = timeSetEvent(1, 0, KillSelf, DWORD_PTR(&s), TIME_PERIODIC);
    ASSERT_NE(id, 0u);
    while (!s.killed)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The 10 ms above are ten periods, so a timer still alive would have raised the count beyond
    // 1.
    EXPECT_EQ(s.calls.load(), 1);
    EXPECT_EQ(timeKillEvent(id), MMSYSERR_INVALPARAM) << "gone already";
}

} // namespace
} // namespace w32
