// om2-screen-check: whether the screen of a virtual X server shows a picture.
//
//   om2-screen-check SCREEN PICTURE.png [--save SHOT.png]
//
// SCREEN is the frame buffer that `Xvfb -fbdir DIR` keeps as DIR/Xvfb_screen0
// (an XWD image of 32-bit pixels). Exit 0 when its top-left corner the size of
// PICTURE shows PICTURE pixel for pixel, 1 when it differs (with the count of
// differing pixels), 2 when a file cannot be read. --save writes the screen
// as a PNG first.
#include "gdi/picture.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using w32::plat::Surface;

namespace {

std::vector<char> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// The header is 25 big-endian words; the pixels follow the header (window
// name included) and `ncolors` colour entries of 12 bytes.
std::uint32_t Word(const std::vector<char>& file, int index) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = v << 8 | std::uint8_t(file[std::size_t(index) * 4 + i]);
    return v;
}

std::optional<Surface> ReadXvfbScreen(const std::vector<char>& file, std::string& why) {
    if (file.size() < 100) return why = "too short for an XWD image", std::nullopt;
    const std::uint32_t headerSize = Word(file, 0), width = Word(file, 4), height = Word(file, 5),
                        lsbFirst = Word(file, 7) == 0, bitsPerPixel = Word(file, 11),
                        bytesPerLine = Word(file, 12), redMask = Word(file, 14),
                        ncolors = Word(file, 19);
    if (bitsPerPixel != 32 || !lsbFirst || redMask != 0xFF0000 || width > 16384 || height > 16384)
        return why = "not a 32-bit XWD image in the order of this machine", std::nullopt;
    const std::size_t start = std::size_t(headerSize) + std::size_t(ncolors) * 12;
    if (bytesPerLine < width * 4 || start + std::size_t(bytesPerLine) * height > file.size())
        return why = "the pixels run past the end of the file", std::nullopt;
    Surface s{int(width), int(height)};
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x) {
            const char* p = file.data() + start + std::size_t(y) * bytesPerLine + x * 4;
            s.Row(int(y))[x] =
                (std::uint8_t(p[2]) << 16 | std::uint8_t(p[1]) << 8 | std::uint8_t(p[0]));
        }
    return s;
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "om2-screen-check: %s\n", why.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--save")) {
        std::fprintf(stderr, "usage: om2-screen-check SCREEN PICTURE.png [--save SHOT.png]\n");
        return 2;
    }
    std::string why;
    const std::optional<Surface> screen = ReadXvfbScreen(ReadFile(argv[1]), why);
    if (!screen) return Fail(std::string(argv[1]) + ": " + why);
    if (argc == 5 && !w32::plat::WritePng(argv[4], *screen))
        return Fail(std::string("cannot write ") + argv[4]);
    const std::vector<char> png = ReadFile(argv[2]);
    Surface picture;
    if (!w32::plat::ReadPicture(png.data(), png.size(), picture, &why))
        return Fail(std::string(argv[2]) + ": " + why);
    if (picture.width > screen->width || picture.height > screen->height)
        return Fail(std::string(argv[2]) + " is larger than the screen");
    long differ = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            differ += (screen->Row(y)[x] & 0xFFFFFF) != (picture.Row(y)[x] & 0xFFFFFF);
    if (differ == 0) return 0;
    std::printf("%ld pixels differ\n", differ);
    return 1;
}
