#include "frontend/front_end_wnd_proc.h"

#include "shell/screen_services.h"
#include "ui/ui_fonts.h"

#include "w32/gdi.h"

using namespace w32;

HCURSOR hArrowCursor = nullptr;
HCURSOR hWaitCursor = nullptr;
HCURSOR hCurrentCursor = nullptr;
HBRUSH hWhiteBrush = nullptr;

namespace {

void OnCreate() {
    hArrowCursor = LoadCursorA(nullptr, IDC_ARROW);
    hWaitCursor = LoadCursorA(nullptr, IDC_WAIT);
    hCurrentCursor = hArrowCursor;
    UiFonts.Create();
    hWhiteBrush = reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

void OnPaint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (dc) RunDrawTiledBackground(dc);
    EndPaint(hwnd, &ps);
}

} // namespace

LRESULT FrontEndWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CREATE:
        OnCreate();
        return 0;
    case WM_PAINT:
        OnPaint(hwnd);
        return 0;
    case WM_DESTROY:
        RunShutdownGame(hwnd);
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}
