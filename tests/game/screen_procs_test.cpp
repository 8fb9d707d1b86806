// The two screens' answers to closing and destroying the main window.
#include "shell/command_ids.h"
#include "game/main_wnd_proc.h"
#include "shell/process.h"
#include "shell/screen_services.h"

#include "user/message_queue.h"
#include "w32/user.h"

#include <gtest/gtest.h>

using namespace w32;

namespace {

// Shared by both tests through the shutdown hook, so each sets it to zero before it counts.
int shutdowns = 0;
void CountShutdown(HWND) {
    ++shutdowns;
}
void NoBackground(HDC) {}

// The window class can be registered once per process, hence the static flag; a later call just
// makes another window of it.
HWND MakeMainWindow() {
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = MainWndProc;
        wc.lpszClassName = "ScreenProcsTest";
        RegisterClassA(&wc);
        registered = true;
    }
    nPlayScreen = kFrontEndScreen; // the window is always created on the front end
    hWndMain = CreateWindowExA(0, "ScreenProcsTest", "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr,
                               nullptr, nullptr);
    return hWndMain;
}

// Serves two ends: throwing away leftovers between steps, and handing back queued messages in
// order for inspection.
std::vector<MSG> Drain() {
    std::vector<MSG> got;
    MSG m;
    while (plat::TakeMessage(&m))
        got.push_back(m);
    return got;
}

TEST(ScreenProcs, ClosingOnThePlayScreenOpensTheGameMenuAndOnTheFrontEndEndsTheGame) {
    SetGameShutdown(CountShutdown);
    SetBackgroundPainter(NoBackground);
    shutdowns = 0;
    HWND main = MakeMainWindow();
    // Removes anything the creation queued, so the size check below counts what WM_CLOSE posted.
    Drain();

    nPlayScreen = kPlayScreen;
    SendMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(main));
    auto posted = Drain();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].message, WM_COMMAND);
    EXPECT_EQ(LOWORD(posted[0].wParam), cmd::GameMenu);
    EXPECT_EQ(shutdowns, 0);

    nPlayScreen = kFrontEndScreen;
    // The window survived the first close, so the same one is closed again.
    SendMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(main));
    EXPECT_EQ(shutdowns, 1);
    Drain();
}

TEST(ScreenProcs, BothScreensShutDownWhenTheWindowIsDestroyed) {
    SetGameShutdown(CountShutdown);
    SetBackgroundPainter(NoBackground);
    for (std::int16_t screen : {kFrontEndScreen, kPlayScreen}) {
        shutdowns = 0;
        HWND main = MakeMainWindow();
        // Set after creation, because MakeMainWindow puts the flag back to the front end.
        nPlayScreen = screen;
        DestroyWindow(main);
        EXPECT_EQ(shutdowns, 1) << screen;
        Drain();
    }
    nPlayScreen = kFrontEndScreen;
}

} // namespace
