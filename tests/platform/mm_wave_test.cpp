#include "mm_audio_util.h"
#include "w32/mm.h"
#include "w32/res.h"

#include <gtest/gtest.h>

#include <cmath>

namespace w32 {
namespace {

using namespace test;
constexpr UINT kAsyncMemory = SND_ASYNC | SND_MEMORY;

TEST(SndPlaySound, ANewSoundCutsOffTheOnePlaying) {
    SINK sink;
    EXACTBLOCK first(WaveImage(1, 16, 44100, 1000, 16384));
    EXACTBLOCK second(WaveImage(1, 16, 44100, 300, -8192));
    ASSERT_TRUE(sndPlaySoundA(first.Get(), kAsyncMemory));
    std::vector<float> a = mm::headless::Render(100);
    EXPECT_FLOAT_EQ(float(Mean(a)), 0.5f);
    ASSERT_TRUE(sndPlaySoundA(second.Get(), kAsyncMemory));
    std::vector<float> b = mm::headless::Render(400);
    EXPECT_FLOAT_EQ(float(Mean(b, 0, 600)), -0.25f);
    EXPECT_EQ(Rms(b, 600), 0.0); // the first sound does not come back
}

TEST(SndPlaySound, ConvertsEveryCommonFormatToTheDevice) {
    struct {
        int channels, bits, rate, value;
        float level;
    } cases[] = {
        {1, 8, 22050, 192, 0.5f},    {2, 8, 44100, 64, -0.5f},       {1, 16, 11025, -16384, -0.5f},
        {2, 16, 48000, 8192, 0.25f}, {1, 16, 8000, 32767, 0.99997f},
    };
    SINK sink;
    for (const auto& c : cases) {
        constexpr int kFrames = 4000;
        EXACTBLOCK image(WaveImage(c.channels, c.bits, c.rate, kFrames, c.value));
        ASSERT_TRUE(sndPlaySoundA(image.Get(), kAsyncMemory));
        std::size_t expected = std::size_t(double(kFrames) * 44100 / c.rate);
        std::vector<float> out = mm::headless::Render(expected + 100);
        // The level inside the sound: a band-limited conversion rings for a
        // few frames at its sudden start and end.
        EXPECT_NEAR(Mean(out, 2 * 8, 2 * (expected - 8)), c.level, 1e-4) << c.rate;
        EXPECT_NEAR(double(expected),
                    double(out.size() / 2 - std::count(out.begin(), out.end(), 0.0f) / 2), 2)
            << c.rate;
    }
}

// The level of one frequency in the left channel, by a Goertzel filter.
double Level(const std::vector<float>& stereo, double hz, int rate) {
    double coeff = 2 * std::cos(2 * M_PI * hz / rate), s1 = 0, s2 = 0;
    std::size_t frames = stereo.size() / 2;
    for (std::size_t i = 0; i < frames; ++i) {
        double window = 0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(frames));
        double s = stereo[2 * i] * window + coeff * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coeff * s1 * s2));
}

// A 9 kHz tone at 22,050 Hz has an image at 13,050 Hz on a 44,100 Hz device
// unless the conversion filters it out (a linear interpolation leaves it at
// about -7 dB); it must lie 60 dB below the tone.
TEST(SndPlaySound, TheConversionLeavesNoImages) {
    constexpr int kRate = 22050, kFrames = 11025;
    Bytes data;
    for (int i = 0; i < kFrames; ++i)
        Put16(data, std::uint16_t(std::int16_t(16000 * std::sin(2 * M_PI * 9000.0 * i / kRate))));
    Bytes image = WaveImage(1, 16, kRate, 0, 0);
    image.insert(image.end(), data.begin(), data.end());
    for (int at : {4, 40}) {
        std::uint32_t size = at == 4 ? std::uint32_t(image.size() - 8) : std::uint32_t(data.size());
        for (int i = 0; i < 4; ++i)
            image[std::size_t(at + i)] = std::uint8_t(size >> (8 * i));
    }
    SINK sink;
    EXACTBLOCK block(image);
    ASSERT_TRUE(sndPlaySoundA(block.Get(), kAsyncMemory));
    std::vector<float> out = mm::headless::Render(2 * kFrames);
    double tone = Level(out, 9000, 44100), imageLevel = Level(out, 13050, 44100);
    EXPECT_LT(20 * std::log10(imageLevel / tone), -60.0);
}

Bytes Cut(Bytes b, std::size_t n) {
    b.resize(n);
    return b;
}

