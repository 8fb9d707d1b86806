// The music's costs: the sequencer's CPU per timer tick on a dense song (with
// no device, and with the synthesizer receiving every message), and the
// multimedia timer's lateness per period over a few seconds.
#include "music/midi_player.h"
#include "platform/mm/headless_audio.h"

#include "bench/figures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace headless = w32::mm::headless;

// 16 tracks, each a note on and off on its own channel every tick, 2000 ticks long.
std::string WriteDenseSong() {
    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 16, 0x01, 0xF4};
    for (int ch = 0; ch < 16; ++ch) {
        Bytes track{0x00, std::uint8_t(0xC0 | ch), std::uint8_t(ch * 8)};
        for (int i = 0; i < 1000; ++i) {
            std::uint8_t key = std::uint8_t(40 + (i + ch) % 40);
            Bytes events{0x01, std::uint8_t(0x90 | ch), key, 0x50,
                         0x01, std::uint8_t(0x80 | ch), key, 0x40};
            track.insert(track.end(), events.begin(), events.end());
        }
        track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
        std::uint32_t n = std::uint32_t(track.size());
        Bytes head{'M',
                   'T',
                   'r',
                   'k',
                   std::uint8_t(n >> 24),
                   std::uint8_t(n >> 16),
                   std::uint8_t(n >> 8),
                   std::uint8_t(n)};
        file.insert(file.end(), head.begin(), head.end());
        file.insert(file.end(), track.begin(), track.end());
    }
    std::string path = (std::filesystem::temp_directory_path() / "om2_dense_bench.mid").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    return path;
}

void TickDenseSong(benchmark::State& state, bool synth) {
    headless::UseVirtualTime(0);
    if (synth) {
        headless::OpenSink(44100);
        headless::SetSoundFont(headless::kTestSoundFont);
    }
    static const std::string path = WriteDenseSong();
    MIDIMESSAGES player;
    player.Open(0);
    if (synth && !player.Device()) {
        state.SkipWithError("no soundfont");
        return;
    }
    player.Play(path.c_str());
    std::size_t frames = 0;
    for (auto _ : state) {
        TimerProc(player.TimerId(), 0, w32::DWORD_PTR(&player), 0, 0);
        // The audio device renders 44 frames a millisecond on its own thread;
        // that time is the synthesizer's, not the tick's.
        if (synth && ++frames % 10 == 0) {
            state.PauseTiming();
            benchmark::DoNotOptimize(headless::Render(441));
            state.ResumeTiming();
        }
    }
    ReportFigures(state, {{"msgs_per_tick", 16}});
    player.Close();
    headless::CloseSink();
    headless::UseRealTime();
}

void BM_SequencerTickNoDevice(benchmark::State& state) {
    TickDenseSong(state, false);
}
void BM_SequencerTickSynth(benchmark::State& state) {
    TickDenseSong(state, true);
}
BENCHMARK(BM_SequencerTickNoDevice);
BENCHMARK(BM_SequencerTickSynth);

struct JITTER {
    std::chrono::steady_clock::time_point start;
    std::vector<double> lateUs;
};

void Late(w32::UINT, w32::UINT, w32::DWORD_PTR user, w32::DWORD_PTR, w32::DWORD_PTR) {
    auto* j = reinterpret_cast<JITTER*>(user);
    auto deadline = j->start + std::chrono::milliseconds(j->lateUs.size() + 1);
    j->lateUs.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - deadline)
            .count());
}

// Lateness of each 1 ms period against its absolute deadline over 3 seconds.
void BM_TimerJitter(benchmark::State& state) {
    for (auto _ : state) {
        JITTER j;
        j.lateUs.reserve(4000);
        j.start =
            std::chrono::steady_clock::time_point(std::chrono::milliseconds(w32::timeGetTime()));
        // The deadline of the first period is start + 1 ms, as the timer sets it.
        w32::UINT id = w32::timeSetEvent(1, 0, Late, w32::DWORD_PTR(&j), w32::TIME_PERIODIC);
        std::this_thread::sleep_for(std::chrono::seconds(3));
        w32::timeKillEvent(id);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::vector<double> late = j.lateUs;
        std::sort(late.begin(), late.end());
        ReportFigures(state, {{"periods", double(late.size())},
                              {"median_late_us", late[late.size() / 2]},
                              {"p99_late_us", late[late.size() * 99 / 100]},
                              {"max_late_us", late.back()}});
    }
}
BENCHMARK(BM_TimerJitter)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
