/*
 * Brings the game up step by step through a STARTUPSYSTEM, so the same sequence runs on the real
 * platform or on a recording. Handles go into the globals hInst, hWndMain and StartupBitmaps,
 * where the shutdown finds the pictures again.
 */
#include "game/init_instance.h"

#include "shell/process.h"
#include "shell/startup_bitmaps.h"
#include "ui/res_strings.h"

#include "w32/user.h"

using namespace w32;

namespace {

// Each list entry holds a pointer to a member of StartupBitmaps, which receives the handle. A
// failed load just leaves null there, and DeleteBitmaps skips null.
void LoadBitmaps(STARTUPSYSTEM& system, HINSTANCE instance, const STARTUPBITMAP* list, int count) {
    for (int i = 0; i < count; ++i)
        StartupBitmaps.*list[i].slot = system.LoadBitmap(instance, list[i].name);
}

void ShowTimerFailure(STARTUPSYSTEM& system, HWND hwnd) {
    system.MessageBox(hwnd, LoadResString(kTimerFailedText, 0),
                      LoadResString(kTimerFailedCaption, 1), MB_ICONWARNING);
}

} // namespace

int InitInstance(HINSTANCE hInstance, int nCmdShow) {
    return InitInstanceWith(SystemStartup(), hInstance, nCmdShow);
}

int InitInstanceWith(STARTUPSYSTEM& system, HINSTANCE hInstance, int nCmdShow) {
    hInst = hInstance;
    HWND hwnd = system.CreateMainWindow(hInstance);
    // Nothing has been switched or allocated yet, so this failure needs no shutdown.
    if (!hwnd) return 0;
    system.StoreSharedWindow(hwnd);
    hWndMain = hwnd;
    system.StartDisplayMode();
    system.InstallOutOfMemoryHandler();
    if (!system.AllocGameBuffers()) {
        ShutdownGameWith(system, hwnd); // gives the display mode back
        return 0;
    }
    system.LoadWaves(hInstance);
    // The timer starts before the pictures are loaded, but its messages wait in the queue until a
    // message loop fetches them.
    if (!system.SetTimer(hwnd, kFrameTimer, kFramePeriod)) {
        ShowTimerFailure(system, hwnd);
        ShutdownGameWith(system, hwnd);
        return 0;
    }
    system.AimRecordsAtBuffers();
    system.TagTemplates();
    LoadBitmaps(system, hInstance, kFontBitmaps, kFontBitmapCount);
    // The font handles are passed by value, so the font pictures must be loaded first.
    system.BindBitmapFonts(StartupBitmaps.hFont, StartupBitmaps.hFont18g, StartupBitmaps.hFont24,
                           StartupBitmaps.hFont24g);
    LoadBitmaps(system, hInstance, kSheetBitmaps, kSheetBitmapCount);
    system.InitDialogItemTables();
    system.ShowWindow(hwnd, nCmdShow);
    system.UpdateWindow(hwnd); // the first paint runs the start-up screen
    return 1;
}
