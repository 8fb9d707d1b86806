#include "mm/mixer.h"

#include "mm/synth.h"

#include <algorithm>
#include <atomic>

namespace w32::mm {

namespace {
std::atomic<int> g_outputRate{0};
}

void MIXER::PlayWave(std::vector<float> stereo) {
    std::vector<float> old;
    std::lock_guard<std::mutex> guard(m_lock);
    old.swap(m_wave);
    m_wave = std::move(stereo);
    m_wavePos = 0;
}

void MIXER::StopWave() { PlayWave({}); }

bool MIXER::WavePlaying() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_wavePos < m_wave.size();
}

void MIXER::SetSynth(SYNTH* synth) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_synth = synth;
}

void MIXER::Render(float* out, std::size_t frames) {
    std::lock_guard<std::mutex> guard(m_lock);
    std::size_t floats = frames * 2;
    if (m_synth)
        m_synth->Render(out, int(frames));
    else
        std::fill(out, out + floats, 0.0f);
    std::size_t n = std::min(floats, m_wave.size() - m_wavePos);
    for (std::size_t i = 0; i < n; ++i) out[i] += m_wave[m_wavePos + i];
    m_wavePos += n;
    for (std::size_t i = 0; i < floats; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// Never destroyed: the audio device's thread may render until the device is
// closed at exit, after global destructors have begun.
MIXER& Mixer() {
    static MIXER* mixer = new MIXER;
    return *mixer;
}

void SetOutputRate(int rate) { g_outputRate = rate; }
int OutputRate() { return g_outputRate; }

} // namespace w32::mm
