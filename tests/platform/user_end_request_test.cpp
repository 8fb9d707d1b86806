// The system's request to end the program (SIGTERM, SIGINT, SIGHUP): the main
// windows are destroyed, their popups first, and the program's own loop ends
// with the quit message; a loop inside a window procedure ends the process.
#include "user_test_util.h"

#include "user/end_request.h"

#include <csignal>
#include <cstdio>

using namespace w32;
using namespace usertest;

namespace {

class EndRequestTest : public UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        for (int i = 0; i < 3; ++i)
            sigaction(kSignals[i], nullptr, &saved_[i]);
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i)
            sigaction(kSignals[i], &saved_[i], nullptr);
        UserTest::TearDown();
    }
    static constexpr int kSignals[3] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction saved_[3]{};
};

TEST_F(EndRequestTest, EachSignalDestroysTheWindowsAndEndsTheLoopWithTheQuitCode) {
    for (int sig : kSignals) {
        HWND main = MakeMain();
        HWND popup = Make("Rec", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100, main);
        Handlers()[{main, WM_DESTROY}] = [](HWND, WPARAM, LPARAM) {
            PostQuitMessage(5); // the program's shutdown
            return LRESULT(0);
        };
        Log().clear();
        plat::EndOnSystemRequest();
        std::raise(sig);
        MSG m;
        while (GetMessageA(&m, nullptr, 0, 0))
            DispatchMessageA(&m);
        EXPECT_EQ(m.wParam, 5u) << sig;
        EXPECT_FALSE(IsWindow(main)) << sig;
        std::vector<HWND> destroyed;
        for (const Logged& l : Log())
            if (l.msg == WM_DESTROY) destroyed.push_back(l.hwnd);
        EXPECT_EQ(destroyed, (std::vector<HWND>{popup, main})) << sig;
    }
}

TEST_F(EndRequestTest, AProgramThatPostsNoQuitOfItsOwnStillLeavesItsLoop) {
    HWND main = MakeMain();
    plat::RequestEnd();
    MSG m;
    EXPECT_FALSE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.wParam, 0u);
    EXPECT_FALSE(IsWindow(main));
}

// A dialog's loop runs inside a window procedure: the code around it cannot
// go on without its windows, so the process ends there, after the shutdown.
void RunALoopInsideAProcedureAndAskToEnd(HWND main) {
    Handlers()[{main, WM_DESTROY}] = [](HWND, WPARAM, LPARAM) {
        std::fputs("the program's shutdown ran\n", stderr);
        PostQuitMessage(0);
        return LRESULT(0);
    };
    Handlers()[{main, WM_USER}] = [](HWND, WPARAM, LPARAM) {
        plat::RequestEnd();
        MSG m;
        while (GetMessageA(&m, nullptr, 0, 0))
            DispatchMessageA(&m);
        std::fputs("the code around the loop went on\n", stderr);
        return LRESULT(0);
    };
    SendMessageA(main, WM_USER, 0, 0);
    std::exit(3);
}

TEST_F(EndRequestTest, ALoopInsideAWindowProcedureEndsTheProcessWithTheQuitCode) {
    // A child forked beside the real timers' thread of an earlier test would
    // wait on it for ever at its exit: the death runs in a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    HWND main = MakeMain();
    EXPECT_EXIT(RunALoopInsideAProcedureAndAskToEnd(main), ::testing::ExitedWithCode(0),
                "the program's shutdown ran\n$");
}

} // namespace
