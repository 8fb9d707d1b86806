/*
 * Keeps two function pointers that are installed at start-up and called through checked wrappers,
 * so the screens need not know the skeleton.
 */
#include "shell/screen_services.h"

#include "shell/hook_registry.h"

#include <cstdio>
#include <cstdlib>

namespace {

GAMESHUTDOWN shutdownGame = nullptr;
BACKGROUNDPAINTER backgroundPainter = nullptr;
// RegisterHook returns true, so && goes on to the second hook; both register during static
// initialisation.
const bool kRegistered = RegisterHook("GameShutdown", &shutdownGame) &&
                         RegisterHook("BackgroundPainter", &backgroundPainter);

// abort ends the process without destroying the global objects.
[[noreturn]] void Missing(const char* what) {
    std::fprintf(stderr, "orlemarch2: %s was called before the game's skeleton set it up\n", what);
    std::abort();
}

} // namespace

void SetGameShutdown(GAMESHUTDOWN shutdown) {
    shutdownGame = shutdown;
}

void SetBackgroundPainter(BACKGROUNDPAINTER paint) {
    backgroundPainter = paint;
}

void RunShutdownGame(w32::HWND hwnd) {
    if (!shutdownGame) Missing("ShutdownGame");
    shutdownGame(hwnd);
}

void RunDrawTiledBackground(w32::HDC hdc) {
    if (!backgroundPainter) Missing("DrawTiledBackground");
    backgroundPainter(hdc);
}
