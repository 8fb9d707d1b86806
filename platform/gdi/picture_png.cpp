// PNG through libpng's simplified interface, which handles every colour type
// and bit depth and reports damaged data as an error.
#include "gdi/picture.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace w32::plat {

bool ReadPng(const void* data, std::size_t size, Surface& out, std::string* error,
             Alpha alpha) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    auto fail = [&](const char* why) {
        if (error) *error = std::string("PNG: ") + why;
        png_image_free(&image);
        return false;
    };
    if (!png_image_begin_read_from_memory(&image, data, size)) return fail(image.message);
    if (image.width == 0 || image.height == 0 || image.width > png_uint_32(kMaxPictureSide) ||
        image.height > png_uint_32(kMaxPictureSide) ||
        static_cast<long long>(image.width) * image.height > kMaxPicturePixels)
        return fail("size out of range");
    image.format = PNG_FORMAT_BGRA; // little-endian words 0xAARRGGBB
    Surface s(int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, s.pixels.data(), int(image.width) * 4, nullptr))
        return fail(image.message);
    if (alpha == Alpha::Drop)
        for (std::uint32_t& p : s.pixels) p &= 0x00FFFFFF;
    out = std::move(s);
    return true;
}

bool WritePng(const std::string& path, const Surface& surface) {
    if (surface.width <= 0 || surface.height <= 0) return false;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(surface.width) * surface.height * 3);
    std::size_t i = 0;
    for (std::uint32_t p : surface.pixels) {
        rgb[i++] = std::uint8_t(p >> 16);
        rgb[i++] = std::uint8_t(p >> 8);
        rgb[i++] = std::uint8_t(p);
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(surface.width);
    image.height = png_uint_32(surface.height);
    image.format = PNG_FORMAT_RGB;
    bool ok = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), surface.width * 3,
                                      nullptr) != 0;
    png_image_free(&image);
    return ok;
}

} // namespace w32::plat
