#include "backend/sdl/audio_sdl.h"

#include "mm/mixer.h"

#include <SDL.h>

#include <cstdlib>

namespace w32::sdl {

namespace {

constexpr int kRate = 44100;
constexpr int kFramesPerCallback = 512; // about 12 ms

SDL_AudioDeviceID g_device = 0;

void Callback(void*, Uint8* stream, int bytes) {
    mm::Mixer().Render(reinterpret_cast<float*>(stream), std::size_t(bytes) / (2 * sizeof(float)));
}

} // namespace

bool OpenAudio() {
    if (g_device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kFramesPerCallback;
    want.callback = Callback;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts our float stereo to what the device takes.
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!g_device) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mm::SetOutputRate(have.freq);
    static bool atExit = (std::atexit(CloseAudio), true);
    (void)atExit;
    SDL_PauseAudioDevice(g_device, 0);
    return true;
}

void CloseAudio() {
    if (!g_device) return;
    mm::SetOutputRate(0);
    SDL_CloseAudioDevice(g_device); // waits for a callback in progress
    g_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace w32::sdl
