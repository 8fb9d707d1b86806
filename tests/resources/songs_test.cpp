// The three songs: standard MIDI files the game's loader accepts, with the
// instruments set at the start and every track ending at the loop point.
#include <gtest/gtest.h>

#include <map>

#include "resource_files.h"

using namespace restest;

namespace {

// What the checks need from one track. All ticks are absolute, counted from the start of the song,
// and the two maps of firsts keep only the earliest event of each channel.
struct Track {
    uint32_t endTick = 0;
    std::map<int, uint32_t> firstProgram; // channel -> tick
    std::map<int, uint32_t> firstNote;    // channel -> tick
    std::map<uint32_t, uint32_t> tempo;   // tick -> microseconds a quarter
};

// After a successful ParseSong, division holds the ticks of a quarter note.
struct Song {
    int format = 0, division = 0;
    std::vector<Track> tracks;
};

// Reads a MIDI variable-length number: seven bits a byte, highest first, with the top bit set
// while more bytes follow. The bytes 81 48 give (1 << 7) | 0x48 = 200. The position moves on even
// when the read fails, and no byte at or past end is touched.
bool ReadVarLen(const std::vector<uint8_t>& b, size_t* at, size_t end, uint32_t* v) {
    *v = 0;
    for (int i = 0; i < 4; ++i) {
        if (*at >= end) return false;
        uint8_t c = b[(*at)++];
        *v = (*v << 7) | (c & 0x7F);
        if (!(c & 0x80)) return true;
    }
    return false; // a delta time must fit four bytes
}

// The checks the game's loader makes, plus what playback relies on.
bool ParseSong(const std::vector<uint8_t>& file, Song* s, std::string* why) {
    std::vector<uint8_t> b = file;
    // A song may come wrapped in RIFF: twelve bytes of RIFF header and eight of chunk header
    // precede the MThd. Removing them lets the fixed offsets below serve both forms.
    if (b.size() >= 20 && std::string(b.begin(), b.begin() + 4) == "RIFF")
        b.erase(b.begin(), b.begin() + 20);
    if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || Be32(b, 4) != 6) {
        *why = "no MThd of length 6";
        return false;
    }
    s->format = Be16(b, 8);
    int ntracks = Be16(b, 10);
    s->division = Be16(b, 12);
    if (!(s->format == 1 || (s->format == 0 && ntracks == 1))) {
        *why = "not format 0 with one track or format 1";
        return false;
    }
    // A set top bit means the ticks divide SMPTE frames rather than quarter notes, and Seconds
    // could not convert them.
    if (s->division & 0x8000) {
        *why = "SMPTE division";
        return false;
    }
    size_t at = 14;
    for (int t = 0; t < ntracks; ++t) {
        if (at + 8 > b.size() || std::string(b.begin() + at, b.begin() + at + 4) != "MTrk") {
            *why = "missing MTrk";
            return false;
        }
        // The end comes from the declared length and is checked against the file here, so the
        // event loop only has to compare with end.
        size_t end = at + 8 + Be32(b, at + 4);
        if (end > b.size()) {
            *why = "track runs past the end";
            return false;
        }
        at += 8;
        Track tr;
        uint32_t tick = 0;
        int status = 0;
        bool ended = false;
        while (at < end && !ended) {
            uint32_t delta;
            if (!ReadVarLen(b, &at, end, &delta)) {
                *why = "bad delta time";
                return false;
            }
            tick += delta;
            // Leaving the loop here keeps ended false, so the track is refused below for its
            // missing end event.
            if (at >= end) break;
            int c = b[at];
            // Running status: a byte with its top bit clear is already the first data byte of
            // another message of the previous kind, so it is not consumed. After 90 3C 40, the
            // bytes 00 3E 40 are a delta of 0 and a second note.
            if (c & 0x80) {
                status = c;
                ++at;
            } else if (status == 0) {
                *why = "running status without a status";
                return false;
            }
            if (status == 0xFF) {
                if (at >= end) break;
                int type = b[at++];
                uint32_t len;
                if (type <= 6 || type == 0x7F) {
                    if (!ReadVarLen(b, &at, end, &len)) return *why = "bad meta length", false;
                } else {
                    if (at >= end) break;
                    len = b[at++]; // the loader reads other meta lengths as one byte
                }
                if (at + len > end) return *why = "meta runs past the track", false;
                if (type == 0x2F) ended = true;
                // The three bytes are microseconds a quarter note, highest first: 07 A1 20 is
                // 500000, or 120 beats a minute.
                if (type == 0x51 && len == 3)
                    tr.tempo[tick] = (b[at] << 16) | (b[at + 1] << 8) | b[at + 2];
                at += len;
                // A meta event or SysEx cancels running status, so the next event must bring its
                // own status byte.
                status = 0;
            } else if (status == 0xF0 || status == 0xF7) {
                uint32_t len;
                if (!ReadVarLen(b, &at, end, &len) || at + len > end)
                    return *why = "bad SysEx", false;
                at += len;
                status = 0;
            } else if (status >= 0xF1) {
                *why = "system status inside a track";
                return false;
            } else {
                int kind = status & 0xF0, channel = status & 0x0F;
                // Program change and channel pressure carry one data byte, the other channel
                // messages two. A wrong count here would make the parser read data as delta times.
                size_t n = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
                if (at + n > end) return *why = "short channel message", false;
                if (kind == 0xC0 && !tr.firstProgram.count(channel))
                    tr.firstProgram[channel] = tick;
                // A note-on with velocity 0 is a note-off in MIDI, so it does not count as the
                // first note.
                if (kind == 0x90 && b[at + 1] > 0 && !tr.firstNote.count(channel))
                    tr.firstNote[channel] = tick;
                at += n;
            }
        }
        if (!ended) {
            *why = "track without FF 2F 00";
            return false;
        }
        // The tick includes the delta of the end event itself, so silence before the end belongs
        // to the track's length.
        tr.endTick = tick;
        s->tracks.push_back(tr);
        at = end;
    }
    return true;
}

