// The 93 wave sounds: complete RIFF WAVE PCM images, short, and levelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "resource_files.h"

using namespace restest;

namespace {

struct Wave {
    int channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples; // 16-bit mono or interleaved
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
    bool haveFmt = false, haveData = false;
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
            haveFmt = true;
        } else if (id == "data") {
            if (!haveFmt) {
                *why = "data before fmt";
                return false;
            }
            if (w->bits == 16)
                for (uint32_t i = 0; i + 1 < len; i += 2)
                    w->samples.push_back(static_cast<int16_t>(Le16(b, at + 8 + i)));
            haveData = true;
        }
        at += 8 + len + (len & 1);
    }
    if (!haveFmt || !haveData) {
        *why = "missing fmt or data chunk";
        return false;
    }
    return true;
}

// One section of a filter, direct form II transposed.
struct Biquad {
    double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
    double Step(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The K-weighting of loudness measurement (a high shelf and a high pass) at
// any rate.
std::vector<Biquad> KWeighting(double rate) {
    double k = std::tan(M_PI * 1681.974450955533 / rate), q = 0.7071752369554196;
    double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
                 (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(M_PI * 38.13547087602444 / rate);
    q = 0.5003270373238773;
    a0 = 1 + k / q + k * k;
    Biquad highpass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    return {shelf, highpass};
}

// Integrated loudness in LUFS as the game plays the sound (a mono sound on
// both channels): 400 ms blocks every 100 ms, gated at -70 LUFS and 10 LU
// under their mean; a sound shorter than a block is padded with silence.
double LoudnessLufs(const Wave& w) {
    std::size_t frames = w.samples.size() / w.channels;
    std::vector<std::vector<Biquad>> filters(w.channels, KWeighting(w.rate));
    std::vector<double> power(std::max(frames, std::size_t(w.rate * 0.4)), 0.0);
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < w.channels; ++c) {
            double y = w.samples[i * w.channels + c] / 32768.0;
            for (Biquad& f : filters[c])
                y = f.Step(y);
            power[i] += y * y * (w.channels == 1 ? 2 : 1);
        }
    std::size_t block = std::size_t(w.rate * 0.4), hop = std::size_t(w.rate * 0.1);
    std::vector<double> blocks;
    for (std::size_t at = 0; at + block <= power.size(); at += hop) {
        double sum = 0;
        for (std::size_t i = at; i < at + block; ++i)
            sum += power[i];
        blocks.push_back(sum / double(block));
    }
    auto lufs = [](double p) { return -0.691 + 10 * std::log10(std::max(p, 1e-20)); };
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double b : blocks)
            if (lufs(b) > gate) sum += b, ++n;
        return n ? sum / n : 0.0;
    };
    return lufs(gatedMean(lufs(gatedMean(-70.0)) - 10));
}

double PeakDbfs(const Wave& w) {
    int peak = 0;
    for (int16_t v : w.samples)
        peak = std::max(peak, std::abs(int(v)));
    return 20 * std::log10(std::max(peak, 1) / 32768.0);
}

// What each sound is for, from the sound catalogue: its group.
std::vector<std::string> SoundUses() {
    std::ifstream f(ResourcesDir() + "/../content/sounds.tsv");
    std::vector<std::string> uses;
    std::string line;
    while (std::getline(f, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("sound\t", 0) == 0) continue;
        std::size_t a = line.find('\t'), b = line.find('\t', a + 1);
        uses.push_back(line.substr(a + 1, b - a - 1));
    }
    return uses;
}

std::string WavePath(int n) {
    for (const auto& e : ReadManifest())
        if (e.type == "WAVE" && e.name == std::to_string(n)) return ResourcesDir() + "/" + e.file;
    return {};
}

} // namespace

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

// Sounds are levelled by loudness, not by their raw level (which would make
// the bright ones loud and the deep ones faint): every sound lies within 2 LU
// of the others of its group, and its peaks leave room for the scene's song
// under it.
TEST(Waves, EachIsAsLoudAsItsGroupAndLeavesRoomForTheMusic) {
    std::vector<std::string> uses = SoundUses();
    ASSERT_EQ(uses.size(), 93u);
    std::map<std::string, std::vector<double>> groups;
    std::vector<double> lufs(93);
    for (int n = 0; n < 93; ++n) {
        Wave w;
        std::string why;
        ASSERT_TRUE(ParseWave(ReadFile(WavePath(n + 1)), &w, &why)) << why;
        lufs[n] = LoudnessLufs(w);
        if (n != 37) groups[uses[n]].push_back(lufs[n]); // 37 is never played
        EXPECT_LE(PeakDbfs(w), -3.5) << "sound " << n;
    }
    ASSERT_EQ(groups.size(), 6u);
    for (int n = 0; n < 93; ++n) {
        if (n == 37) continue;
        std::vector<double> g = groups[uses[n]];
        std::sort(g.begin(), g.end());
        EXPECT_NEAR(lufs[n], g[g.size() / 2], 2.0) << "sound " << n << " (" << uses[n] << ")";
    }
}

TEST(Waves, ParserRejectsDamagedImages) {
    std::vector<uint8_t> good = ReadFile(WavePath(1));
    Wave w;
    std::string why;
    ASSERT_TRUE(ParseWave(good, &w, &why));
    auto truncated = good;
    truncated.resize(good.size() / 2);
    auto notPcm = good;
    notPcm[20] = 3; // format tag of the fmt chunk
    auto notRiff = good;
    notRiff[0] = 'X';
    for (const auto* bad : {&truncated, &notPcm, &notRiff}) {
        Wave x;
        EXPECT_FALSE(ParseWave(*bad, &x, &why));
    }
}
