// sndPlaySoundA and MessageBeep: the one wave voice of the mixer.
#include "w32/mm.h"

#include "mm/memory_blocks.h"
#include "mm/mixer.h"
#include "mm/wave_image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace w32 {

namespace {

// The image sndPlaySoundA may read: the known block holding it, else what its
// own RIFF header says (all a bare pointer can tell).
std::span<const BYTE> WaveExtent(const BYTE* p) {
    if (auto block = mm::FindMemoryBlock(p)) return *block;
    std::size_t size = mm::RiffImageSize(p);
    return size ? std::span<const BYTE>(p, size) : std::span<const BYTE>();
}

std::vector<float> Beep(int rate) {
    constexpr double kHz = 880.0, kSeconds = 0.12, kFade = 0.01, kLevel = 0.3;
    std::size_t frames = std::size_t(rate * kSeconds);
    std::vector<float> out(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        double t = double(i) / rate;
        double envelope = std::min({1.0, t / kFade, (kSeconds - t) / kFade});
        float v = float(kLevel * envelope * std::sin(2 * std::numbers::pi * kHz * t));
        out[2 * i] = out[2 * i + 1] = v;
    }
    return out;
}

} // namespace

// Only SND_ASYNC | SND_MEMORY is offered: the game never names a file or
// waits for a sound, so those requests fail rather than pretend.
BOOL sndPlaySoundA(LPCSTR pszSound, UINT fuSound) {
    if (!pszSound) {
        mm::Mixer().StopWave();
        return FALSE;
    }
    int rate = mm::OutputRate();
    if (!(fuSound & SND_MEMORY) || !(fuSound & SND_ASYNC) || rate == 0) return FALSE;
    auto wave = mm::ReadWaveImage(WaveExtent(reinterpret_cast<const BYTE*>(pszSound)));
    if (!wave) {
        mm::Mixer().StopWave();
        return FALSE;
    }
    mm::Mixer().PlayWave(mm::ConvertWave(*wave, rate));
    return TRUE;
}

BOOL MessageBeep(UINT) {
    int rate = mm::OutputRate();
    if (rate == 0) return FALSE;
    mm::Mixer().PlayWave(Beep(rate));
    return TRUE;
}

} // namespace w32
