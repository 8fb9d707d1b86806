// The headless side of audio, for tests and tools: an output sink rendered on
// demand (deterministic) and a MIDI recorder that stands in for the
// synthesizer. Self-contained: only the interface and the standard library.
#pragma once

#include "w32/mm.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace w32::mm::headless {

// An audio output with no device: midiOutOpen and sndPlaySoundA then work,
// and Render pulls the mixed stream. CloseSink removes it (no audio again).
void OpenSink(int rate = 44100);
void CloseSink();
// The next frames of the mix, interleaved stereo floats.
std::vector<float> Render(std::size_t frames);
// The soundfont midiOutOpen loads ("" returns to the system's own).
void SetSoundFont(const std::string& path);
// The small General MIDI soundfont the tests use.
constexpr const char* kTestSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

struct MIDIRECORD {
    enum KIND { Open, Short, Reset, Close } kind;
    DWORD msg; // Short only
    bool operator==(const MIDIRECORD&) const = default;
};
// While on, midiOutOpen opens a recorder (even with no sink): every call on
// it is recorded, and short messages are recorded only when their status is
// one the synthesizer would receive.
void RecordMidi(bool on);
std::vector<MIDIRECORD> TakeMidiRecord();

// Virtual time: the multimedia timers then run only when time is advanced,
// on the advancing thread, each at its own deadline.
void UseVirtualTime(std::uint64_t startMs);
void UseRealTime();
void AdvanceTime(std::uint64_t toMs);

} // namespace w32::mm::headless
