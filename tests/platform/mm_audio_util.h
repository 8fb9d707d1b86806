// Wave images and measures of rendered audio for the multimedia tests.
#pragma once

#include "mm/headless_audio.h"
#include "mm/memory_blocks.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace w32::test {

using Bytes = std::vector<std::uint8_t>;

inline void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(std::uint8_t(v >> (8 * i)));
}
inline void Put16(Bytes& b, std::uint16_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}

// A PCM WAVE image of `frames` frames, every sample `value` (raw: 0-255 for
// 8 bits, signed for 16).
inline Bytes WaveImage(int channels, int bits, int rate, int frames, int value) {
    Bytes data;
    for (int i = 0; i < frames * channels; ++i) {
        if (bits == 8)
            data.push_back(std::uint8_t(value));
        else
            Put16(data, std::uint16_t(std::int16_t(value)));
    }
    Bytes out{'R', 'I', 'F', 'F'};
    Put32(out, std::uint32_t(4 + 8 + 16 + 8 + data.size()));
    for (char c : std::string("WAVEfmt "))
        out.push_back(std::uint8_t(c));
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, std::uint16_t(channels));
    Put32(out, std::uint32_t(rate));
    Put32(out, std::uint32_t(rate * channels * bits / 8));
    Put16(out, std::uint16_t(channels * bits / 8));
    Put16(out, std::uint16_t(bits));
    for (char c : std::string("data"))
        out.push_back(std::uint8_t(c));
    Put32(out, std::uint32_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// An image in a heap block of exactly its size, known to the layer, so any
// read past its end is caught by AddressSanitizer.
class EXACTBLOCK {
  public:
    explicit EXACTBLOCK(const Bytes& bytes)
        : size_(bytes.size()), data_(new std::uint8_t[bytes.size()]) {
        if (size_) std::memcpy(data_.get(), bytes.data(), size_);
        mm::RegisterMemoryBlock(data_.get(), size_);
    }
    ~EXACTBLOCK() { mm::UnregisterMemoryBlock(data_.get()); }
    const char* Get() const { return reinterpret_cast<const char*>(data_.get()); }

  private:
    std::size_t size_;
    std::unique_ptr<std::uint8_t[]> data_;
};

inline double Rms(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

inline double Mean(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += s[i];
    return to > from ? sum / double(to - from) : 0.0;
}

// An audio sink at 44100 Hz for the length of a test.
class SINK {
  public:
    SINK() { mm::headless::OpenSink(44100); }
    ~SINK() {
        sndPlaySoundA(nullptr, 0);
        mm::headless::CloseSink();
    }
};

} // namespace w32::test
