#include "mm/mixer.h"

#include "mm/synth.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace w32::mm {

namespace {

std::atomic<int> g_outputRate{0};
constexpr float kReleaseSeconds = 0.1f;
constexpr float kCutGone = 1e-6f; // a cut in gain this small is none

} // namespace

void MIXER::PlayWave(std::vector<float> stereo) {
    std::vector<float> old;
    std::lock_guard<std::mutex> guard(m_lock);
    old.swap(m_wave);
    m_wave = std::move(stereo);
    m_wavePos = 0;
}

void MIXER::StopWave() {
    PlayWave({});
}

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
    for (std::size_t i = 0; i < n; ++i)
        out[i] += m_wave[m_wavePos + i];
    m_wavePos += n;
    Limit(out, frames);
}

// A peak limiter with no delay: a frame beyond full scale sets the cut in
// gain that brings it to full scale, and the cut then dies away
// exponentially. With no cut the mix passes unchanged. The cut (1 - gain) is
// what is kept, so it dies away smoothly to nothing in float.
void MIXER::Limit(float* out, std::size_t frames) {
    int rate = std::max(OutputRate(), 8000);
    if (rate != m_releaseRate) {
        m_releaseRate = rate;
        m_keep = std::exp(-1.0f / (kReleaseSeconds * float(rate)));
    }
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = out + 2 * f;
        float peak = std::max(std::abs(frame[0]), std::abs(frame[1]));
        if (peak * (1.0f - m_cut) > 1.0f) m_cut = 1.0f - 1.0f / peak;
        if (m_cut == 0.0f) continue;
        ++m_limited;
        float gain = 1.0f - m_cut;
        frame[0] = std::clamp(frame[0] * gain, -1.0f, 1.0f);
        frame[1] = std::clamp(frame[1] * gain, -1.0f, 1.0f);
        m_cut = m_cut * m_keep < kCutGone ? 0.0f : m_cut * m_keep;
    }
}

std::size_t MIXER::TakeLimitedFrames() {
    std::lock_guard<std::mutex> guard(m_lock);
    return std::exchange(m_limited, 0);
}

// Never destroyed: the audio device's thread may render until the device is
// closed at exit, after global destructors have begun.
MIXER& Mixer() {
    static MIXER* mixer = new MIXER;
    return *mixer;
}

void MIXER::ResetLimiter() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_cut = 0.0f;
    m_limited = 0;
}

void SetOutputRate(int rate) {
    g_outputRate = rate;
    Mixer().ResetLimiter();
}
int OutputRate() {
    return g_outputRate;
}

} // namespace w32::mm
