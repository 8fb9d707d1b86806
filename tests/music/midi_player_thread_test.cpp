// The player on the real timer thread: starting and stopping at random
// moments never lets a tick send after Stop has returned, and never frees
// what a tick is using (this test also runs under ThreadSanitizer).
#include "music/music_fixture.h"

#include <chrono>
#include <random>
#include <thread>

namespace {

using namespace test;

TEST(PlayerThread, NothingIsSentAfterStopReturns) {
    w32::mm::headless::UseRealTime();
    w32::mm::headless::RecordMidi(true);
    SONGFILES files;
    // A note every tick, and a loop every 40 ticks.
    Bytes track;
    for (int i = 0; i < 20; ++i)
        Append(track, {0x01, 0x90, 0x3C, 0x64, 0x01, 0x80, 0x3C, 0x40});
    Append(track, {0x00, 0xFF, 0x2F, 0x00});
    const char* path = files.Write("dense.mid", Song(500, {track}));
    MIDIMESSAGES player;
    player.Open(0);
    std::mt19937 random(7);
    int ticked = 0;
    for (int i = 0; i < 1000; ++i) {
        player.Play(path);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        if (i % 2)
            player.Stop();
        else
            player.Unload();
        std::vector<MIDIRECORD> before = w32::mm::headless::TakeMidiRecord();
        ASSERT_FALSE(before.empty());
        ASSERT_EQ(before.back().kind, MIDIRECORD::Reset) << "a tick sent during Stop's pause";
        ticked += before.size() > 2;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        ASSERT_TRUE(w32::mm::headless::TakeMidiRecord().empty()) << "a tick sent after Stop";
    }
    EXPECT_GT(ticked, 100); // the timer really ran during most plays
    player.Close();
    player.Close();
    w32::mm::headless::RecordMidi(false);
}

} // namespace
