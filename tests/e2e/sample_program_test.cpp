// A small program in the game's manner (a window, a timer, painting, a click
// on a child control) run by a headless script; its screenshot is checked
// pixel by pixel.
#include "backend/backend.h"
#include "own_temp_path.h"
#include "backend/headless/headless_backend.h"
#include "backend/headless/script_runner.h"
#include "gdi/picture.h"
#include "kernel/clock.h"
#include "w32.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace w32;

namespace {

// Runs a tiny window program against the headless backend and checks that scripted input, virtual
// time and painting come out exact. RunSample resets the clock and the shared sampleState,
// installs a backend whose idle handler steps the script, and then enters the program's own
// message loop. The window procedures only record input in sampleState, and WM_PAINT draws from
// it, so the tests can check both the counters and the screenshot. A step that fails throws out of
// that loop, and RunSample then has to clear windows and messages before another run can start in
// the same process.
constexpr int kButtonId = 7;

// Global because the window procedures have no other way to reach it. It keeps the values of the
// last run until RunSample resets it, so tests read it after the run. A click of -1,-1 means that
// no click has come yet.
struct SampleState {
    int ticks = 0;
    int commands = 0;
    POINT click{-1, -1};
} sampleState;

LRESULT ButtonProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    // The click is posted, not sent, so the parent handles it on a later turn of the message loop.
    // With only the id in wParam, the high word is 0, as in a real button's click notification.
    if (msg == WM_LBUTTONDOWN) {
        PostMessageA(GetParent(h), WM_COMMAND, kButtonId, reinterpret_cast<LPARAM>(h));
        return 0;
    }
    return DefWindowProcA(h, msg, wp, lp);
}

void Fill(HDC dc, int l, int t, int r, int b, COLORREF c) {
    // FillRect leaves out the right and bottom edges, so a fill from 0,0 to 100,50 colours x 0 to
    // 99 and y 0 to 49.
    RECT rect{l, t, r, b};
    HBRUSH brush = CreateSolidBrush(c);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

LRESULT SampleProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_TIMER:
        ++sampleState.ticks;
        return 0;
    case WM_COMMAND:
        if (LOWORD(wp) == kButtonId) ++sampleState.commands;
        // The whole window is erased and painted again from sampleState, so marks made earlier
        // have to be redrawn by WM_PAINT too.
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_LBUTTONDOWN:
        // The casts to SHORT keep the sign of coordinates left of or above the client area.
        sampleState.click = POINT{SHORT(LOWORD(lp)), SHORT(HIWORD(lp))};
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        if (sampleState.commands) Fill(dc, 0, 0, 100, 50, RGB(0, 0, 255));
        if (sampleState.click.x >= 0)
            Fill(dc, sampleState.click.x - 10, sampleState.click.y - 10, sampleState.click.x + 10,
                 sampleState.click.y + 10, RGB(255, 0, 0));
        EndPaint(h, &ps);
        return 0;
    }
    case WM_DESTROY:
        // Ends the message loop with code 0. RunSample's clean-up after a failed step also relies
        // on this message to stop its draining loop.
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(h, msg, wp, lp);
    }
}

int SampleWinMain() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = SampleProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "SampleMain";
    RegisterClassA(&wc);
    wc.lpfnWndProc = ButtonProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = "SampleButton";
    RegisterClassA(&wc);
    // A WS_POPUP window has no frame or caption, so client coordinates, script clicks and
    // screenshot pixels all share one 800 by 600 grid. It is created hidden and shown only once
    // its child exists.
    HWND main = CreateWindowExA(0, "SampleMain", "Sample", WS_POPUP, 0, 0, 800, 600, nullptr,
                                nullptr, nullptr, nullptr);
    // For a child window the menu argument carries the control id, which is what the scripts'
    // "control 7" refers to.
    CreateWindowExA(0, "SampleButton", "Go", WS_CHILD | WS_VISIBLE, 700, 550, 80, 30, main,
                    reinterpret_cast<HMENU>(std::intptr_t(kButtonId)), nullptr, nullptr);
    ShowWindow(main, SW_SHOWNORMAL);
    UpdateWindow(main);
    SetTimer(main, 1, 100, nullptr);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return int(msg.wParam);
}

struct SampleRun {
    // Stays -1 when the script does not parse or a step throws, since SampleWinMain then never
    // returns a code.
    int code = -1;
    std::string failure; // a step that failed, or what CheckEnd found
    std::string log;
};

