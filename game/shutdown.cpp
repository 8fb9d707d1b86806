/*
 * Undoes the start-up, both when the main window is destroyed and when InitInstanceWith fails
 * halfway. It therefore has to cope with pictures that were never loaded.
 */
#include "game/init_instance.h"

#include "shell/startup_bitmaps.h"

using namespace w32;

namespace {

void DeleteBitmaps(STARTUPSYSTEM& system, const STARTUPBITMAP* list, int count) {
    for (int i = 0; i < count; ++i) {
        HBITMAP& slot = StartupBitmaps.*list[i].slot;
        if (slot) system.DeleteBitmap(slot);
        // Cleared through the reference, so a second shutdown finds null and does not delete the
        // same bitmap twice.
        slot = nullptr;
    }
}

} // namespace

void ShutdownGame(HWND hwnd) {
    ShutdownGameWith(SystemStartup(), hwnd);
}

void ShutdownGameWith(STARTUPSYSTEM& system, HWND hwnd) {
    // The timer goes first, so no new frame ticks are produced while the sounds, pictures and
    // buffers are being freed.
    system.KillTimer(hwnd, kFrameTimer);
    system.FreeWaves();
    DeleteBitmaps(system, kSheetBitmaps, kSheetBitmapCount);
    DeleteBitmaps(system, kFontBitmaps, kFontBitmapCount);
    system.FreeGameBuffers();
    system.StopDisplayMode();
    system.CloseMusic(); // no multimedia-timer callback once the window is gone
    system.PostQuitMessage(0);
}
