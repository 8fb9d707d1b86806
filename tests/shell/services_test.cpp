/*
 * Checks small shell services at their edges: the delay, the log, the step label and wave
 * playback. The delay runs on a virtual clock that the fixture switches back to real time, so
 * later tests are not left on it.
 */
#include "shell/breadcrumb.h"
#include "own_temp_path.h"
#include "shell/delay.h"
#include "shell/log.h"
#include "shell/waves.h"

#include "platform/kernel/clock.h"
#include "w32/kernel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

using w32::plat::Clock;

class VirtualClock : public ::testing::Test {
  protected:
    void TearDown() override { Clock::Get().UseRealTime(); }
};

TEST_F(VirtualClock, DelaySleepsAtLeastOnceAndWaitsItsTime) {
    struct Case {
        std::uint64_t start;
        w32::DWORD ms;
    };
    const Case cases[] = {
        {1000, 0}, {1000, 250}, {0xFFFFFFFFull - 10, 100}, // the tick count wraps during the wait
    };
    for (const Case& c : cases) {
        Clock::Get().UseVirtualTime(c.start);
        Delay(c.ms);
        const std::uint64_t waited = Clock::Get().Now() - c.start;
        EXPECT_GE(waited, std::max<std::uint64_t>(c.ms, 1)) << c.start << " " << c.ms;
        EXPECT_LE(waited, c.ms + 2u) << c.start << " " << c.ms;
    }
}

TEST(Log, StaysOffAndWritesNoFile) {
    const auto dir = OwnTempPath("om2_log_test");
    std::filesystem::create_directories(dir);
    const auto old = std::filesystem::current_path();
    // The log's name is relative, so an own working directory keeps a stray log.txt from deciding
    // the result.
    std::filesystem::current_path(dir);
    std::filesystem::remove("log.txt");
    EXPECT_EQ(LogMessage("LoadMidiFile reports: %s\n", "nothing"), 1);
    EXPECT_FALSE(std::filesystem::exists("log.txt"));
    std::filesystem::current_path(old);
}

TEST(Breadcrumb, KeepsTheLastLabelAndCutsAnOverlongOne) {
    SetStep("ActionCompleteEn 4");
    EXPECT_STREQ(szStep, "ActionCompleteEn 4");
    const std::string longLabel(100, 'x');
    SetStep(longLabel.c_str());
    // The last byte of the label is kept for the terminating zero.
    EXPECT_EQ(std::strlen(szStep), kStepLabelSize - 1u);
}

TEST(Waves, NumbersOutsideTheTablePlayNothing) {
    for (int n : {-1, kWaveCount, 1000})
        EXPECT_EQ(PlayWave(n), w32::FALSE) << n;
    FreeWaves();
    EXPECT_EQ(PlayWave(0), w32::FALSE); // nothing loaded
}

} // namespace
