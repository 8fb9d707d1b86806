// The RIFF WAVE reader of sndPlaySoundA on any bytes, and the conversion of
// what it accepts to the mixer's format.
#include "mm/wave_image.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto wave = w32::mm::ReadWaveImage(std::span<const std::uint8_t>(data, size));
    if (wave && wave->rate >= 4000) w32::mm::ConvertWave(*wave, 44100);
    return 0;
}
