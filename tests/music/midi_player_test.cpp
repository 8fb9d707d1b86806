/*
 * Plays small hand-built songs through MIDIMESSAGES and checks which messages reach the headless
 * MIDI recorder, and on which tick. Most cases write a song file, start it with Play and step the
 * player by calling TimerProc through Run; two let virtual time fire the timer instead. With
 * division 500 and the starting tempo of 500000 microseconds a quarter note, a millisecond tick
 * moves the song by 1, so expected ticks follow from the deltas. Taking the record empties it, so
 * anything a test leaves there turns up in its next check.
 */
#include "music/music_fixture.h"

#include <unistd.h>

namespace {

using namespace test;

// Program 5, note 0x3C on, the same note off 0x64 = 100 ticks later, end of track. The checks see
// messages packed with the status in the low byte, so 0x90 0x3C 0x64 becomes 0x643C90.
const Bytes kS1{0x00, 0xC0, 0x05, 0x00, 0x90, 0x3C, 0x64, 0x64,
                0x80, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00};
// Kinds for Only, which compares them with the status after masking off the channel. ANY_RESET
// must stay -1, the value Only tests for to keep resets.
constexpr int NOTE_OFF = 0x80, NOTE_ON = 0x90, CONTROL = 0xB0, PROGRAM = 0xC0, ANY_RESET = -1;

TEST(OpenMidiOut, ResetsThenSetsProgramZeroOnEveryChannel) {
    w32::mm::headless::UseVirtualTime(0);
    w32::mm::headless::RecordMidi(true);
    MIDIMESSAGES player;
    player.Open(0);
    std::vector<MIDIRECORD> expected{{MIDIRECORD::Open, 0}, {MIDIRECORD::Reset, 0}};
    for (w32::DWORD ch = 0; ch < 16; ++ch)
        expected.push_back({MIDIRECORD::Short, 0xC0 | ch});
    EXPECT_EQ(w32::mm::headless::TakeMidiRecord(), expected);
    player.Close();
    player.Close();
    EXPECT_EQ(w32::mm::headless::TakeMidiRecord(),
              (std::vector<MIDIRECORD>{{MIDIRECORD::Close, 0}}));
    w32::mm::headless::RecordMidi(false);
    w32::mm::headless::UseRealTime();
}

TEST(OpenMidiOut, WithoutADeviceTheplayerRunsSilent) {
    LOGCAPTURE log;
    w32::mm::headless::UseVirtualTime(0);
    w32::mm::headless::CloseSink();
    MIDIMESSAGES player;
    player.Open(0);
    EXPECT_EQ(player.Device(), nullptr);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{
                              "The default MIDI output device cannot be opened at this time."}));
    SONGFILES files;
    player.Play(files.Write("s1.mid", Song(500, {kS1})));
    EXPECT_NE(player.TimerId(), 0u);
    // Under virtual time the ticks run as the clock is advanced: 50 ms at a step of 1 gives
    // exactly 50.
    w32::mm::headless::AdvanceTime(w32::timeGetTime() + 50);
    EXPECT_EQ(player.Position(), 50.0f); // the song runs, nothing is heard
    player.Close();
    player.Close();
    w32::mm::headless::UseRealTime();
}

// Events with delta 0 play on tick 1, so the note-off falls on tick 1 + 100 = 101, where the end
// of the song also sends the reset. The restart waits for tick 102.
TEST_F(PlayerTest, LoopsAfterTheLastEvent) { // S1
    Play(files.Write("s1.mid", Song(500, {kS1})));
    EXPECT_EQ(Run(102), (std::vector<SENT>{{1, 0x05C0},
                                           {1, 0x643C90},
                                           {101, 0x403C80},
                                           {101, RESET},
                                           {102, 0x05C0},
                                           {102, 0x643C90}}));
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"TimerProc Restarting the music"}));
}

TEST_F(PlayerTest, AFirstDeltaComesOneTickLate) { // S2
    Play(files.Write("s2.mid", Song(500, {{0x64, 0x90, 0x3C, 0x64, 0x00, 0xFF, 0x2F, 0x00}})));
    EXPECT_EQ(Run(101), (std::vector<SENT>{{101, 0x643C90}, {101, RESET}}));
}

TEST_F(PlayerTest, ExpandsRunningStatus) { // S3
    // 0x3E 0x64 comes without a status byte and reuses the 0x90 before it; the device must still
    // get the whole message, at tick 1 + 10 = 11.
    Play(files.Write(
        "s3.mid", Song(500, {{0x00, 0x90, 0x3C, 0x64, 0x0A, 0x3E, 0x64, 0x00, 0xFF, 0x2F, 0x00}})));
    EXPECT_EQ(Run(11), (std::vector<SENT>{{1, 0x643C90}, {11, 0x643E90}, {11, RESET}}));
}

