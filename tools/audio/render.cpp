// om2-audio: renders what a player hears through the game's own player and
// mixer, for tools/audio/analyse.py. Output is raw 32-bit float stereo at
// 44100 Hz (little-endian, interleaved), written exactly as the mixer hands
// it to the audio device.
//
//   om2-audio song FILE.mid SECONDS OUT.f32
//       the song through the player on virtual time and the synthesizer
//   om2-audio events FILE.mid SECONDS OUT.tsv
//       the player's messages with the millisecond each was sent: "MS STATUS
//       DATA1 DATA2" (hex status), "MS RESET" for a device reset
//   om2-audio scene FILE.mid SECONDS OUT.f32 [MS WAVE.wav]...
//       the song from its start, each wave sound played by sndPlaySoundA at
//       its millisecond (a multiple of 10), as an action scene plays them
//   om2-audio convert WAVE.wav OUT.f32
//       the sound alone through sndPlaySoundA: the mixer's conversion
//
// The soundfont is the one the game finds (FindSoundFont); OM2_SOUNDFONT
// names another.
#include "music/midi_player.h"
#include "platform/mm/headless_audio.h"
#include "platform/mm/mixer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace headless = w32::mm::headless;

namespace {

constexpr int kRate = 44100;
constexpr int kStepMs = 10;
constexpr std::size_t kStepFrames = kRate * kStepMs / 1000;

using WAVES = std::multimap<std::uint64_t, std::vector<char>>; // ms -> image

bool ReadWhole(const char* path, std::vector<char>& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return !out.empty();
}

bool WriteFloats(const char* path, const std::vector<float>& samples) {
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    std::fwrite(samples.data(), sizeof(float), samples.size(), f);
    return std::fclose(f) == 0;
}

// Renders the mix for the given time in steps of 10 ms, starting the waves at
// their times; the player (if any) runs on the virtual clock meanwhile.
std::vector<float> RenderMix(double seconds, const WAVES& waves) {
    std::vector<float> out;
    std::uint64_t start = w32::timeGetTime();
    std::uint64_t steps = std::uint64_t(seconds * 1000 / kStepMs + 0.5);
    for (std::uint64_t step = 0; step < steps; ++step) {
        std::uint64_t ms = step * kStepMs;
        auto [first, last] = waves.equal_range(ms);
        for (auto it = first; it != last; ++it)
            w32::sndPlaySoundA(it->second.data(), w32::SND_ASYNC | w32::SND_MEMORY);
        std::vector<float> part = headless::Render(kStepFrames);
        out.insert(out.end(), part.begin(), part.end());
        headless::AdvanceTime(start + ms + kStepMs);
    }
    return out;
}

int Fail(const char* what, const char* name) {
    std::fprintf(stderr, "om2-audio: %s %s\n", what, name);
    return 1;
}

int Song(const char* file, double seconds, const char* out, const WAVES& waves) {
    headless::OpenSink(kRate);
    if (const char* sf = std::getenv("OM2_SOUNDFONT")) headless::SetSoundFont(sf);
    MIDIMESSAGES player;
    player.Open(0);
    if (!player.Device()) return Fail("no General MIDI soundfont could be loaded for", file);
    player.Play(file);
    std::vector<float> mix = RenderMix(seconds, waves);
    player.Close();
    return WriteFloats(out, mix) ? 0 : Fail("cannot write", out);
}

int Events(const char* file, double seconds, const char* out) {
    headless::RecordMidi(true);
    MIDIMESSAGES player;
    player.Open(0);
    headless::TakeMidiRecord();
    std::uint64_t start = w32::timeGetTime();
    player.Play(file);
    std::FILE* f = std::fopen(out, "w");
    if (!f) return Fail("cannot write", out);
    for (std::uint64_t ms = 0; ms <= std::uint64_t(seconds * 1000); ++ms) {
        headless::AdvanceTime(start + ms);
        for (const auto& r : headless::TakeMidiRecord()) {
            if (r.kind == headless::MIDIRECORD::Reset)
                std::fprintf(f, "%llu RESET\n", (unsigned long long)ms);
            else if (r.kind == headless::MIDIRECORD::Short)
                std::fprintf(f, "%llu %02X %u %u\n", (unsigned long long)ms, unsigned(r.msg & 0xFF),
                             unsigned((r.msg >> 8) & 0x7F), unsigned((r.msg >> 16) & 0x7F));
        }
    }
    player.Close();
    headless::RecordMidi(false);
    return std::fclose(f) == 0 ? 0 : Fail("cannot write", out);
}

int Convert(const char* wave, const char* out) {
    WAVES waves;
    std::vector<char> image;
    if (!ReadWhole(wave, image)) return Fail("cannot read", wave);
    headless::OpenSink(kRate);
    if (!w32::sndPlaySoundA(image.data(), w32::SND_ASYNC | w32::SND_MEMORY))
        return Fail("cannot play", wave);
    std::vector<float> mix;
    while (w32::mm::Mixer().WavePlaying()) {
        std::vector<float> part = headless::Render(kStepFrames);
        mix.insert(mix.end(), part.begin(), part.end());
    }
    return WriteFloats(out, mix) ? 0 : Fail("cannot write", out);
}

int Usage() {
    std::fprintf(stderr, "usage: om2-audio song FILE.mid SECONDS OUT.f32\n"
                         "       om2-audio events FILE.mid SECONDS OUT.tsv\n"
                         "       om2-audio scene FILE.mid SECONDS OUT.f32 [MS WAVE.wav]...\n"
                         "       om2-audio convert WAVE.wav OUT.f32\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string command = argv[1];
    headless::UseVirtualTime(0);
    if (command == "convert" && argc == 4) return Convert(argv[2], argv[3]);
    if (argc < 5) return Usage();
    double seconds = std::strtod(argv[3], nullptr);
    if (!(seconds > 0)) return Usage();
    if (command == "events" && argc == 5) return Events(argv[2], seconds, argv[4]);
    WAVES waves;
    if (command == "scene" && argc % 2 == 1) {
        for (int i = 5; i + 1 < argc; i += 2) {
            std::vector<char> image;
            if (!ReadWhole(argv[i + 1], image)) return Fail("cannot read", argv[i + 1]);
            waves.emplace(std::strtoull(argv[i], nullptr, 10), std::move(image));
        }
    } else if (command != "song" || argc != 5) {
        return Usage();
    }
    return Song(argv[2], seconds, argv[4], waves);
}
