// om2-icons: the game's icon, as its window class loads it from the game's
// resources, written in the sizes desktops look for, in the folders of an
// icon theme.
//
//   om2-icons ICON NAME OUTDIR SIZE...
//
// writes OUTDIR/SIZExSIZE/apps/NAME.png for each SIZE (1 to 1024).
#include "res/pictures.h"
#include "tools/om2-icons/icon_png.h"
#include "tools/om2-icons/icon_scale.h"

#include "w32/res.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

int Fail(const std::string& why) {
    std::fprintf(stderr, "om2-icons: %s\n", why.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: om2-icons ICON NAME OUTDIR SIZE...\n");
        return 2;
    }
    const w32::plat::Surface* icon = w32::plat::IconSurface(w32::LoadIconA(nullptr, argv[1]));
    if (!icon) return Fail(std::string("the game has no icon named ") + argv[1]);
    if (icon->width != icon->height) return Fail(std::string(argv[1]) + " is not square");
    for (int i = 4; i < argc; ++i) {
        char* end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        if (*end || size < 1 || size > 1024) return Fail(std::string("not a size: ") + argv[i]);
        const std::string side = std::to_string(size);
        const fs::path dir = fs::path(argv[3]) / (side + "x" + side) / "apps";
        std::error_code ec;
        fs::create_directories(dir, ec);
        const fs::path file = dir / (std::string(argv[2]) + ".png");
        if (!WriteIconPng(file.string(), ScaleIcon(*icon, int(size))))
            return Fail("cannot write " + file.string());
    }
    return 0;
}