// Runs the sample program under a script on a fresh virtual clock.
SampleRun RunSample(const std::string& script, const std::string& shots) {
    plat::Clock::Get().UseVirtualTime(1000);
    sampleState = SampleState{};
    std::vector<plat::ScriptStep> steps;
    SampleRun run;
    if (!plat::ParseScript(script, steps, run.failure)) return run;
    std::ostringstream log;
    plat::ScriptOptions options;
    options.shotsDir = shots;
    options.log = &log;
    plat::ScriptRunner runner(steps, options);
    auto backend = std::make_unique<plat::HeadlessBackend>();
    backend->SetIdleHandler([&] { return runner.OnIdle(); });
    plat::InstallBackend(std::move(backend));
    // The idle handler runs inside the program's message loop, so a ScriptFailure unwinds through
    // SampleWinMain and is caught here. When the loop ends normally, CheckEnd still reports steps
    // that were not reached.
    try {
        run.code = SampleWinMain();
        run.failure = runner.CheckEnd(run.code);
    } catch (const plat::ScriptFailure& f) {
        run.failure = f.what();
        // The program was left inside its loop: take its windows down.
        while (HWND top = GetActiveWindow())
            DestroyWindow(top);
        // Destroying the main window has posted WM_QUIT. Draining up to it keeps the next run's
        // loop from ending at once on a leftover quit message.
        MSG m;
        while (GetMessageA(&m, nullptr, 0, 0))
            DispatchMessageA(&m);
    }
    run.log = log.str();
    plat::Clock::Get().UseRealTime();
    return run;
}

// A directory of the running test's own (tests run in parallel processes).
std::string ShotsDir() {
    namespace fs = std::filesystem;
    // There is a current test only while one is running, so this must be called from a test body.
    // The directory is emptied on each call, so a screenshot of an earlier run cannot pass for a
    // new one.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string shots = OwnTempPath("om2_e2e_" + name).string();
    fs::remove_all(shots);
    fs::create_directories(shots);
    return shots;
}

TEST(SampleProgram, ScriptedRunGivesTheExpectedScreen) {
    std::string shots = ShotsDir();
    SampleRun run = RunSample("wait-control 7\n"
                              "# Go\n"
                              "click-control 7\n"
                              "ticks 3\n"
                              "click 400 300\n"
                              "wait-text Go\n"
                              "shot sample\n"
                              "end\n",
                              shots);
    EXPECT_EQ(run.failure, "");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.log, "window SampleMain \"Sample\": \"Go\"\n");
    EXPECT_EQ(sampleState.commands, 1);
    EXPECT_EQ(sampleState.ticks, 3) << "three 100 ms periods of virtual time, exactly";

    plat::Surface shot;
    std::string data, error;
    {
        // The stream is closed at the end of this block, before decoding. Binary mode keeps the
        // PNG's bytes unchanged.
        std::ifstream in(shots + "/sample.png", std::ios::binary);
        data.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_TRUE(plat::ReadPng(data.data(), data.size(), shot, &error)) << error;
    // The size is asserted, not just expected, because the pixel loop below indexes rows and
    // columns without a bounds check.
    ASSERT_EQ(shot.width, 800);
    ASSERT_EQ(shot.height, 600);
    struct Expect {
        int x, y;
        // Pixels are 0xRRGGBB while a COLORREF holds red in its low byte, so RGB(255, 0, 0) is
        // expected here as 0xFF0000. The points sit on both sides of each edge: the click at
        // 400,300 fills 390 to 409, so 390,290 is red and 410,310 is white.
        std::uint32_t pixel;
    } expected[] = {
        {50, 25, 0x0000FF},   {99, 49, 0x0000FF},   {100, 50, 0xFFFFFF},  // the command's mark
        {400, 300, 0xFF0000}, {390, 290, 0xFF0000}, {410, 310, 0xFFFFFF}, // the click's square
        {740, 565, 0x000000}, {699, 565, 0xFFFFFF},                       // the child control
        {10, 590, 0xFFFFFF},
    };
    for (const auto& e : expected)
        EXPECT_EQ(shot.Row(e.y)[e.x], e.pixel) << e.x << "," << e.y;
}

TEST(SampleProgram, FailingStepsAreReportedWithTheirLine) {
    // Each script breaks in a different way against the sample's one control, id 7 with the text
    // "Go". The last one has a step left over after the program has ended.
    struct Case {
        const char* script;
        const char* failure;
    } cases[] = {
        {"ticks 1\nwait-control 8 ticks=20\n",
         "line 2: wait-control 8 ticks=20: gave up after 20 ticks"},
        {"expect-text 7 Stop\n", "line 1: expect-text 7 Stop: the control shows \"Go\""},
        {"expect-hidden 7\n", "line 1: expect-hidden 7: a control with this id is visible"},
        {"click-control 9\n", "line 1: click-control 9: no visible control has this id"},
        {"end\nticks 2\n", "line 2: ticks 2: the program ended before this step"},
    };
    for (const auto& c : cases) {
        SampleRun run = RunSample(c.script, ShotsDir());
        EXPECT_EQ(run.failure, c.failure) << c.script;
    }
}

TEST(SampleProgram, TheSameScriptGivesTheSameRun) {
    const char* script = "ticks 7\nclick 100 100\nticks 2\n";
    SampleRun first = RunSample(script, ShotsDir());
    // Copied before the second run, because RunSample resets sampleState. The expected 9 is the 7
    // ticks before the click plus the 2 after it.
    int ticks = sampleState.ticks;
    SampleRun second = RunSample(script, ShotsDir());
    EXPECT_EQ(first.failure, "");
    EXPECT_EQ(second.failure, "");
    EXPECT_EQ(ticks, 9);
    EXPECT_EQ(sampleState.ticks, ticks);
}

} // namespace
