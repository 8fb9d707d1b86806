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
    // Writes frames of interleaved stereo floats, clipped to -1..1.
    void Render(float* out, std::size_t frames);

private:
    mutable std::mutex m_lock;
    std::vector<float> m_wave;
    std::size_t m_wavePos = 0; // in floats
    SYNTH* m_synth = nullptr;
};

MIXER& Mixer();

// The audio output the mixer plays through. The SDL backend or the headless
// sink installs it with its rate; 0 means there is none, and then sounds and
// MIDI output fail as they would on a machine without a sound card.
void SetOutputRate(int rate);
int OutputRate();

} // namespace w32::mm