// S4: a tempo change takes effect for the tracks after it in the same tick.
TEST_F(PlayerTest, ATempoChangeActsOnLaterTracksOfTheSameTick) {
    const Bytes tempo{0x0A, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40, 0x00, 0xFF, 0x2F, 0x00};
    const Bytes notes{0x00, 0x90, 0x3C, 0x64, 0x64, 0x80, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00};
    // The tempo 0x0F4240 = 1000000 halves the step to 0.5 at tick 11. With the tempo track first,
    // the notes have moved 9 by tick 10 and the other 91 take 182 ticks: 192. With the notes
    // first, tick 11 still counts 1, and the other 90 take 180 ticks: 191.
    struct {
        Bytes file;
        int noteOff;
    } cases[] = {{Song(500, {tempo, notes}), 192}, {Song(500, {notes, tempo}), 191}};
    for (const auto& c : cases) {
        Play(files.Write("s4.mid", c.file));
        std::vector<SENT> sent = Run(c.noteOff);
        EXPECT_EQ(Only(sent, {NOTE_ON, NOTE_OFF, ANY_RESET}),
                  (std::vector<SENT>{{1, 0x643C90}, {c.noteOff, 0x403C80}, {c.noteOff, RESET}}));
        std::lock_guard<std::mutex> guard(player.Lock());
        // Reaching the end puts the starting tempo back, or the next round would begin at half
        // speed.
        EXPECT_EQ(player.Song().nTempo, 500000);
    }
}

// S5 and S6: the step of division 480 is the 32-bit float 0.96.
TEST_F(PlayerTest, CountsTicksInThirtyTwoBitFloats) {
    // The deltas decode to 3 * 128 + 96 = 480 and 2 * 16384 + 119 * 128 = 48000. Exact steps of
    // 0.96 would end the notes on ticks 501 and 50001; rounding in the running sum gives 502 and
    // 49970, so counting in a wider type changes the result.
    struct {
        Bytes track;
        int noteOff;
    } cases[] = {
        {{0x00, 0x90, 0x3C, 0x64, 0x83, 0x60, 0x80, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00}, 502},
        {{0x00, 0x90, 0x3C, 0x64, 0x82, 0xF7, 0x00, 0x80, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00},
         49970},
    };
    for (const auto& c : cases) {
        Play(files.Write("s5.mid", Song(480, {c.track})));
        EXPECT_EQ(Only(Run(c.noteOff), {NOTE_OFF}), (std::vector<SENT>{{c.noteOff, 0x403C80}}));
    }
}

TEST_F(PlayerTest, ADataByteWithoutStatusIsNeverPlayed) { // S7
    Play(files.Write("s7.mid", Song(500, {{0x00, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00}})));
    EXPECT_EQ(player.TimerId(), 0u);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{
                              "LoadMidiFile reports: Error encountered in file: Track 0 Offset 2: "
                              "Incorrect first byte.\n"}));
}

TEST_F(PlayerTest, ASongWithoutTracksResetsEveryTick) { // S8
    Play(files.Write("s8.mid", Header(1, 0, 480)));
    EXPECT_EQ(Run(3), (std::vector<SENT>{{1, RESET}, {2, RESET}, {3, RESET}}));
}

TEST_F(PlayerTest, AMissingSongLeavesThePlayingOneAlone) { // S9
    Play(files.Write("s1.mid", Song(500, {kS1})));
    w32::UINT timer = player.TimerId();
    Run(50);
    log.Take();
    std::string missing = files.Missing();
    // Goes past the fixture's Play, which would empty the record: a reset sent by the failed load
    // would show at tick 1 of the Run below.
    player.Play(missing.c_str());
    EXPECT_EQ(player.TimerId(), timer);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{
                              "LoadMidiFile reports: File cannot be loaded for reading.\n"}));
    // Run numbers its ticks from 1 again. After the 50 already played, the note-off due at 101
    // comes at 51 and the loop at 52.
    EXPECT_EQ(Run(52),
              (std::vector<SENT>{{51, 0x403C80}, {51, RESET}, {52, 0x05C0}, {52, 0x643C90}}));
}

