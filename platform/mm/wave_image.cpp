#include "mm/wave_image.h"

#include <samplerate.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace w32::mm {

namespace {

constexpr WORD kFormatPcm = 1;
constexpr int kMinRate = 1000; // the resampler converts by a factor of at most 256
constexpr int kMaxRate = 384000;
constexpr std::size_t kMaxSeconds = 60; // the one voice plays sound effects

DWORD Le32(const BYTE* p) {
    return DWORD(p[0]) | (DWORD(p[1]) << 8) | (DWORD(p[2]) << 16) | (DWORD(p[3]) << 24);
}
WORD Le16(const BYTE* p) {
    return WORD(p[0] | (p[1] << 8));
}

struct CHUNK {
    const BYTE* id;
    std::span<const BYTE> body;
};

// The chunks inside the RIFF form; false when one claims more than is there.
bool NextChunk(std::span<const BYTE>& rest, CHUNK& chunk) {
    if (rest.size() < 8) return false;
    DWORD size = Le32(rest.data() + 4);
    if (size > rest.size() - 8) return false;
    chunk = CHUNK{rest.data(), rest.subspan(8, size)};
    std::size_t step = 8 + std::size_t(size) + (size & 1);
    rest = rest.subspan(step < rest.size() ? step : rest.size());
    return true;
}

bool ReadFormat(std::span<const BYTE> body, WAVEPCM& wave) {
    if (body.size() < 16 || Le16(body.data()) != kFormatPcm) return false;
    wave.channels = Le16(body.data() + 2);
    wave.rate = int(Le32(body.data() + 4));
    wave.bitsPerSample = Le16(body.data() + 14);
    return (wave.channels == 1 || wave.channels == 2) &&
           (wave.bitsPerSample == 8 || wave.bitsPerSample == 16) && wave.rate >= kMinRate &&
           wave.rate <= kMaxRate;
}

float Sample(const WAVEPCM& wave, std::size_t frame, int channel) {
    int bytes = wave.bitsPerSample / 8;
    const BYTE* p = wave.samples.data() + (frame * wave.channels + channel) * bytes;
    if (bytes == 1) return (int(p[0]) - 128) / 128.0f;
    return std::int16_t(Le16(p)) / 32768.0f;
}

} // namespace

std::size_t RiffImageSize(const BYTE* header8) {
    if (std::memcmp(header8, "RIFF", 4) != 0) return 0;
    return 8 + std::size_t(Le32(header8 + 4));
}

std::optional<WAVEPCM> ReadWaveImage(std::span<const BYTE> image) {
    if (image.size() < 12) return std::nullopt;
    std::size_t riffSize = RiffImageSize(image.data());
    if (riffSize < 12 || riffSize > image.size()) return std::nullopt;
    if (std::memcmp(image.data() + 8, "WAVE", 4) != 0) return std::nullopt;
    // A RIFF size short of the chunks is common in the wild; the chunks may
    // then run on to the end of the image, never past it.
    std::span<const BYTE> rest = image.subspan(12);
    WAVEPCM wave;
    bool haveFormat = false;
    CHUNK chunk;
    while (!rest.empty()) {
        if (!NextChunk(rest, chunk)) return std::nullopt;
        if (std::memcmp(chunk.id, "fmt ", 4) == 0) {
            if (!ReadFormat(chunk.body, wave)) return std::nullopt;
            haveFormat = true;
        } else if (std::memcmp(chunk.id, "data", 4) == 0) {
            if (!haveFormat) return std::nullopt;
            std::size_t frameBytes = std::size_t(wave.channels) * (wave.bitsPerSample / 8);
            wave.samples = chunk.body.first(chunk.body.size() / frameBytes * frameBytes);
            return wave;
        }
    }
    return std::nullopt;
}

namespace {

// The samples as floats, interleaved as stored, the first `frames` of them.
std::vector<float> Floats(const WAVEPCM& wave, std::size_t frames) {
    std::vector<float> out(frames * std::size_t(wave.channels));
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < wave.channels; ++c)
            out[i * wave.channels + c] = Sample(wave, i, c);
    return out;
}

// Band-limited conversion (libsamplerate's best sinc converter): no images of
// the sound above its own band, where a linear interpolation leaves them
// loud. The result is held to full scale, as the sound itself was.
std::vector<float> Resample(std::vector<float> in, int channels, std::size_t frames, int from,
                            int to, std::size_t maxFrames) {
    if (from == to) {
        in.resize(std::min(frames, maxFrames) * std::size_t(channels));
        return in;
    }
    double ratio = double(to) / from;
    std::size_t outFrames = std::min(std::size_t(double(frames) * ratio), maxFrames);
    std::vector<float> out(outFrames * std::size_t(channels));
    SRC_DATA data{};
    data.data_in = in.data();
    data.input_frames = long(frames);
    data.data_out = out.data();
    data.output_frames = long(outFrames);
    data.src_ratio = ratio;
    if (outFrames == 0 || src_simple(&data, SRC_SINC_BEST_QUALITY, channels) != 0) return {};
    out.resize(std::size_t(data.output_frames_gen) * std::size_t(channels));
    for (float& v : out)
        v = std::clamp(v, -1.0f, 1.0f);
    return out;
}

} // namespace

std::vector<float> ConvertWave(const WAVEPCM& wave, int deviceRate) {
    std::size_t frameBytes = std::size_t(wave.channels) * (wave.bitsPerSample / 8);
    std::size_t maxOut = kMaxSeconds * std::size_t(std::max(deviceRate, 0));
    // Only what can be heard within the longest sound is converted.
    std::size_t frames =
        std::min(wave.samples.size() / frameBytes, kMaxSeconds * std::size_t(wave.rate) + 1);
    if (frames == 0 || deviceRate <= 0) return {};
    std::vector<float> out =
        Resample(Floats(wave, frames), wave.channels, frames, wave.rate, deviceRate, maxOut);
    if (wave.channels == 2) return out;
    std::vector<float> stereo(out.size() * 2);
    for (std::size_t i = 0; i < out.size(); ++i)
        stereo[2 * i] = stereo[2 * i + 1] = out[i];
    return stereo;
}

} // namespace w32::mm
