/*
 * Checks the MIDI reader by what it accepts, the exact text it gives for what it refuses, and the
 * song record it fills. Most inputs are built in memory with the helpers of midi_bytes.h and go
 * through CheckMidiBytes, where a null result means accepted; two tests go through LoadMidiFile
 * with real paths. ReadVarLen, the reader of variable-length numbers, is tested by itself at the
 * end. A filled song owns its tracks, so each test that loads one hands it to FreeMidiTracks.
 */
#include "music/midi_file.h"
#include "own_temp_path.h"

#include "music/midi_bytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using test::Append;
using test::Bytes;
using test::Header;
using test::Song;
using test::Track;

// Delta-time 0, then the end-of-track meta-event FF 2F with length 0.
const Bytes kEnd{0x00, 0xFF, 0x2F, 0x00};
// The number that follows counts the bytes of track data read when the check failed, delta-times
// included. For 00 90 80 it is 3: the bad data byte has already been read.
const std::string kTrack0 = "Error encountered in file: Track 0 Offset ";
const char* kHeaderChunk = "Error encountered when reading the MIDI header chunk.";
const char* kInconsistent = "Error due to inconsistent information in MIDI header chunk.";
const char* kTrackChunk = "Error encountered when reading track chunk.";

struct LOADCASE {
    const char* name;
    Bytes file;
    std::string expected; // empty: accepted
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const LOADCASE& c, std::ostream* os) {
    *os << c.name;
}

Bytes Format0(const Bytes& data) {
    return Song(480, {data});
}

// Joins a header to whatever follows without making them agree, for files whose header promises
// something else than they hold.
Bytes WithHeader(Bytes header, const Bytes& rest) {
    Append(header, rest);
    return header;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        Append(out, p);
    return out;
}

