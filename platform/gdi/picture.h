// Reading BMP and PNG pictures into 32-bit surfaces, and writing PNG
// screenshots. The readers take data from outside the program: they check
// every size against the data and refuse what they cannot read, with a
// message, and never read past the data.
#pragma once

#include "gdi/surface.h"

#include <cstddef>
#include <string>

namespace w32::plat {

// The largest picture the readers accept, in pixels (and on either side).
constexpr long long kMaxPicturePixels = 16LL * 1024 * 1024;
constexpr int kMaxPictureSide = 16384;

enum class Alpha { Drop, Keep };

// A BMP (1, 4, 8, 16, 24 or 32 bits, uncompressed or with bit fields), a
// PNG or a packed picture, told apart by their signatures. Pixels come out as 0x00RRGGBB, colours
// unchanged, so black is 0 and white 0xFFFFFF; with Alpha::Keep a PNG's alpha
// goes into the top byte (opaque 0xFF), for icons.
bool ReadPicture(const void* data, std::size_t size, Surface& out, std::string* error,
                 Alpha alpha = Alpha::Drop);
bool ReadBmp(const void* data, std::size_t size, Surface& out, std::string* error);
bool ReadPng(const void* data, std::size_t size, Surface& out, std::string* error,
             Alpha alpha = Alpha::Drop);

// The packed picture the build makes of each embedded PNG (its pixels, LZ4
// compressed), read at memory speed. Read like the others, with its sizes
// checked against the data; written by the build's packing tool.
constexpr unsigned char kPackedSignature[8] = {'O', 'M', '2', 'P', 'I', 'C', '1', '\n'};
bool IsPackedPicture(const void* data, std::size_t size);
bool ReadPackedPicture(const void* data, std::size_t size, Surface& out, std::string* error,
                       Alpha alpha = Alpha::Drop);
bool WritePackedPicture(const std::string& path, const Surface& surface);

// Writes the surface as an opaque 8-bit RGB PNG. False when the file cannot
// be written.
bool WritePng(const std::string& path, const Surface& surface);

} // namespace w32::plat