// Merges the tempo changes of all tracks, since a change in one track governs them all, and adds
// up the stretches between them. With 480 ticks a quarter, 500000 at the start and 250000 from
// tick 960, 1920 ticks last 1 + 0.5 = 1.5 seconds. Without a tempo at tick 0 the MIDI default of
// 500000 applies.
double Seconds(const Song& s, uint32_t ticks) {
    std::map<uint32_t, uint32_t> tempo{{0, 500000}};
    for (const auto& t : s.tracks)
        for (const auto& [tick, us] : t.tempo)
            tempo[tick] = us;
    double sec = 0;
    uint32_t last = 0, us = 500000;
    for (const auto& [tick, t_us] : tempo) {
        if (tick >= ticks) break;
        sec += double(tick - last) * us / s.division / 1e6;
        last = tick;
        us = t_us;
    }
    return sec + double(ticks - last) * us / s.division / 1e6;
}

struct SongCase {
    const char* file;
    double minSeconds, maxSeconds;
};

const SongCase kSongs[] = {
    {"om2town.mid", 60, 240},   // a calm loop of a minute or more
    {"om2batt.mid", 30, 180},   // the battle loop, restarted after each scene
    {"om2batt2.mid", 3.5, 6.5}, // the sting of an action scene
};

} // namespace

class Songs : public ::testing::TestWithParam<SongCase> {};

TEST_P(Songs, AreAcceptedStartWithTheirInstrumentsAndEndTogether) {
    const SongCase& c = GetParam();
    Song s;
    std::string why;
    ASSERT_TRUE(ParseSong(ReadFile(ResourcesDir() + "/songs/" + c.file), &s, &why)) << why;
    uint32_t longest = 0;
    for (const auto& t : s.tracks)
        longest = std::max(longest, t.endTick);
    for (size_t i = 0; i < s.tracks.size(); ++i) {
        const Track& t = s.tracks[i];
        for (const auto& [channel, tick] : t.firstNote) {
            if (channel == 9) continue; // percussion needs no program
            // The program must be set in the same track as the notes, because each track has its
            // own map; a program change in another track does not count.
            ASSERT_TRUE(t.firstProgram.count(channel)) << "track " << i << " channel " << channel;
            EXPECT_EQ(t.firstProgram.at(channel), 0u)
                << "program of channel " << channel << " not at tick 0";
        }
        // the song loops when the longest track ends: every track ends there
        if (!t.firstNote.empty()) {
            // The slack is a sixteenth note, 120 ticks at a division of 480. The subtraction
            // cannot wrap, as longest is the maximum of all the end ticks. Tracks without notes,
            // such as a tempo track, may end earlier.
            EXPECT_LE(longest - t.endTick, uint32_t(s.division / 4)) << "track " << i;
        }
    }
    double seconds = Seconds(s, longest);
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);
}

INSTANTIATE_TEST_SUITE_P(All, Songs, ::testing::ValuesIn(kSongs), [](const auto& test) {
    std::string n = test.param.file;
    // Googletest does not accept a dot in a test name, so "om2town.mid" becomes "om2town".
    return n.substr(0, n.find('.'));
});

TEST(SongChecker, RejectsWhatTheLoaderRejects) {
    std::vector<uint8_t> good = ReadFile(ResourcesDir() + "/songs/om2batt2.mid");
    Song s;
    std::string why;
    // The unchanged song has to pass first, so that each rejection below is due to the altered
    // bytes alone.
    ASSERT_TRUE(ParseSong(good, &s, &why)) << why;
    auto format2 = good;
    // Byte 9 is the low byte of the format field, and byte 12 below is the high byte of the
    // division, where 0xE7 sets the SMPTE bit.
    format2[9] = 2;
    auto smpte = good;
    smpte[12] = 0xE7;
    auto noEnd = good;
    noEnd.resize(noEnd.size() - 3); // cut the last FF 2F 00
    for (const auto* bad : {&format2, &smpte, &noEnd}) {
        // ParseSong appends to tracks without clearing them, so each attempt gets a new Song.
        Song x;
        EXPECT_FALSE(ParseSong(*bad, &x, &why));
    }
}
