// PNG through libpng. Reading uses the classic interface, which converts
// every colour type and depth to 8-bit BGRA and, unlike the simplified one,
// leaves the colours alone whatever gamma the file declares: a picture's
// pixels are the file's pixels. libpng reports faults by longjmp back here.
#include "gdi/picture.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <memory>
#include <vector>

namespace w32::plat {
namespace {

// One object serves as both libpng's read pointer and its error pointer, so the two callbacks
// share it. The caller's bytes are borrowed, not copied.
struct PngRead {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    std::string message;
    Surface surface;
    // Each entry points into the pixels of surface, so surface must not be resized once these are
    // set.
    std::vector<png_bytep> rows;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t length) {
    auto* r = static_cast<PngRead*>(png_get_io_ptr(png));
    // As at never passes size, the subtraction cannot wrap: with size 100 and at 96, a request for
    // 8 exceeds the 4 left and fails before any copy.
    if (length > r->size - r->at) png_error(png, "data cut short");
    std::memcpy(out, r->data + r->at, length);
    r->at += length;
}

// libpng requires that an error handler never return, so the text is saved first and the jump made
// last.
void OnError(png_structp png, png_const_charp message) {
    static_cast<PngRead*>(png_get_error_ptr(png))->message = message;
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

} // namespace

bool ReadPng(const void* data, std::size_t size, Surface& out, std::string* error, Alpha alpha) {
    // Everything that must outlive a longjmp lives in `r`, made before setjmp.
    auto r = std::make_unique<PngRead>();
    r->data = static_cast<const std::uint8_t*>(data);
    r->size = size;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, r.get(), OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        if (error) *error = "PNG: out of memory";
        return false;
    }
    // Every later png_error, from libpng or from the checks below, resumes here with a nonzero
    // result; out has not been touched by then.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        if (error) *error = "PNG: " + r->message;
        return false;
    }
    png_set_read_fn(png, r.get(), ReadBytes);
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    // Each side may be within its limit while the product is not, so the area is tested in 64 bits
    // before the surface is allocated.
    if (static_cast<long long>(w) * h > kMaxPicturePixels) png_error(png, "size out of range");
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER); // opaque where the file has no alpha
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The rows below are w pixels of four bytes; any other length would make libpng write past
    // them or leave gaps.
    if (png_get_rowbytes(png, info) != std::size_t(w) * 4) png_error(png, "unexpected layout");
    r->surface = Surface(int(w), int(h));
    r->rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y)
        r->rows[y] = reinterpret_cast<png_bytep>(r->surface.Row(int(y)));
    png_read_image(png, r->rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    // Clears the top byte, so 0xFF336699 becomes 0x00336699.
    if (alpha == Alpha::Drop)
        for (std::uint32_t& p : r->surface.pixels)
            p &= 0x00FFFFFF;
    out = std::move(r->surface);
    return true;
}

bool WritePng(const std::string& path, const Surface& surface) {
    if (surface.width <= 0 || surface.height <= 0) return false;
    // Three bytes per pixel; the loop relies on pixels holding exactly width * height entries.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(surface.width) * surface.height * 3);
    std::size_t i = 0;
    // The top byte is left out: 0x00336699 is stored as 33, 66, 99.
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
