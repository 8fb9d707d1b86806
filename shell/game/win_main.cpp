// A minimal start: the main window and its frame timer, until the full game
// start-up takes this file's place.
#include "shell/game/win_main.h"

using namespace w32;

namespace {

constexpr UINT_PTR kFrameTimer = 1;

LRESULT MainWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_DESTROY:
        KillTimer(hwnd, kFrameTimer);
        // Queues WM_QUIT, which makes GetMessageA return 0 and so ends the loop in WinMain.
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

} // namespace

int WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int cmdShow) {
    WNDCLASSA wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = MainWndProc;
    wc.hInstance = instance;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = "OM2GAMECLASS";
    // The class must be registered before CreateWindowExA can find it by name.
    RegisterClassA(&wc);

    HWND main = CreateWindowExA(0, "OM2GAMECLASS", "Orlemarch II", WS_POPUP, 0, 0, 800, 600,
                                nullptr, nullptr, instance, nullptr);
    if (!main) return 0;
    ShowWindow(main, cmdShow);
    UpdateWindow(main);
    // With no callback given, a WM_TIMER message reaches MainWndProc about every 100 ms.
    if (!SetTimer(main, kFrameTimer, 100, nullptr)) {
        // DestroyWindow sends WM_DESTROY before it returns, so MainWndProc has already run its
        // clean-up here.
        DestroyWindow(main);
        return 0;
    }

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    // The last message is WM_QUIT, whose wParam is the value given to PostQuitMessage.
    return static_cast<int>(msg.wParam);
}
