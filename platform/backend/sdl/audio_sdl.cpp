#include "backend/sdl/audio_sdl.h"

#include "mm/mixer.h"
#include "mm/synth.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace w32::sdl {

namespace {

constexpr int kRate = 44100;
constexpr int kFramesPerCallback = 512; // about 12 ms

SDL_AudioDeviceID g_device = 0;

void Callback(void*, Uint8* stream, int bytes) {
    mm::Mixer().Render(reinterpret_cast<float*>(stream), std::size_t(bytes) / (2 * sizeof(float)));
}

// ALSA, which SDL loads for itself, prints every failed probe of a sound card
// to the terminal. Its messages go nowhere: the game says once what is off.
void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return; // no ALSA, nothing to quiet
    using HANDLER = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto set = reinterpret_cast<int (*)(HANDLER)>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(DropAlsaMessage);
    // The library stays loaded with its handler for SDL to use.
}

// The one line a player sees when the game cannot be heard.
void SayWhatIsOff(bool device) {
    if (!device)
        std::fputs("Orlemarch II: music and sound are off: no audio device was found.\n", stderr);
    else if (mm::FindSoundFont().empty())
        std::fputs("Orlemarch II: music is off: no General MIDI soundfont was found "
                   "(Debian's fluid-soundfont-gm package provides one).\n",
                   stderr);
}

bool OpenDevice() {
    SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO,
                       SDL_NUM_LOG_PRIORITIES); // SDL's own audio messages too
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
    return true;
}

} // namespace

bool OpenAudio() {
    if (g_device) return true;
    QuietAlsa();
    bool opened = OpenDevice();
    SayWhatIsOff(opened);
    if (!opened) return false;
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
