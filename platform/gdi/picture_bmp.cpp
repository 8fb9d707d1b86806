// Windows bitmap files: BITMAPFILEHEADER, then a core (12-byte) or info
// (40-byte and later) header, an optional palette, and the rows, bottom-up
// unless the height is negative, each padded to four bytes.
#include "gdi/picture.h"

#include <cstdint>
#include <cstring>

namespace w32::plat {
namespace {

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    // Written as a subtraction because at + n could wrap round for a huge offset. U16 and U32
    // check nothing themselves, so their bytes must have been covered by a call to this first.
    bool Has(std::size_t at, std::size_t n) const { return at <= size && n <= size - at; }
    std::uint32_t U16(std::size_t at) const { return data[at] | (data[at + 1] << 8); }
    std::uint32_t U32(std::size_t at) const {
        return std::uint32_t(data[at]) | (std::uint32_t(data[at + 1]) << 8) |
               (std::uint32_t(data[at + 2]) << 16) | (std::uint32_t(data[at + 3]) << 24);
    }
};

// Returns false so that a refusal is a single return statement; error may be null when the caller
// wants no message.
bool Fail(std::string* error, const char* why) {
    if (error) *error = std::string("bitmap file: ") + why;
    return false;
}

// One colour channel taken out of a packed pixel by its mask and widened to 8
// bits so that a full channel becomes 255.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0, bits = 0;
    // Finds the lowest set bit, then the length of the run above it: 0x07E0 gives shift 5 and 6
    // bits. An absent mask returns early, as the first loop would not end on zero.
    explicit Channel(std::uint32_t m) : mask(m) {
        if (!m) return;
        while (!((m >> shift) & 1))
            ++shift;
        // The bound keeps the shift below 32, beyond which it would be undefined.
        while (bits < 32 - shift && ((m >> (shift + bits)) & 1))
            ++bits;
    }
    std::uint32_t Get(std::uint32_t v) const {
        if (!bits) return 0;
        std::uint32_t c = (v & mask) >> shift;
        // Wide channels lose their low bits: ten bits holding 1023 become 255.
        if (bits >= 8) return c >> (bits - 8);
        std::uint32_t max = (1u << bits) - 1;
        // Scales with rounding: in five bits, 31 becomes 255 and 16 becomes (4080 + 15) / 31 =
        // 132.
        return (c * 255 + max / 2) / max;
    }
};

struct Header {
    // 64-bit sizes let the most negative 32-bit height be negated and the area be multiplied
    // without overflow.
    std::int64_t width = 0, height = 0;
    bool topDown = false;
    int bits = 0;
    std::uint32_t compression = 0;
    std::size_t paletteAt = 0, paletteEntries = 0, paletteEntrySize = 4;
    std::uint32_t masks[3] = {0, 0, 0};
};

constexpr std::uint32_t kBiRgb = 0, kBiBitfields = 3;

bool ReadHeader(const Reader& r, Header& h, std::string* error) {
    // The 18 bytes are the 14-byte file header and the length field that opens the next header,
    // read just below.
    if (!r.Has(0, 18) || r.data[0] != 'B' || r.data[1] != 'M') return Fail(error, "not a bitmap");
    std::uint32_t hsize = r.U32(14);
    if (hsize == 12) {
        if (!r.Has(14, 12)) return Fail(error, "header cut short");
        h.width = r.U16(18);
        h.height = std::int16_t(r.U16(20));
        h.bits = int(r.U16(24));
        // Core headers use three-byte palette entries, without the fourth byte of the later form.
        h.paletteEntrySize = 3;
        h.paletteEntries = h.bits <= 8 ? (std::size_t(1) << h.bits) : 0;
    } else if (hsize >= 40 && hsize <= 1024) {
        if (!r.Has(14, hsize)) return Fail(error, "header cut short");
        h.width = std::int32_t(r.U32(18));
        h.height = std::int32_t(r.U32(22));
        h.bits = int(r.U16(28));
        h.compression = r.U32(30);
        std::uint32_t used = r.U32(46);
        // A count of zero stands for the full palette, so 4 bits give 16 entries.
        h.paletteEntries = h.bits <= 8 ? (used ? used : (std::size_t(1) << h.bits)) : 0;
        // 256 is the size of the palette array that ReadBmp fills.
        if (h.bits <= 8 && h.paletteEntries > 256) return Fail(error, "palette too large");
    } else {
        return Fail(error, "unknown header");
    }
    h.paletteAt = 14 + hsize;
    h.topDown = h.height < 0;
    if (h.topDown) h.height = -h.height;
    // Side and area are both limited: 16384 x 16384 passes the side test but exceeds the area.
    if (h.width <= 0 || h.height <= 0 || h.width > kMaxPictureSide || h.height > kMaxPictureSide ||
        h.width * h.height > kMaxPicturePixels)
        return Fail(error, "size out of range");
    return true;
}

