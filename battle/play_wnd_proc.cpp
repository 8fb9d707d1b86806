/*
 * Takes paint, close and destroy for itself and answers them with 0, so DefWindowProcA, which
 * would destroy the window on WM_CLOSE, does not see that message.
 */
#include "battle/play_wnd_proc.h"

#include "shell/command_ids.h"
#include "shell/process.h"
#include "shell/screen_services.h"

using namespace w32;

namespace {

void OnPaint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (dc) RunDrawTiledBackground(dc);
    // BeginPaint and EndPaint clear the update region; without them WM_PAINT would keep coming.
    EndPaint(hwnd, &ps);
}

} // namespace

LRESULT PlayWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_PAINT:
        OnPaint(hwnd);
        return 0;
    case WM_CLOSE:
        PostMessageA(hWndMain, WM_COMMAND, cmd::GameMenu, 0);
        return 0;
    case WM_DESTROY:
        RunShutdownGame(hwnd);
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}
