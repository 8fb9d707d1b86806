// The picture readers (BMP, PNG and packed pictures) on arbitrary bytes: they must refuse what
// they cannot read and never read past the data.
#include "gdi/picture.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    w32::plat::Surface out;
    std::string error;
    if (w32::plat::ReadPicture(data, size, out, &error)) {
        if (out.pixels.size() != std::size_t(out.width) * std::size_t(out.height)) __builtin_trap();
    }
    w32::plat::ReadBmp(data, size, out, &error);
    return 0;
}
