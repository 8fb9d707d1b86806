// The soak's hang watch on the headless backend: a screen on which nothing
// changes is stuck once the limit has passed; a window's text, a window
// shown, or new pixels are a change that starts the count again.
#include "hang_watch.h"

#include "backend/headless/headless_backend.h"
#include "kernel/clock.h"
#include "user/message_queue.h"

#include "w32.h"

#include <gtest/gtest.h>

using namespace w32;

namespace {

class HangWatch : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::Clock::Get().UseVirtualTime(1000);
        plat::InstallBackend(std::make_unique<plat::HeadlessBackend>());
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        wc.lpszClassName = "HangWatchTest";
        RegisterClassA(&wc);
        window = CreateWindowExA(0, "HangWatchTest", "screen", WS_POPUP | WS_VISIBLE, 0, 0, 800,
                                 600, nullptr, nullptr, nullptr, nullptr);
        Pump();
    }
    void TearDown() override {
        DestroyWindow(window);
        Pump();
        plat::Clock::Get().UseRealTime();
    }
    static void Pump() {
        MSG m;
        while (plat::TakeMessage(&m))
            DispatchMessageA(&m);
    }
    HWND window = nullptr;
};

TEST_F(HangWatch, NothingChangingForTheLimitIsStuckAndAChangeStartsAgain) {
    soak::HANGWATCH watch(3000);
    EXPECT_FALSE(watch.Stuck(1000, 0));
    EXPECT_FALSE(watch.Stuck(3999, 0));
    EXPECT_TRUE(watch.Stuck(4000, 0));

    SetWindowTextA(window, "another screen");
    EXPECT_FALSE(watch.Stuck(5000, 0)) << "a window's text changed";
    EXPECT_FALSE(watch.Stuck(7999, 0));
    EXPECT_TRUE(watch.Stuck(8000, 0));

    HWND dialog = CreateWindowExA(0, "HangWatchTest", "", WS_POPUP | WS_VISIBLE, 300, 200, 200, 100,
                                  nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(watch.Stuck(9000, 0)) << "a window opened";
    DestroyWindow(dialog);
    EXPECT_FALSE(watch.Stuck(9500, 0)) << "and closed";

    // Frames presented with the same pixels are no change; new pixels are.
    EXPECT_FALSE(watch.Stuck(11000, 1));
    EXPECT_TRUE(watch.Stuck(12500, 2));
    HDC dc = GetDC(window);
    RECT r{10, 10, 50, 50};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(window, dc);
    EXPECT_FALSE(watch.Stuck(13600, 3)) << "the pixels changed";
    EXPECT_NE(soak::HANGWATCH::Describe().find("a window takes input"), std::string::npos);
}

} // namespace
