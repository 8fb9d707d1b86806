/*
 * Checks the helpers that end the program when a pointer, result or handle is zero. Passing values
 * are tested in this process with a sink that counts messages. Failing ones end the process, so
 * they run in death tests, where a second sink writes the message to stderr for the parent to
 * match.
 */
#include "data/fatal.h"

#include "shell/process.h"
#include "w32/user.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

using namespace w32;

namespace {

int shownMessages = 0;

void CountingSink(HWND, const char*, const char*) {
    ++shownMessages;
}

// Writes what the player would see to stderr, where the death test reads it.
void StderrSink(HWND owner, const char* text, const char* caption) {
    std::fprintf(stderr, "box [%s] owned by main window: %d\n%s\n", caption,
                 owner != nullptr && owner == hWndMain, text);
}

// The line written on WM_DESTROY proves that the main window was destroyed before the exit.
LRESULT ShutdownWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_DESTROY) std::fprintf(stderr, "normal shutdown ran\n");
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// Sets the global hWndMain, which StderrSink compares with the owner of the message box.
void CreateMainWindow() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ShutdownWndProc;
    wc.lpszClassName = "FatalTestMain";
    RegisterClassA(&wc);
    hWndMain = CreateWindowExA(0, "FatalTestMain", "Main", WS_POPUP, 0, 0, 800, 600, nullptr,
                               nullptr, nullptr, nullptr);
}

class FatalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        shownMessages = 0;
        SetFatalMessageSink(CountingSink);
    }
    void TearDown() override { SetFatalMessageSink(nullptr); }
};

} // namespace

// Only zero is fatal, so -1 passes. The address of x serves as a handle that is merely not null.
TEST_F(FatalTest, NonZeroValuesPassWithoutEffect) {
    int x = 0;
    AssertPointer(&x);
    AssertResult(1);
    AssertResult(-1);
    AssertDC(reinterpret_cast<HDC>(&x));
    AssertBitmap(reinterpret_cast<HBITMAP>(&x));
    AssertWindow(reinterpret_cast<HWND>(&x));
    EXPECT_EQ(shownMessages, 0);
}

using FatalDeathTest = FatalTest;

TEST_F(FatalDeathTest, NullPointerShowsTheMessageShutsDownAndExitsWithOne) {
    // In this style GoogleTest starts the test program anew for the child instead of only forking
    // it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A regular expression, hence the escaped brackets and full stops. It also fixes the order:
    // the message first, then the shutdown.
    const char* expected = "box \\[Orlemarch2 Error\\] owned by main window: 1\n"
                           "There is not enough memory available to continue\\..*"
                           "while running this software\\.\nnormal shutdown ran\n";
    EXPECT_EXIT(
        {
            CreateMainWindow();
            SetFatalMessageSink(StderrSink);
            AssertPointer(nullptr);
        },
        ::testing::ExitedWithCode(1), expected);
}

TEST_F(FatalDeathTest, EveryHelperEndsTheProgramOnZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    void (*const fails[])() = {
        [] { AssertPointer(nullptr); }, [] { AssertResult(0); },       [] { AssertDC(nullptr); },
        [] { AssertBitmap(nullptr); },  [] { AssertWindow(nullptr); },
    };
    // The first failure ends its process, so each helper gets a child of its own.
    for (auto fail : fails) {
        EXPECT_EXIT(
            {
                SetFatalMessageSink(StderrSink);
                fail();
            },
            ::testing::ExitedWithCode(1), "Orlemarch2 Error");
    }
}
