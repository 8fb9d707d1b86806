// The display-mode switch over the layer: switched for a real main window,
// only logged when a step fails, and given back at shutdown either way.
#include "game/direct_draw.h"

#include "shell/process.h"

#include "user/display_mode.h"
#include "w32/user.h"

#include <gtest/gtest.h>

using namespace w32;

namespace {

LRESULT PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    return DefWindowProcA(h, m, w, l);
}

HWND MakeWindow() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = PlainProc;
    wc.lpszClassName = "DirectDrawTest";
    RegisterClassA(&wc); // once; later calls fail harmlessly
    return CreateWindowExA(0, "DirectDrawTest", "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr,
                           nullptr, nullptr);
}

TEST(DirectDraw, SwitchesForTheMainWindowAndGivesTheModeBack) {
    EXPECT_EQ(StopDirectDraw(), 0) << "nothing to restore before the start";
    struct Case {
        bool window;
        int started;
    } cases[] = {{true, 1}, {false, 0}};
    for (const Case& c : cases) {
        hWndMain = c.window ? MakeWindow() : nullptr;
        EXPECT_EQ(StartDirectDraw(), c.started) << c.window;
        EXPECT_EQ(plat::IsFullScreen(), c.started == 1) << c.window;
        EXPECT_EQ(StopDirectDraw(), 0);
        EXPECT_FALSE(plat::IsFullScreen());
        EXPECT_EQ(StopDirectDraw(), 0) << "a second stop finds nothing";
        if (hWndMain) DestroyWindow(hWndMain);
    }
    hWndMain = nullptr;
}

} // namespace
