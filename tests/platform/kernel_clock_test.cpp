/*
 * Checks that GetTickCount and Sleep follow the one shared Clock, in virtual and in real time. The
 * fixture sets virtual time to 5000 before each of its tests and goes back to real time
 * afterwards, which the last test depends on. Sinks added to the clock run at their own deadlines
 * while Sleep or AdvanceTo moves time forward.
 */
#include "kernel/clock.h"
#include "w32/kernel.h"

#include <gtest/gtest.h>

#include <vector>

using w32::plat::Clock;

namespace {

class VirtualClock : public ::testing::Test {
  protected:
    void SetUp() override { Clock::Get().UseVirtualTime(5000); }
    void TearDown() override { Clock::Get().UseRealTime(); }
};

// A periodic source like a 1 ms multimedia timer: records when it ran.
struct PeriodicSink : w32::plat::VirtualTimeSink {
    std::uint64_t next, period;
    std::vector<std::uint64_t> ran;
    std::vector<w32::DWORD> ticksSeen;
    PeriodicSink(std::uint64_t first, std::uint64_t every) : next(first), period(every) {}
    std::uint64_t NextDue() override { return next; }
    void RunDue(std::uint64_t now) override {
        ran.push_back(now);
        ticksSeen.push_back(w32::GetTickCount());
        next = now + period;
    }
};

TEST_F(VirtualClock, SleepAdvancesTickCountExactly) {
    EXPECT_EQ(w32::GetTickCount(), 5000u);
    w32::Sleep(250);
    EXPECT_EQ(w32::GetTickCount(), 5250u);
    w32::Sleep(0);
    EXPECT_EQ(w32::GetTickCount(), 5250u);
}

TEST_F(VirtualClock, SinkRunsAtEachOfItsDeadlinesDuringOneSleep) {
    // First due at 5001 and then every tick, so sleeping 10 from 5000 gives ten runs, the last
    // exactly at 5010.
    PeriodicSink sink(5001, 1);
    Clock::Get().AddSink(&sink);
    w32::Sleep(10);
    Clock::Get().RemoveSink(&sink);
    ASSERT_EQ(sink.ran.size(), 10u);
    for (std::size_t i = 0; i < sink.ran.size(); ++i) {
        EXPECT_EQ(sink.ran[i], 5001 + i);
        EXPECT_EQ(sink.ticksSeen[i], 5001 + i) << "Now() inside the callback is its deadline";
    }
    EXPECT_EQ(w32::GetTickCount(), 5010u);
}

TEST_F(VirtualClock, RemovedSinkIsNotCalledAgain) {
    PeriodicSink sink(5002, 5);
    Clock::Get().AddSink(&sink);
    // Passes the deadline at 5002 once; the next one, 5007, lies well before 5100 and would run if
    // the sink were still registered.
    Clock::Get().AdvanceTo(5003);
    Clock::Get().RemoveSink(&sink);
    Clock::Get().AdvanceTo(5100);
    EXPECT_EQ(sink.ran.size(), 1u);
}

TEST_F(VirtualClock, AdvanceNeverGoesBack) {
    Clock::Get().AdvanceTo(4000);
    EXPECT_EQ(Clock::Get().Now(), 5000u);
}

TEST(RealClock, SleepWaitsAtLeastItsTime) {
    ASSERT_FALSE(Clock::Get().IsVirtual());
    w32::DWORD before = w32::GetTickCount();
    w32::Sleep(20);
    EXPECT_GE(w32::GetTickCount() - before, 20u);
}

} // namespace