std::vector<LOADCASE> Cases() {
    Bytes one = Format0(kEnd);
    // The track claims 0x7FFFFFF0 bytes but four follow, so the length must be checked against the
    // file before it is used.
    Bytes hugeTrack = Header(0, 1, 480);
    Append(hugeTrack, Bytes{'M', 'T', 'r', 'k', 0x7F, 0xFF, 0xFF, 0xF0, 0x00, 0xFF, 0x2F, 0x00});
    // Here 81 is followed by the first space, 20, and the two read as one length: 1 * 128 + 32 =
    // 160. Only 128 spaces and the 4 end bytes remain, so the event runs past the track, noticed
    // after 5 bytes.
    Bytes textLength129 = Concat({{0x00, 0xFF, 0x08, 0x81}, Bytes(129, 0x20), kEnd});
    // Some numbers behind the cases: 0xE728 has the top bit set, which marks SMPTE time. In
    // total_ticks_overflow each delta is 0x3FFFFFFF; two add up to 0x7FFFFFFE, which fits, and the
    // third overflows after 8 + 8 + 5 = 21 bytes. In running_status the second note, 0A 3E 64, has
    // a delta of 10 and reuses status 90.
    return {
        {"bare", one, ""},
        {"riff_wrapped", test::RiffWrapped(one), ""},
        {"riff_twice", test::RiffWrapped(test::RiffWrapped(one)), kHeaderChunk},
        {"header_length_7", WithHeader(Header(0, 1, 480, 7), Bytes{0}), kHeaderChunk},
        {"ten_bytes", Bytes(one.begin(), one.begin() + 10),
         "Error encountered when reading the MIDI file header."},
        {"smpte", Song(0xE728, {kEnd}),
         "The SMPTE time codes used in this file are not supported by this program."},
        {"format0_two_tracks", Song(480, {kEnd, kEnd}, 0), kInconsistent},
        {"format3", Song(480, {kEnd}, 3), kInconsistent},
        {"format2", Song(480, {kEnd}, 2),
         "The format of this MIDI file is not supported by this program."},
        {"format1_no_tracks", Header(1, 0, 480), ""},
        {"format1_one_track", Song(480, {kEnd}, 1), ""},
        {"two_tracks_one_chunk", WithHeader(Header(1, 2, 480), Track(kEnd)), kTrackChunk},
        {"track_longer_than_file", hugeTrack, kTrackChunk},
        {"no_end_of_track", Format0({0x00, 0x90, 0x3C, 0x40}), kTrack0 + "4: Delta-time problem."},
        {"second_data_byte", Format0({0x00, 0x90, 0x3C, 0x80, 0x00, 0xFF, 0x2F, 0x00}),
         kTrack0 + "4: Message second data byte problem."},
        {"first_data_byte", Format0({0x00, 0x90, 0x80}),
         kTrack0 + "3: Message first data byte problem."},
        {"system_common_byte", Format0({0x00, 0xF1}), kTrack0 + "2: Incorrect first byte."},
        {"junk_after_end", Format0({0x00, 0xFF, 0x2F, 0x00, 0xDE, 0xAD}), ""},
        {"padded_delta", Format0(Concat({{0x80, 0x80, 0x80, 0x80, 0x7F}, {0xFF, 0x2F, 0x00}})), ""},
        {"delta_too_large", Format0({0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x2F, 0x00}),
         kTrack0 + "5: Delta-time problem."},
        {"largest_delta", Format0({0x83, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x2F, 0x00}), ""},
        {"total_ticks_overflow",
         Format0(Concat({test::Repeat({0x83, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x01, 0x00}, 3), kEnd})),
         kTrack0 + "21: Total ticks can't fit in integer."},
        {"sysex", Format0({0x00, 0xF0, 0x05, 0x43, 0x10, 0x4C, 0x00, 0xF7, 0x00, 0xFF, 0x2F, 0x00}),
         ""},
        {"sysex_runs_out", Format0({0x00, 0xF0, 0x05, 0x43}),
         kTrack0 + "3 Variable-Length data on SysEx message."},
        {"running_status",
         Format0({0x00, 0x90, 0x3C, 0x64, 0x0A, 0x3E, 0x64, 0x00, 0xFF, 0x2F, 0x00}), ""},
        // Mended: a data byte before any status byte is refused.
        {"data_byte_without_status", Format0({0x00, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00}),
         kTrack0 + "2: Incorrect first byte."},
        // A tempo of length 0 frames like any meta event; the player ignores it.
        {"tempo_length_0", Format0({0x00, 0xFF, 0x51, 0x00, 0x00, 0xFF, 0x2F, 0x00}), ""},
        // Mended: every meta length is a variable-length quantity, so 81 is
        // not 129 but the first byte of a longer length, and the bytes after
        // it no longer line up.
        {"meta_length_is_varlen", Format0(textLength129),
         kTrack0 + "5: Data problem on meta-event."},
        {"meta_varlen_129",
         Format0(Concat({{0x00, 0xFF, 0x08, 0x81, 0x01}, Bytes(129, 0x20), kEnd})), ""},
        {"meta_runs_out", Format0({0x00, 0xFF, 0x01, 0x05, 0x41}),
         kTrack0 + "4: Variable-length data on meta-event."},
        {"meta_type_7_runs_out", Format0({0x00, 0xFF, 0x07, 0x05, 0x41}),
         kTrack0 + "4: Data problem on meta-event."},
        // Mended: a negative track count is inconsistent.
        {"negative_track_count", WithHeader(Header(1, 0xFFFF, 480), Track(kEnd)), kInconsistent},
    };
}

class LoadMidiCase : public testing::TestWithParam<LOADCASE> {};

TEST_P(LoadMidiCase, GivesTheExpectedText) {
    const LOADCASE& c = GetParam();
    MIDISONG song;
    const char* text = CheckMidiBytes(c.file, &song);
    EXPECT_EQ(text ? std::string(text) : std::string(), c.expected);
    // A refused file must leave no tracks behind, so a caller that ignores the text finds an empty
    // song.
    if (text) {
        EXPECT_EQ(song.pTracks, nullptr);
        EXPECT_EQ(song.nTracks, 0);
    }
    FreeMidiTracks(&song);
}