Bytes Patched(Bytes b, std::size_t at, std::uint32_t v, int bytes = 4) {
    for (int i = 0; i < bytes; ++i)
        b.at(at + i) = std::uint8_t(v >> (8 * i));
    return b;
}

// Offsets in a WaveImage: RIFF size 4, "fmt " size 16, format tag 20,
// channels 22, bits 34, "data" size 40, samples from 44.
TEST(SndPlaySound, AMalformedImagePlaysNothingAndReadsNothingPastItsEnd) {
    const Bytes good = WaveImage(1, 16, 22050, 64, 1000);
    struct {
        const char* name;
        Bytes image;
    } cases[] = {
        {"empty", {}},
        {"riff only", Cut(good, 4)},
        {"header only", Cut(good, 12)},
        {"cut in fmt", Cut(good, 30)},
        {"cut before data", Cut(good, 40)},
        {"cut in samples", Cut(good, 60)},
        {"riff size too large", Patched(good, 4, 0x7FFFFFF0)},
        {"fmt size too large", Patched(good, 16, 0x1000)},
        {"data size too large", Patched(good, 40, 0x1000)},
        {"data size huge", Patched(good, 40, 0xFFFFFFF0)},
        {"not pcm", Patched(good, 20, 3, 2)},
        {"no channels", Patched(good, 22, 0, 2)},
        {"three channels", Patched(good, 22, 3, 2)},
        {"24 bits", Patched(good, 34, 24, 2)},
        {"rate 0", Patched(good, 24, 0)},
        {"rate 500", Patched(good, 24, 500)}, // below what the conversion takes
        {"not wave", Patched(good, 8, 0x45564157 + 1)},
        {"not riff", Patched(good, 0, 0x46466C52)},
        {"riff size below its form", Patched(good, 4, 2)},
    };
    SINK sink;
    EXACTBLOCK playing(WaveImage(1, 16, 44100, 44100, 5000));
    for (const auto& c : cases) {
        ASSERT_TRUE(sndPlaySoundA(playing.Get(), kAsyncMemory));
        EXACTBLOCK image(c.image);
        EXPECT_FALSE(sndPlaySoundA(image.Get(), kAsyncMemory)) << c.name;
        EXPECT_EQ(Rms(mm::headless::Render(64)), 0.0) << c.name;
    }
    EXACTBLOCK image(good);
    EXPECT_TRUE(sndPlaySoundA(image.Get(), kAsyncMemory));
}

TEST(SndPlaySound, NullOrNoDeviceOrUnofferedFlagsPlayNothing) {
    EXACTBLOCK image(WaveImage(1, 16, 44100, 100, 1000));
    EXPECT_FALSE(sndPlaySoundA(image.Get(), kAsyncMemory)); // no audio output
    EXPECT_FALSE(MessageBeep(0));
    SINK sink;
    EXPECT_FALSE(sndPlaySoundA(image.Get(), SND_MEMORY)); // waiting is not offered
    EXPECT_FALSE(sndPlaySoundA("ding.wav", SND_ASYNC));   // nor are files
    ASSERT_TRUE(sndPlaySoundA(image.Get(), kAsyncMemory));
    EXPECT_FALSE(sndPlaySoundA(nullptr, kAsyncMemory)); // stops the sound
    EXPECT_EQ(Rms(mm::headless::Render(100)), 0.0);
}

TEST(MessageBeep, PlaysAShortBeep) {
    SINK sink;
    ASSERT_TRUE(MessageBeep(0));
    std::vector<float> out = mm::headless::Render(44100);
    EXPECT_GT(Rms(out, 0, 2 * 4410), 0.1);
    EXPECT_EQ(Rms(out, 2 * 22050), 0.0); // over within half a second
}

} // namespace
} // namespace w32

namespace w32 {
namespace {

// The game plays its sounds straight from the locked resource; the layer
// bounds the image by the resource it lies in.
TEST(SndPlaySound, PlaysAWaveResourceFromItsLockedData) {
    test::SINK sink;
    const char* data = static_cast<const char*>(
        LockResource(LoadResource(nullptr, FindResourceA(nullptr, MAKEINTRESOURCEA(1), "WAVE"))));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(sndPlaySoundA(data, SND_ASYNC | SND_MEMORY));
    std::vector<float> out = mm::headless::Render(16);
    EXPECT_GT(test::Rms(out, 0, 8), 0.0); // 4 frames at 22050 Hz: 8 at the device's rate
    EXPECT_EQ(test::Rms(out, 16), 0.0);
}

} // namespace
} // namespace w32