TEST_F(PlayerTest, SeekingSendsOnlyControlAndProgramChanges) { // S10
    // The events lie at 0, 0, 0, 10, 10 and 20, and the track ends at 120. Seeking to 50 passes
    // all but the end, yet the notes and the pitch bend (0xE0) must not be sent.
    const Bytes track{0x00, 0xB0, 0x07, 0x64, 0x00, 0xC0, 0x05, 0x00, 0x90,
                      0x3C, 0x64, 0x0A, 0x80, 0x3C, 0x40, 0x00, 0xE0, 0x00,
                      0x40, 0x0A, 0xB0, 0x0A, 0x20, 0x64, 0xFF, 0x2F, 0x00};
    Play(files.Write("s10.mid", Song(500, {track})));
    {
        std::lock_guard<std::mutex> guard(player.Lock());
        player.Seek(50);
    }
    std::vector<SENT> sent;
    for (const MIDIRECORD& r : w32::mm::headless::TakeMidiRecord())
        sent.push_back({0, r.msg});
    EXPECT_EQ(sent, (std::vector<SENT>{{0, 0x6407B0}, {0, 0x05C0}, {0, 0x200AB0}}));
    // The end is 120 - 50 = 70 past the seek point and so comes at tick 71. A control or program
    // change sent a second time would show up here.
    EXPECT_EQ(Only(Run(71), {CONTROL, PROGRAM, ANY_RESET}), (std::vector<SENT>{{71, RESET}}));
}

// Mended: a tempo event reads at most its own length, and a short one or a
// tempo of 0 is ignored; the bytes after it stay in place.
TEST_F(PlayerTest, ATempoEventKeepsToItsLength) {
    // Lengths 0 and 2 and a tempo of 0 leave the step at 1, so the note ends at 1 + 10 = 11.
    // Length 4 takes the tempo from its first three bytes and skips 0x99; at a step of 0.5 the
    // note ends at 1 + 20 = 21.
    struct {
        Bytes tempoEvent;
        int noteOff;
    } cases[] = {
        {{0x00, 0xFF, 0x51, 0x00}, 11},
        {{0x00, 0xFF, 0x51, 0x02, 0x0F, 0x42}, 11},
        {{0x00, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x00}, 11},
        {{0x00, 0xFF, 0x51, 0x04, 0x0F, 0x42, 0x40, 0x99}, 21},
    };
    for (const auto& c : cases) {
        Bytes track = c.tempoEvent;
        Append(track, {0x00, 0x90, 0x3C, 0x64, 0x0A, 0x80, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00});
        Play(files.Write("tempo.mid", Song(500, {track})));
        EXPECT_EQ(Only(Run(c.noteOff), {NOTE_ON, NOTE_OFF}),
                  (std::vector<SENT>{{1, 0x643C90}, {c.noteOff, 0x403C80}}));
    }
}

// Mended: a meta event whose length needs two bytes is skipped whole.
TEST_F(PlayerTest, PlaysPastALongMetaEvent) {
    // The length 0x81 0x01 is 1 * 128 + 1 = 129, the number of filler bytes added next.
    Bytes track{0x00, 0xFF, 0x08, 0x81, 0x01};
    Append(track, Bytes(129, 0x20));
    Append(track, {0x00, 0x90, 0x3C, 0x64, 0x05, 0x80, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00});
    Play(files.Write("meta.mid", Song(500, {track})));
    EXPECT_EQ(Run(6), (std::vector<SENT>{{1, 0x643C90}, {6, 0x403C80}, {6, RESET}}));
}

TEST_F(PlayerTest, StopSilencesAndUnloadFrees) {
    Play(files.Write("s1.mid", Song(500, {kS1})));
    Run(5);
    player.Stop();
    EXPECT_EQ(w32::mm::headless::TakeMidiRecord(),
              (std::vector<MIDIRECORD>{{MIDIRECORD::Reset, 0}}));
    EXPECT_EQ(Run(200), std::vector<SENT>{}); // the old timer's ticks do nothing
    EXPECT_EQ(player.Song().nTracks, 1);
    player.Unload();
    EXPECT_EQ(player.Song().pTracks, nullptr);
    player.Play(nullptr); // reloads the last song
    // The record was last taken before Unload, so this also shows that neither Unload after a Stop
    // nor the reload sends anything.
    EXPECT_EQ(Run(1), (std::vector<SENT>{{1, 0x05C0}, {1, 0x643C90}}));
}

TEST_F(PlayerTest, TheTimerDrivesThePlayerOnePeriodAMillisecond) {
    Play(files.Write("s1.mid", Song(500, {kS1})));
    w32::DWORD start = w32::timeGetTime();
    w32::mm::headless::AdvanceTime(start + 100);
    EXPECT_EQ(w32::mm::headless::TakeMidiRecord().size(), 2u);
    w32::mm::headless::AdvanceTime(start + 101);
    EXPECT_EQ(w32::mm::headless::TakeMidiRecord(),
              (std::vector<MIDIRECORD>{{MIDIRECORD::Short, 0x403C80}, {MIDIRECORD::Reset, 0}}));
}

} // namespace
