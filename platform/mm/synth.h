// The General MIDI synthesizer behind midiOutOpen: FluidSynth with a Debian
// soundfont, rendered by the mixer into the one audio device.
#pragma once

#include "w32/base.h"

#include <memory>
#include <string>

namespace w32::mm {

// The soundfont midiOutOpen uses: the one set by SetSoundFontPath, else the
// system's General MIDI soundfont (the sf2-soundfont-gm alternative, then the
// soundfonts of /usr/share/sounds/sf2/). Empty when there is none.
std::string FindSoundFont();
// For tests and tools: use this soundfont ("" returns to the search; a path
// that does not exist means there is no soundfont).
void SetSoundFontPath(const std::string& path);

class SYNTH {
  public:
    // A synthesizer at the given rate with the soundfont loaded; null when
    // FluidSynth or the soundfont fail.
    static std::unique_ptr<SYNTH> Create(int rate, const std::string& soundfont);
    ~SYNTH();
    SYNTH(const SYNTH&) = delete;
    SYNTH& operator=(const SYNTH&) = delete;

    // Channel messages 0x80-0xEF; anything else is dropped. Thread-safe.
    void ShortMsg(DWORD msg);
    // Sustain off and all notes off on every channel. Thread-safe.
    void Reset();
    // Writes frames of interleaved stereo floats into out.
    void Render(float* out, int frames);

  private:
    SYNTH() = default;
    struct IMPL;
    std::unique_ptr<IMPL> m_impl;
};

} // namespace w32::mm
