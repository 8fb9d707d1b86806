// The main window hands each message to the screen the play-screen flag names.
#include "game/main_wnd_proc.h"

#include "shell/process.h"

#include <gtest/gtest.h>

using namespace w32;

namespace {

// The two fakes add different bases to the message number, so one result shows which procedure ran
// and which message it got: WM_PAINT is 15, giving 1015 here and 2015 from FakePlay.
LRESULT FakeFrontEnd(HWND, UINT msg, WPARAM, LPARAM) {
    return 1000 + LRESULT(msg);
}
LRESULT FakePlay(HWND, UINT msg, WPARAM, LPARAM) {
    return 2000 + LRESULT(msg);
}

TEST(MainWndProc, TheFlagChoosesTheScreen) {
    struct Case {
        std::int16_t flag;
        LRESULT expected;
    } cases[] = {{kFrontEndScreen, 1000 + WM_PAINT},
                 {kPlayScreen, 2000 + WM_PAINT},
                 {1, 2000 + WM_PAINT},
                 {-1, 2000 + WM_PAINT}};
    for (const Case& c : cases) {
        nPlayScreen = c.flag;
        EXPECT_EQ(RouteByPlayScreen(FakeFrontEnd, FakePlay, nullptr, WM_PAINT, 0, 0), c.expected)
            << c.flag;
    }
    // The flag is a global, so it goes back for later tests.
    nPlayScreen = kFrontEndScreen;
}

} // namespace
