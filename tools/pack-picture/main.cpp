// om2-pack-picture IN OUT: reads a picture (PNG or BMP) the way the game reads
// its embedded pictures, alpha kept, and writes it as a packed picture, which
// the build embeds in its place.
#include "gdi/picture.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: om2-pack-picture IN OUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<char> data((std::istreambuf_iterator<char>(in)), {});
    w32::plat::Surface surface;
    std::string error = in ? "" : "cannot be opened";
    if (!error.empty() || !w32::plat::ReadPicture(data.data(), data.size(), surface, &error,
                                                  w32::plat::Alpha::Keep)) {
        std::fprintf(stderr, "om2-pack-picture: %s: %s\n", argv[1],
                     error.empty() ? "cannot be read" : error.c_str());
        return 1;
    }
    if (!w32::plat::WritePackedPicture(argv[2], surface)) {
        std::fprintf(stderr, "om2-pack-picture: %s cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
