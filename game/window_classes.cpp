/*
 * Registers the window classes that must exist before InitInstanceWith creates the main window.
 */
#include "game/window_classes.h"

#include "game/main_wnd_proc.h"
#include "game/one_instance.h"
#include "ui/text_pane.h"

#include "w32.h"

using namespace w32;

void RegisterWindowClasses(HINSTANCE hInstance) {
    WNDCLASSA wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = MainWndProc;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIconA(hInstance, "OCIcon");
    wc.hCursor = nullptr;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    // CreateMainWindow uses the same constant; if the two names differed, no window could be
    // created.
    wc.lpszClassName = kMainClassName;
    RegisterClassA(&wc);
    RegisterTextPanes(hInstance);
}
