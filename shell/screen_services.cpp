#include "shell/screen_services.h"

#include <cstdio>
#include <cstdlib>

namespace {

SCREENSERVICES services{};

[[noreturn]] void Missing(const char* what) {
    std::fprintf(stderr, "orlemarch2: %s was called before the game's skeleton set it up\n", what);
    std::abort();
}

} // namespace

void SetScreenServices(const SCREENSERVICES& s) {
    services = s;
}

void RunShutdownGame(w32::HWND hwnd) {
    if (!services.shutdownGame) Missing("ShutdownGame");
    services.shutdownGame(hwnd);
}

void RunDrawTiledBackground(w32::HDC hdc) {
    if (!services.drawTiledBackground) Missing("DrawTiledBackground");
    services.drawTiledBackground(hdc);
}
