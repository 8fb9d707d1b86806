// The SDL audio device that plays the layer's one mixed stream (the wave voice
// and the MIDI synthesizer). The SDL backend opens it at start-up.
#pragma once

namespace w32::sdl {

// Initialises SDL's audio on its own and opens the default device. False when
// there is no audio: sounds and MIDI output then fail, and the game is silent.
bool OpenAudio();
// Closes the device (also done at process exit). Safe to repeat.
void CloseAudio();

} // namespace w32::sdl
