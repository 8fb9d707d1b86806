/*
 * Runs the game from the single-copy test to the last message. The hooks come first, then the
 * window classes, then the window that needs both.
 */
#include "game/win_main.h"

#include "game/game_seams.h"
#include "game/init_instance.h"
#include "game/one_instance.h"
#include "game/window_classes.h"
#include "shell/log.h"

using namespace w32;

int WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nCmdShow) {
    return RunGame(SystemStartup(), hInstance, nCmdShow);
}

int RunGame(STARTUPSYSTEM& system, HINSTANCE hInstance, int nCmdShow) {
    char name[kMutexNameSize];
    BuildMutexName(name);
    LogMessage("%s", name);
    // A second copy leaves here, before it has installed or registered anything.
    if (!OneInstance.IsFirstInstance(name)) return 0;

    InstallGameSeams();
    RegisterWindowClasses(hInstance);
    if (!InitInstanceWith(system, hInstance, nCmdShow)) return 0;

    MSG msg{};
    // The null window filter takes the messages of every window on this thread; WM_QUIT ends the
    // loop.
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    LogMessage("Exit Message Loop");
    return static_cast<int>(msg.wParam);
}
