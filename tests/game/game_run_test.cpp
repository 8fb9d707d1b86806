// The real entry point on the headless backend: the main window as the
// player meets it, its dotted background, the shutdown when it closes, and a
// second copy of the game started beside it.
#include "private_runtime_dir.h"

#include "data/game_buffers.h"
#include "frontend/front_end_wnd_proc.h"
#include "game/one_instance.h"
#include "game/win_main.h"
#include "shell/process.h"
#include "shell/startup_bitmaps.h"

#include "backend/headless/headless_backend.h"
#include "backend/headless/script_runner.h"
#include "gdi/surface.h"
#include "kernel/clock.h"
#include "kernel/process.h"
#include "user/display_mode.h"
#include "user/internal.h"
#include "user/screen.h"
#include "w32.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>

using namespace w32;

// Runs WinMain inside the test process on a headless backend, with the idle handler in the
// player's place. WinMain returns only when the game ends, so whatever must be seen or done while
// the game runs happens in that handler, and the test body checks the records afterwards. The
// backend has to be installed before WinMain is called. The second test also starts other
// processes, which meet this one through a shared runtime directory.
extern char** environ;

namespace {

class GameRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // On virtual time the timers do not depend on how fast the machine is.
        plat::Clock::Get().UseVirtualTime(1000);
        std::filesystem::current_path(OM2_RUN_DIR);
        bFirstPaint = 0; // the bare main window: no start-up screen over it
    }
    void TearDown() override {
        // An open handle keeps the mutex alive in this process; closing it lets the next test's
        // WinMain count as the first copy again.
        CloseHandle(OneInstance.hMutexOneInstance);
        OneInstance.hMutexOneInstance = nullptr;
        // The test's idle handler refers to locals that are gone by now, so its backend is
        // replaced.
        plat::InstallBackend(std::make_unique<plat::HeadlessBackend>());
        plat::Clock::Get().UseRealTime();
    }
    PrivateRuntimeDir dir;
};

