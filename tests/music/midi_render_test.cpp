// A short song played by the game's player through the synthesizer, rendered
// offline on the headless sink: it is heard, and a wave sound mixed into the
// same stream is heard with it.
#include "music/music_fixture.h"

#include <cmath>
#include <filesystem>

namespace {

using namespace test;
namespace headless = w32::mm::headless;

double Rms(const std::vector<float>& s, double offset = 0) {
    double sum = 0;
    for (float v : s)
        sum += (v - offset) * (v - offset);
    return s.empty() ? 0 : std::sqrt(sum / double(s.size()));
}

Bytes ConstantWave(int frames, std::int16_t value) {
    Bytes out{'R',  'I',  'F', 'F', 0, 0, 0,  0, 'W', 'A', 'V',  'E',  'f', 'm',
              't',  ' ',  16,  0,   0, 0, 1,  0, 1,   0,   0x44, 0xAC, 0,   0,
              0x88, 0x58, 1,   0,   2, 0, 16, 0, 'd', 'a', 't',  'a'};
    std::uint32_t bytes = std::uint32_t(frames) * 2;
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(bytes >> (8 * i)));
    for (int i = 0; i < frames; ++i) {
        out.push_back(std::uint8_t(value));
        out.push_back(std::uint8_t(std::uint16_t(value) >> 8));
    }
    std::uint32_t riff = std::uint32_t(out.size() - 8);
    for (int i = 0; i < 4; ++i)
        out[4 + i] = std::uint8_t(riff >> (8 * i));
    return out;
}

TEST(MidiRender, TheSongIsHeardAndAWaveMixesIn) {
    ASSERT_TRUE(std::filesystem::exists(headless::kTestSoundFont));
    headless::UseVirtualTime(0);
    headless::OpenSink(44100);
    headless::SetSoundFont(headless::kTestSoundFont);
    SONGFILES files;
    // Program 0, a C major chord held for a second (division 500: 1 tick a ms).
    Bytes track{0x00, 0xC0, 0x00, 0x00, 0x90, 0x3C, 0x64, 0x00, 0x40, 0x64, 0x00, 0x43, 0x64, 0x87,
                0x68, 0x80, 0x3C, 0x40, 0x00, 0x40, 0x40, 0x00, 0x43, 0x40, 0x00, 0xFF, 0x2F, 0x00};
    MIDIMESSAGES player;
    player.Open(0);
    ASSERT_NE(player.Device(), nullptr);
    player.Play(files.Write("chord.mid", Song(500, {track})));
    std::vector<float> music;
    std::uint64_t now = w32::timeGetTime();
    for (int step = 0; step < 100; ++step) { // a second, in steps of 10 ms
        headless::AdvanceTime(now += 10);
        std::vector<float> part = headless::Render(441);
        music.insert(music.end(), part.begin(), part.end());
    }
    EXPECT_GT(Rms(music), 0.02);

    Bytes wave = ConstantWave(4410, 8192); // 0.1 s at a level of 0.25
    ASSERT_TRUE(w32::sndPlaySoundA(reinterpret_cast<const char*>(wave.data()),
                                   w32::SND_ASYNC | w32::SND_MEMORY));
    headless::AdvanceTime(now += 10);
    std::vector<float> mixed = headless::Render(441);
    double mean = 0;
    for (float v : mixed)
        mean += v;
    mean /= double(mixed.size());
    EXPECT_NEAR(mean, 0.25, 0.05);     // the wave
    EXPECT_GT(Rms(mixed, 0.25), 0.01); // and the song, still playing (it loops)
    player.Close();
    headless::SetSoundFont("");
    headless::CloseSink();
    headless::UseRealTime();
}

} // namespace