// The case names become test names, so each must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Fixtures, LoadMidiCase, testing::ValuesIn(Cases()),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(LoadMidi, FillsTheSongRecord) {
    // The first track sets program 5 on channel 1, starts a note on channel 2 and ends it 0x64 =
    // 100 ticks later. The second holds one delta, 83 60, which is 3 * 128 + 96 = 480. The song's
    // length is that of the longer track.
    Bytes file = Song(480, {{0x00, 0xC1, 0x05, 0x00, 0x92, 0x3C, 0x64, 0x64, 0x82, 0x3C, 0x40, 0x00,
                             0xFF, 0x2F, 0x00},
                            {0x83, 0x60, 0xFF, 0x2F, 0x00}});
    MIDISONG song;
    ASSERT_EQ(CheckMidiBytes(file, &song), nullptr);
    EXPECT_EQ(song.nFormat, 1);
    EXPECT_EQ(song.nTracks, 2);
    EXPECT_EQ(song.nDivision, 480);
    // No event sets a tempo, so this is the MIDI default: 500000 microseconds per quarter note, or
    // 120 beats a minute.
    EXPECT_EQ(song.nTempo, 500000);
    EXPECT_EQ(song.pTracks[0].nTotalTicks, 100);
    EXPECT_EQ(song.pTracks[1].nTotalTicks, 480);
    EXPECT_EQ(song.nSongLength, 480);
    EXPECT_EQ(song.aChannels[1].nFirstProgram, 5);
    EXPECT_EQ(song.aChannels[2].bNoteOnSeen, 1);
    // Channel 0 has no program change in the file, and -1 says so; 0 would be a real program.
    EXPECT_EQ(song.aChannels[0].nFirstProgram, -1);
    FreeMidiTracks(&song);
    EXPECT_EQ(song.pTracks, nullptr);
    EXPECT_EQ(song.nTracks, 0);
    FreeMidiTracks(&song); // nothing left to free
}

TEST(LoadMidi, ReadsAFileAndReportsAMissingOne) {
    auto path = OwnTempPath("om2_midi_file_test") += ".mid";
    Bytes file = test::RiffWrapped(Format0(kEnd));
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read below.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    MIDISONG song;
    EXPECT_EQ(LoadMidiFile(path.c_str(), &song), nullptr);
    EXPECT_EQ(song.nTracks, 1);
    FreeMidiTracks(&song);
    std::filesystem::remove(path);
    EXPECT_STREQ(LoadMidiFile(path.c_str(), &song), "File cannot be loaded for reading.");
}

// A FIFO named like a song would hold open() until someone wrote to it: it
// is no song, and the music stays off as for a missing one.
TEST(LoadMidi, AFifoIsNoSongAndDoesNotWait) {
    auto path = OwnTempPath("om2_midi_fifo_test") += ".mid";
    // A FIFO left by a run that was cut short would make mkfifo fail.
    std::filesystem::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    MIDISONG song;
    alarm(20); // a regression hangs: let it fail instead
    EXPECT_STREQ(LoadMidiFile(path.c_str(), &song), "File cannot be loaded for reading.");
    // Cancels the alarm; otherwise its signal would end the process during some later test.
    alarm(0);
    std::filesystem::remove(path);
}

// Each byte adds seven bits, and the value so far is tested before it is shifted to make room. The
// largest result here is 0x3FFFFFFF. The bytes 84 80 80 80 00 would make 0x40000000, which an int
// can hold, yet they give -1. Leading 80 bytes add nothing, so seven bytes can still mean 1.
TEST(ReadVarLen, FollowsTheTestBeforeTheShift) {
    struct {
        Bytes bytes;
        int value;
        long consumed;
    } cases[] = {
        {{0x00}, 0, 1},
        {{0x81, 0x00}, 128, 2},
        {{0xFF, 0xFF, 0xFF, 0x7F}, 0x0FFFFFFF, 4},
        {{0x83, 0xFF, 0xFF, 0xFF, 0x7F}, 0x3FFFFFFF, 5},
        {{0x84, 0x80, 0x80, 0x80, 0x00}, -1, 5},
        {{0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, 1, 7},
        {{0x81}, -1, 1},
        {{}, -1, 0},
    };
    for (const auto& c : cases) {
        const w32::BYTE* cursor = c.bytes.data();
        EXPECT_EQ(ReadVarLen(cursor, c.bytes.data() + c.bytes.size()), c.value);
        // The cursor moves past the bytes read even when the result is -1, which is what lets the
        // track errors name an offset. With empty input it stays where it was.
        EXPECT_EQ(cursor - c.bytes.data(), c.consumed);
    }
}

} // namespace
