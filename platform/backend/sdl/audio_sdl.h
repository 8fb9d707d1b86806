// The SDL audio device that plays the layer's one mixed stream (the wave voice
// and the MIDI synthesizer). The SDL backend opens it at start-up.
#pragma once

namespace w32::sdl {

// Initialises SDL's audio on its own and opens the default device. False when
// there is no audio: sounds and MIDI output then fail, and the game is silent.
// With no device, or no soundfont for the music, one line on standard error
// says what is off and why; the audio library's own messages are dropped.
bool OpenAudio();
// Closes the device (also done at process exit). Safe to repeat.
void CloseAudio();

} // namespace w32::sdl
