// The packed picture: the embedded pictures as the build stores them, their
// 32-bit pixels compressed with LZ4, so a start-up reads them at memory speed
// instead of decoding PNG. Layout (little-endian): the 8-byte signature, the
// width, the height, the length of the compressed pixels, then the pixels.
#include "gdi/picture.h"
#include "gdi/pixel_steps.h"

#include <lz4.h>
#include <lz4hc.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace w32::plat {
namespace {

constexpr std::size_t kHeaderSize = sizeof kPackedSignature + 12;

std::uint32_t U32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(v >> (8 * i)));
}

bool Refuse(std::string* error, const char* why) {
    if (error) *error = std::string("packed picture: ") + why;
    return false;
}

} // namespace

bool IsPackedPicture(const void* data, std::size_t size) {
    return size >= sizeof kPackedSignature &&
           std::memcmp(data, kPackedSignature, sizeof kPackedSignature) == 0;
}

bool ReadPackedPicture(const void* data, std::size_t size, Surface& out, std::string* error,
                       Alpha alpha) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    if (size < kHeaderSize || !IsPackedPicture(data, size)) return Refuse(error, "no header");
    const std::uint32_t w = U32(p + 8), h = U32(p + 12), packed = U32(p + 16);
    if (w == 0 || h == 0 || w > kMaxPictureSide || h > kMaxPictureSide ||
        static_cast<long long>(w) * h > kMaxPicturePixels)
        return Refuse(error, "size out of range");
    if (packed > size - kHeaderSize || packed > std::uint32_t(LZ4_compressBound(int(w * h * 4))))
        return Refuse(error, "data cut short");
    // Every pixel is written by the decoder (a shorter output is refused), so
    // the storage is not cleared first.
    Surface s = Surface::Unset(int(w), int(h));
    const int bytes = int(w * h * 4);
    const int got =
        LZ4_decompress_safe(reinterpret_cast<const char*>(p + kHeaderSize),
                            reinterpret_cast<char*>(s.pixels.data()), int(packed), bytes);
    if (got != bytes) return Refuse(error, "damaged pixels");
    if (alpha == Alpha::Drop)
        EachPixel(s.pixels.data(), s.pixels.size(), [](std::uint32_t& px) { px &= 0x00FFFFFF; });
    out = std::move(s);
    return true;
}

bool WritePackedPicture(const std::string& path, const Surface& surface) {
    if (surface.width <= 0 || surface.height <= 0) return false;
    const int bytes = surface.width * surface.height * 4;
    std::vector<char> packed(std::size_t(LZ4_compressBound(bytes)));
    const int n = LZ4_compress_HC(reinterpret_cast<const char*>(surface.pixels.data()),
                                  packed.data(), bytes, int(packed.size()), LZ4HC_CLEVEL_DEFAULT);
    if (n <= 0) return false;
    std::vector<std::uint8_t> file(kPackedSignature, kPackedSignature + sizeof kPackedSignature);
    PutU32(file, std::uint32_t(surface.width));
    PutU32(file, std::uint32_t(surface.height));
    PutU32(file, std::uint32_t(n));
    file.insert(file.end(), packed.begin(), packed.begin() + n);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace w32::plat
