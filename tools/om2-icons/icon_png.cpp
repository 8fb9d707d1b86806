/*
 * Unpacks the icon's pixels into a byte buffer and has libpng's simplified API write that buffer
 * out as a PNG.
 */
#include "tools/om2-icons/icon_png.h"

#include <png.h>

#include <cstring>
#include <vector>

bool WriteIconPng(const std::string& path, const w32::plat::Surface& icon) {
    if (icon.width <= 0 || icon.height <= 0) return false;
    std::vector<std::uint8_t> rgba;
    rgba.reserve(icon.pixels.size() * 4);
    // The shifts give red, green, blue, alpha, the byte order of PNG_FORMAT_RGBA: 0x80112233
    // becomes 11 22 33 80.
    for (std::uint32_t p : icon.pixels)
        for (int shift : {16, 8, 0, 24})
            rgba.push_back(std::uint8_t(p >> shift));
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(icon.width);
    image.height = png_uint_32(icon.height);
    image.format = PNG_FORMAT_RGBA;
    const bool ok =
        png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), icon.width * 4, nullptr) != 0;
    png_image_free(&image);
    return ok;
}
