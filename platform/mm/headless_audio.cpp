/*
 * Passes the headless calls on to the mixer and the soundfont setting; a sink is just a nonzero
 * output rate with no device.
 */
#include "mm/headless_audio.h"

#include "mm/mixer.h"
#include "mm/synth.h"

namespace w32::mm::headless {

void OpenSink(int rate) {
    SetOutputRate(rate);
}
void CloseSink() {
    SetOutputRate(0);
}

std::vector<float> Render(std::size_t frames) {
    std::vector<float> out(frames * 2);
    Mixer().Render(out.data(), frames);
    return out;
}

void SetSoundFont(const std::string& path) {
    SetSoundFontPath(path);
}

} // namespace w32::mm::headless