bool ReadMasks(const Reader& r, Header& h, std::string* error) {
    if (h.compression == kBiRgb) {
        if (h.bits == 16) {
            // Without explicit masks, 16-bit pixels hold five bits per colour and the top bit is
            // ignored.
            h.masks[0] = 0x7C00, h.masks[1] = 0x03E0, h.masks[2] = 0x001F;
        } else if (h.bits == 32) {
            h.masks[0] = 0xFF0000, h.masks[1] = 0xFF00, h.masks[2] = 0xFF;
        }
        return true;
    }
    if (h.compression != kBiBitfields || (h.bits != 16 && h.bits != 32))
        return Fail(error, "compressed bitmaps are not read");
    // The masks follow a 40-byte header and are part of a longer one.
    if (!r.Has(54, 12)) return Fail(error, "bit fields cut short");
    for (int i = 0; i < 3; ++i)
        h.masks[i] = r.U32(54 + 4 * i);
    if (r.U32(14) == 40) h.paletteAt += 12;
    return true;
}

} // namespace

bool ReadBmp(const void* data, std::size_t size, Surface& out, std::string* error) {
    Reader r{static_cast<const std::uint8_t*>(data), size};
    Header h;
    if (!ReadHeader(r, h, error) || !ReadMasks(r, h, error)) return false;
    if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 16 && h.bits != 24 && h.bits != 32)
        return Fail(error, "unsupported bits per pixel");

    // Starts as zeros, so an index beyond a short palette gives black rather than an undefined
    // value.
    std::uint32_t palette[256] = {};
    if (h.bits <= 8) {
        if (!r.Has(h.paletteAt, h.paletteEntries * h.paletteEntrySize))
            return Fail(error, "palette cut short");
        for (std::size_t i = 0; i < h.paletteEntries; ++i) {
            std::size_t at = h.paletteAt + i * h.paletteEntrySize;
            // Entries are stored blue, green, red, and become 0x00RRGGBB.
            palette[i] = (std::uint32_t(r.data[at + 2]) << 16) |
                         (std::uint32_t(r.data[at + 1]) << 8) | r.data[at];
        }
    }
    // Rounds the row up to whole 32-bit words: 10 pixels of 24 bits are 240 bits, giving 8 words
    // or 32 bytes, two of them padding.
    std::size_t stride = ((std::size_t(h.width) * h.bits + 31) / 32) * 4;
    std::size_t offset = r.U32(10);
    // This one test covers all rows, so the loops below read without further checks.
    if (!r.Has(offset, stride * std::size_t(h.height))) return Fail(error, "pixels cut short");

    Channel red(h.masks[0]), green(h.masks[1]), blue(h.masks[2]);
    Surface s(int(h.width), int(h.height));
    for (int y = 0; y < s.height; ++y) {
        const std::uint8_t* row = r.data + offset + stride * std::size_t(y);
        // In a bottom-up file the first stored row is the lowest, so it goes to the last row of
        // the surface.
        std::uint32_t* dst = s.Row(h.topDown ? y : s.height - 1 - y);
        for (int x = 0; x < s.width; ++x) {
            std::uint32_t p;
            switch (h.bits) {
            case 1:
                // The leftmost pixel is the highest bit of its byte; with 4 bits it is likewise
                // the high half.
                p = palette[(row[x >> 3] >> (7 - (x & 7))) & 1];
                break;
            case 4:
                p = palette[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15];
                break;
            case 8:
                p = palette[row[x]];
                break;
            case 24:
                p = (std::uint32_t(row[3 * x + 2]) << 16) | (row[3 * x + 1] << 8) | row[3 * x];
                break;
            default: {
                // U16 and U32 take offsets from the start of the file, so the row pointer is
                // turned back into one.
                std::uint32_t v = h.bits == 16 ? r.U16(std::size_t(row - r.data) + 2 * x)
                                               : r.U32(std::size_t(row - r.data) + 4 * x);
                p = (red.Get(v) << 16) | (green.Get(v) << 8) | blue.Get(v);
            }
            }
            dst[x] = p;
        }
    }
    // Assigned only after success, so a refused file leaves the caller's surface as it was.
    out = std::move(s);
    return true;
}

bool ReadPicture(const void* data, std::size_t size, Surface& out, std::string* error,
                 Alpha alpha) {
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size >= 8 && std::memcmp(data, kPng, 8) == 0) return ReadPng(data, size, out, error, alpha);
    if (IsPackedPicture(data, size)) return ReadPackedPicture(data, size, out, error, alpha);
    // Data with neither signature ends up here, so unknown formats are refused with the bitmap
    // reader's message.
    if (!ReadBmp(data, size, out, error)) return false;
    if (alpha == Alpha::Keep)
        for (std::uint32_t& p : out.pixels)
            p |= 0xFF000000; // a bitmap is opaque
    return true;
}

} // namespace w32::plat
