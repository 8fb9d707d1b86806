/*
 * Handles the main window's messages for the front end and holds the cursors, brush and
 * first-paint flag it shares. WM_CREATE must come before the first WM_PAINT, since it registers
 * the dialogs and that paint runs the start-up dialog. When the dialog returns, the main-menu
 * command is posted, and WM_COMMAND offers commands to the screen chain.
 */
#include "frontend/front_end_wnd_proc.h"

#include "frontend/frontend_dialogs.h"
#include "frontend/party_dialogs.h"
#include "frontend/screen_chain.h"
#include "frontend/services_dialogs.h"
#include "frontend/startup_dlg.h"

#include "music/song_list.h"
#include "shell/command_ids.h"
#include "shell/process.h"
#include "shell/screen_services.h"
#include "ui/table_dialog.h"
#include "ui/text_pane.h"
#include "ui/ui_fonts.h"

#include "w32/gdi.h"

using namespace w32;

HCURSOR hArrowCursor = nullptr;
HCURSOR hWaitCursor = nullptr;
HCURSOR hCurrentCursor = nullptr;
HBRUSH hWhiteBrush = nullptr;
int bFirstPaint = 1;

namespace {

void OnCreate() {
    hArrowCursor = LoadCursorA(nullptr, IDC_ARROW);
    hWaitCursor = LoadCursorA(nullptr, IDC_WAIT);
    hCurrentCursor = hArrowCursor;
    UiFonts.Create();
    hWhiteBrush = reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    RegisterFrontEndDialogs();
    RegisterPartyCreationDialogs();
    RegisterServicesDialogs();
    RegisterStatsHelpRows();
}

void OnPaint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (dc) RunDrawTiledBackground(dc);
    EndPaint(hwnd, &ps);
    if (!bFirstPaint) return;
    // Cleared before the dialog runs, because a WM_PAINT that arrives while it is open would
    // otherwise start a second one.
    bFirstPaint = 0;
    RunTableDialog(hwnd, kStartupDialog, StartupDlgProc);
    PostCommand(cmd::MainMenu);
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
    case WM_ACTIVATEAPP:
        SongList().SetActive(static_cast<int>(wParam));
        return 0;
    case WM_SETCURSOR:
        SetCursor(hCurrentCursor);
        // Returning without DefWindowProcA keeps the default handling from replacing the cursor,
        // over the window's frame too.
        return 0;
    case WM_COMMAND:
        if (RunScreenCommand(hwnd, LOWORD(wParam))) return 0;
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_DESTROY:
        RunShutdownGame(hwnd);
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}
