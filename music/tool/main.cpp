// om2-midi: checks a song file the way the game loads it and shows what the
// game's player does with it.
//
//   om2-midi FILE                  prints "ok" or the loader's text
//   om2-midi FILE --ticks N        also the messages of the first N timer
//                                  ticks, "TICK 0xMESSAGE" or "TICK RESET"
//   om2-midi FILE --wav OUT [--seconds S] [--soundfont SF2]
//                                  renders S seconds (default 10) through the
//                                  synthesizer into a 16-bit stereo WAV file
#include "music/midi_file.h"
#include "music/midi_player.h"
#include "platform/mm/headless_audio.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace headless = w32::mm::headless;

namespace {

constexpr int kRate = 44100;
constexpr int kStepMs = 10;

struct OPTIONS {
    const char* file = nullptr;
    // Below 0 means no tick listing was asked for.
    long ticks = -1;
    const char* wav = nullptr;
    double seconds = 10;
    std::string soundfont;
};

// An option that lacks its value matches none of the option branches, and its leading dash keeps
// it from being taken as the file, so the usage text is shown. A second file name is refused too.
bool ParseOptions(int argc, char** argv, OPTIONS& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool more = i + 1 < argc;
        if (a == "--ticks" && more)
            o.ticks = std::strtol(argv[++i], nullptr, 10);
        else if (a == "--wav" && more)
            o.wav = argv[++i];
        else if (a == "--seconds" && more)
            o.seconds = std::strtod(argv[++i], nullptr);
        else if (a == "--soundfont" && more)
            o.soundfont = argv[++i];
        else if (!o.file && a[0] != '-')
            o.file = argv[i];
        else
            return false;
    }
    return o.file && o.seconds > 0;
}

void PrintTicks(MIDIMESSAGES& player, const char* file, long ticks) {
    headless::RecordMidi(true);
    player.Open(0);
    player.Play(file);
    // Drops what was recorded while the device opened and the song started, so the listing begins
    // with the first tick.
    headless::TakeMidiRecord();
    // Read after Open and Play, so that time spent in them does not count as ticks.
    std::uint64_t start = w32::timeGetTime();
    for (long tick = 1; tick <= ticks; ++tick) {
        // Moves the clock on by one millisecond for each tick listed.
        headless::AdvanceTime(start + std::uint64_t(tick));
        for (const auto& r : headless::TakeMidiRecord()) {
            if (r.kind == headless::MIDIRECORD::Reset)
                std::printf("%ld RESET\n", tick);
            else
                std::printf("%ld 0x%04X\n", tick, unsigned(r.msg));
        }
    }
    player.Close();
}

// Writes the low byte first, as WAV files need: 44100 (0xAC44) in four bytes comes out as 44 AC 00
// 00.
void Put(std::FILE* f, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        std::fputc(int((v >> (8 * i)) & 0xFF), f);
}

bool WriteWav(const char* path, const std::vector<float>& stereo) {
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    // Each float sample becomes two bytes in the file.
    std::uint32_t dataBytes = std::uint32_t(stereo.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    Put(f, 36 + dataBytes, 4);
    std::fwrite("WAVEfmt ", 1, 8, f);
    Put(f, 16, 4);
    Put(f, 1, 2);
    Put(f, 2, 2);
    Put(f, kRate, 4);
    // Bytes per second: two channels of two bytes make 4 bytes a frame, so 176400.
    Put(f, kRate * 4, 4);
    Put(f, 4, 2);
    Put(f, 16, 2);
    std::fwrite("data", 1, 4, f);
    Put(f, dataBytes, 4);
    // Full scale 1.0 becomes 32767; -1.0 becomes -32767, kept as 0x8001 by the mask.
    for (float v : stereo)
        Put(f, std::uint32_t(std::int16_t(v * 32767.0f)) & 0xFFFF, 2);
    // Closing flushes the buffered data, so a write that fails only then is still reported.
    return std::fclose(f) == 0;
}

int RenderWav(MIDIMESSAGES& player, const OPTIONS& o) {
    // The sink and the soundfont are set up before Open, which needs them to give a device.
    headless::OpenSink(kRate);
    if (!o.soundfont.empty()) headless::SetSoundFont(o.soundfont);
    player.Open(0);
    if (!player.Device()) {
        std::fprintf(stderr, "om2-midi: no General MIDI soundfont could be loaded\n");
        return 1;
    }
    player.Play(o.file);
    std::vector<float> out;
    std::uint64_t now = w32::timeGetTime();
    // Time advances and sound is rendered in turn, so messages land within 10 ms of their place. A
    // part step is rendered whole: 0.015 seconds gives two blocks.
    for (double t = 0; t < o.seconds; t += kStepMs / 1000.0) {
        now += kStepMs;
        headless::AdvanceTime(now);
        // 44100 * 10 / 1000 is exactly 441, so no rounding builds up between blocks.
        std::vector<float> part = headless::Render(kRate * kStepMs / 1000);
        out.insert(out.end(), part.begin(), part.end());
    }
    player.Close();
    if (!WriteWav(o.wav, out)) {
        std::fprintf(stderr, "om2-midi: cannot write %s\n", o.wav);
        return 1;
    }
    return 0;
}

} // namespace

// Exits with 2 for bad arguments, 1 when the song does not load or the WAV cannot be made, and 0
// otherwise.
int main(int argc, char** argv) {
    OPTIONS o;
    if (!ParseOptions(argc, argv, o)) {
        std::fprintf(
            stderr,
            "usage: om2-midi FILE [--ticks N] [--wav OUT [--seconds S] [--soundfont SF2]]\n");
        return 2;
    }
    // This copy serves only the check; the player loads the file again for itself.
    MIDISONG song;
    const char* text = LoadMidiFile(o.file, &song);
    FreeMidiTracks(&song);
    std::printf("%s\n", text ? text : "ok");
    if (text) return 1;
    // Switched on before the player exists, so its timer runs on the clock the tool advances.
    headless::UseVirtualTime(0);
    MIDIMESSAGES player;
    if (o.ticks >= 0) PrintTicks(player, o.file, o.ticks);
    return o.wav ? RenderWav(player, o) : 0;
}
