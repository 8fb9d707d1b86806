// RIFF WAVE images in memory: the reader and the conversion to the mixer's
// format (32-bit float, stereo, the device's rate).
#pragma once

#include "w32/base.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace w32::mm {

struct WAVEPCM {
    int channels = 0;              // 1 or 2
    int bitsPerSample = 0;         // 8 (unsigned) or 16 (signed little-endian)
    int rate = 0;                  // frames a second, 1000 to 384000
    std::span<const BYTE> samples; // whole frames only, inside the image
};

// The extent of a RIFF image as its header states it (8 + the RIFF size), read
// from the first 8 bytes; 0 when they are not a RIFF header.
std::size_t RiffImageSize(const BYTE* header8);

// Reads a PCM WAVE image. Every chunk must lie inside the image: a truncated
// image or one whose sizes claim more than it holds gives nothing, and nothing
// past image.end() is read. A RIFF size smaller than its chunks is forgiven.
std::optional<WAVEPCM> ReadWaveImage(std::span<const BYTE> image);

// The sound as interleaved stereo floats at deviceRate, through a band-limited
// resampler, held to full scale and to a minute at most.
std::vector<float> ConvertWave(const WAVEPCM& wave, int deviceRate);

} // namespace w32::mm
