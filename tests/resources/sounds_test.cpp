// The 93 wave sounds: complete RIFF WAVE PCM images, short, and levelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "resource_files.h"

using namespace restest;

namespace {

struct Wave {
    int channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;  // 16-bit mono or interleaved
};

// Checks the RIFF structure; fails with the reason in *why.
bool ParseWave(const std::vector<uint8_t>& b, Wave* w, std::string* why) {
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        *why = "not RIFF WAVE";
        return false;
    }
    if (Le32(b, 4) != b.size() - 8) {
        *why = "RIFF size does not match the file";
        return false;
    }
    bool have_fmt = false, have_data = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string id(b.begin() + at, b.begin() + at + 4);
        uint32_t len = Le32(b, at + 4);
        if (at + 8 + len > b.size()) {
            *why = "chunk " + id + " runs past the end";
            return false;
        }
        if (id == "fmt ") {
            if (len < 16 || Le16(b, at + 8) != 1) {
                *why = "not PCM";
                return false;
            }
            w->channels = Le16(b, at + 10);
            w->rate = static_cast<int>(Le32(b, at + 12));
            w->bits = Le16(b, at + 22);
            uint32_t block = Le16(b, at + 20);
            if (block != static_cast<uint32_t>(w->channels * w->bits / 8) ||
                Le32(b, at + 16) != w->rate * block) {
                *why = "inconsistent block align or byte rate";
                return false;
            }
            have_fmt = true;
        } else if (id == "data") {
            if (!have_fmt) {
                *why = "data before fmt";
                return false;
            }
            if (w->bits == 16)
                for (uint32_t i = 0; i + 1 < len; i += 2)
                    w->samples.push_back(static_cast<int16_t>(Le16(b, at + 8 + i)));
            have_data = true;
        }
        at += 8 + len + (len & 1);
    }
    if (!have_fmt || !have_data) {
        *why = "missing fmt or data chunk";
        return false;
    }
    return true;
}

// The loudness of the loudest 50 ms, in dB below full scale.
double LoudestWindowDb(const Wave& w) {
    size_t win = static_cast<size_t>(w.rate / 20) * w.channels;
    double best = 0, sum = 0;
    for (size_t i = 0; i < w.samples.size(); ++i) {
        sum += double(w.samples[i]) * w.samples[i];
        if (i >= win) sum -= double(w.samples[i - win]) * w.samples[i - win];
        best = std::max(best, sum);
    }
    double rms = std::sqrt(best / win) / 32768.0;
    return 20 * std::log10(std::max(rms, 1e-9));
}

std::string WavePath(int n) {
    for (const auto& e : ReadManifest())
        if (e.type == "WAVE" && e.name == std::to_string(n)) return ResourcesDir() + "/" + e.file;
    return {};
}

}  // namespace

TEST(Waves, EveryOneIsAShortSixteenBitPcmImage) {
    for (int n = 1; n <= 93; ++n) {
        SCOPED_TRACE("WAVE " + std::to_string(n));
        std::string path = WavePath(n);
        ASSERT_FALSE(path.empty());
        Wave w;
        std::string why;
        ASSERT_TRUE(ParseWave(ReadFile(path), &w, &why)) << why;
        EXPECT_EQ(w.bits, 16);
        EXPECT_TRUE(w.channels == 1 || w.channels == 2);
        EXPECT_GE(w.rate, 11025);
        double seconds = double(w.samples.size()) / w.channels / w.rate;
        EXPECT_GT(seconds, 0.1);
        EXPECT_LE(seconds, 1.55) << "blows and spells must end before the hurt sound";
    }
}

TEST(Waves, NoSoundIsMuchLouderOrQuieterThanTheOthers) {
    std::vector<double> db;
    for (int n = 1; n <= 93; ++n) {
        Wave w;
        std::string why;
        ASSERT_TRUE(ParseWave(ReadFile(WavePath(n)), &w, &why)) << why;
        db.push_back(LoudestWindowDb(w));
    }
    std::vector<double> sorted = db;
    std::sort(sorted.begin(), sorted.end());
    double median = sorted[sorted.size() / 2];
    for (int n = 0; n < 93; ++n)
        EXPECT_NEAR(db[n], median, 6.0) << "sound " << n << " (WAVE " << n + 1 << ")";
}

TEST(Waves, ParserRejectsDamagedImages) {
    std::vector<uint8_t> good = ReadFile(WavePath(1));
    Wave w;
    std::string why;
    ASSERT_TRUE(ParseWave(good, &w, &why));
    auto truncated = good;
    truncated.resize(good.size() / 2);
    auto not_pcm = good;
    not_pcm[20] = 3;  // format tag of the fmt chunk
    auto not_riff = good;
    not_riff[0] = 'X';
    for (const auto* bad : {&truncated, &not_pcm, &not_riff}) {
        Wave x;
        EXPECT_FALSE(ParseWave(*bad, &x, &why));
    }
}