// The "DotPattern" picture's pixels, 0x00RRGGBB.
std::uint32_t PatternPixel(int x, int y) {
    HBITMAP pattern = LoadBitmapA(hInst, "DotPattern");
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, pattern);
    COLORREF c = GetPixel(dc, x, y);
    // GDI does not delete a bitmap that is still selected into a device context, so the old one
    // goes back first.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(pattern);
    // A COLORREF keeps red in its lowest byte, so red and blue change places: 0x00030201 becomes
    // 0x00010203.
    return (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

TEST_F(GameRunTest, OpensItsDottedFullScreenWindowAndShutsDownWhenClosed) {
    std::vector<plat::ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(plat::ParseScript("wait-text \"Orlemarch II\"\nticks 3\ndump\nend\n", steps, error))
        << error;
    std::ostringstream log;
    plat::ScriptOptions options;
    options.log = &log;
    plat::ScriptRunner runner(steps, options);
    plat::Surface screen(1, 1, 0);
    bool fullScreenWhileRunning = false;
    std::uint64_t longestTimerWait = 0; // ms from an idle moment to the next timer
    auto backend = std::make_unique<plat::HeadlessBackend>();
    backend->SetIdleHandler([&] {
        // The screen is copied at each idle moment while the window exists, so the last picture is
        // still there to check after WinMain has destroyed the window.
        if (hWndMain && IsWindow(hWndMain)) {
            screen = plat::ComposeScreen();
            fullScreenWhileRunning = plat::IsFullScreen();
            const std::uint64_t due = plat::NextTimerDue(), now = plat::Clock::Get().Now();
            // The times are unsigned, so an overdue timer has to count as 0 instead of wrapping
            // round: due 1100 at 1040 gives 60, due 1000 at 1040 gives 0.
            longestTimerWait = std::max(longestTimerWait, due > now ? due - now : 0);
        }
        return runner.OnIdle();
    });
    plat::InstallBackend(std::move(backend));

    const int code = WinMain(plat::ProcessInstance(), nullptr, nullptr, SW_SHOWNORMAL);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(runner.CheckEnd(code), "");
    EXPECT_NE(log.str().find("OM2GAMECLASS id=0 \"Orlemarch II\" (0,0)-(800,600) visible"),
              std::string::npos)
        << log.str();
    EXPECT_TRUE(fullScreenWhileRunning);
    // More than 0 shows that a pending timer was really seen; the variable starts at 0.
    EXPECT_GT(longestTimerWait, 0u);
    EXPECT_LE(longestTimerWait, 100u) << "the frame timer runs every 100 ms";

    // Stops the test if no picture was taken: the surface starts as 1 by 1, and the points below
    // would lie outside it.
    ASSERT_EQ(screen.width, 800);
    struct Point {
        int x, y;
    } points[] = {{0, 0}, {3, 5}, {405, 301}, {799, 599}, {792, 592}, {17, 580}};
    // The pattern repeats every 8 pixels both ways from the top left corner: (405, 301) must match
    // pattern pixel (5, 5).
    for (Point p : points)
        EXPECT_EQ(screen.Row(p.y)[p.x], PatternPixel(p.x % 8, p.y % 8)) << p.x << "," << p.y;

    // What the shutdown left behind.
    EXPECT_FALSE(plat::IsFullScreen());
    EXPECT_EQ(GameBuffers.pTileTable, nullptr);
    EXPECT_EQ(StartupBitmaps.hDotPattern, nullptr);
}

// Starts the program named by args[0], waits for it to end and returns its exit code, or -1 if it
// could not be started or did not exit normally. The pointer lists borrow from args and env, so
// both must live until the spawn, and each list ends in a null pointer as posix_spawn requires.
int RunSecondCopy(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", 1, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", 1, 0);
    // The environment is built from nothing: the same runtime directory, so that the copy can find
    // this process, and an empty DISPLAY.
    std::vector<std::string> env{"XDG_RUNTIME_DIR=" + std::string(getenv("XDG_RUNTIME_DIR")),
                                 "DISPLAY=", "PATH=/usr/bin:/bin"};
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data()) != 0) return -1;
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(GameRunTest, ASecondCopyEndsAtOnceAndBringsTheFirstCopysWindowForward) {
    const std::string script = (std::filesystem::path(dir.Path()) / "empty.txt").string();
    { std::ofstream(script) << "# the second copy has nothing to do\n"; }
    const std::vector<std::vector<std::string>> secondCopies = {
        {OM2_HEADLESS, "--dir", OM2_RUN_DIR, "--script", script},
        {OM2_GAME}, // the real game, without a display: it must never open one
    };
    std::vector<int> exitCodes;
    int answered = 0;
    int waited = 0;
    auto backend = std::make_unique<plat::HeadlessBackend>();
    // Ownership moves to InstallBackend below; this pointer is kept for reading the raise count.
    auto* headless = backend.get();
    backend->SetIdleHandler([&] {
        if (!hWndMain || !IsWindow(hWndMain)) return false;
        if (!IsWindowEnabled(hWndMain)) { // the request is served before the loop waits
            // A disabled window means that the last copy's request has not been handled yet. After
            // 600 idle calls the test records a failure and enables the window itself, so that it
            // goes on instead of hanging.
            if (++waited < 600) return false;
            ADD_FAILURE() << "the first copy's window got no request";
            EnableWindow(hWndMain, TRUE);
        } else if (!exitCodes.empty()) {
            ++answered;
        }
        waited = 0;
        // Reached only after the last copy's request was answered or given up, so closing the
        // window cannot cut it short.
        if (exitCodes.size() == secondCopies.size()) {
            PostMessageA(hWndMain, WM_CLOSE, 0, 0);
            return true;
        }
        EnableWindow(hWndMain, FALSE); // as if a dialog were up
        // The number of exit codes so far is also the index of the next copy to run. The call
        // blocks the first copy's message loop until the child has ended.
        exitCodes.push_back(RunSecondCopy(secondCopies[exitCodes.size()]));
        return true;
    });
    plat::InstallBackend(std::move(backend));

    EXPECT_EQ(WinMain(plat::ProcessInstance(), nullptr, nullptr, SW_SHOWNORMAL), 0);
    EXPECT_EQ(exitCodes, (std::vector<int>{0, 0}));
    EXPECT_EQ(answered, 2) << "each second copy's request enabled the window again";
    EXPECT_EQ(headless->RaiseCount(), 2);
}

} // namespace
