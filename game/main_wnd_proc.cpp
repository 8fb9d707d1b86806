/*
 * Passes each window message straight to one of two procedures and returns its answer. The flag is
 * read afresh every time, so a change takes effect from the next message.
 */
#include "game/main_wnd_proc.h"

#include "battle/screen/play_wnd_proc.h"
#include "frontend/front_end_wnd_proc.h"
#include "shell/process.h"

using namespace w32;

LRESULT RouteByPlayScreen(WNDPROC frontEnd, WNDPROC play, HWND hwnd, UINT msg, WPARAM wParam,
                          LPARAM lParam) {
    WNDPROC screen = nPlayScreen == kFrontEndScreen ? frontEnd : play;
    return screen(hwnd, msg, wParam, lParam);
}

LRESULT MainWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return RouteByPlayScreen(FrontEndWndProc, PlayWndProc, hwnd, msg, wParam, lParam);
}
