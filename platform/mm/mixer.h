// The one audio stream: the wave voice and the synthesizer mixed together.
// The audio output (the SDL device, or the headless sink) pulls from it.
#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

namespace w32::mm {

class SYNTH;

class MIXER {
  public:
    // Replaces the sound playing (interleaved stereo at the output's rate).
    void PlayWave(std::vector<float> stereo);
    void StopWave();
    bool WavePlaying() const;
    // Attaches the synthesizer (or detaches it with null). Once this returns
    // no render uses a detached synthesizer any more.
    void SetSynth(SYNTH* synth);
    // Writes frames of interleaved stereo floats, never beyond -1..1: a sum
    // that would go past full scale is turned down by the limiter (at once,
    // then back up over about a tenth of a second) instead of being clipped.
    void Render(float* out, std::size_t frames);
    // The frames the limiter has turned down since the last call.
    std::size_t TakeLimitedFrames();
    // Gain back to 1 (a new output starts afresh).
    void ResetLimiter();

  private:
    void Limit(float* out, std::size_t frames); // under m_lock
    mutable std::mutex m_lock;
    std::vector<float> m_wave;
    std::size_t m_wavePos = 0; // in floats
    SYNTH* m_synth = nullptr;
    float m_cut = 0.0f;  // the limiter's cut in gain, 0 to below 1
    float m_keep = 0.0f; // how much of the cut is left after a frame, at m_releaseRate
    int m_releaseRate = 0;
    std::size_t m_limited = 0;
};

MIXER& Mixer();

// The audio output the mixer plays through. The SDL backend or the headless
// sink installs it with its rate; 0 means there is none, and then sounds and
// MIDI output fail as they would on a machine without a sound card. Resets
// the limiter.
void SetOutputRate(int rate);
int OutputRate();

} // namespace w32::mm
