// The system asks the game to end (SIGTERM, SIGINT, SIGHUP) while a screen of
// the front end is up: the game's own shutdown runs, nothing asks, and the
// process ends with code 0.
#include "private_runtime_dir.h"

#include "data/game_buffers.h"
#include "game/win_main.h"
#include "shell/startup_bitmaps.h"

#include "backend/headless/headless_backend.h"
#include "backend/headless/script_runner.h"
#include "kernel/clock.h"
#include "kernel/process.h"
#include "user/display_mode.h"
#include "user/end_request.h"
#include "w32.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

using namespace w32;

namespace {

// Destroyed on the way out, before the game's global objects: tells what the
// shutdown left behind.
struct ShutdownWitness {
    ~ShutdownWitness() {
        const bool shutDown = GameBuffers.pTileTable == nullptr &&
                              StartupBitmaps.hDotPattern == nullptr && !plat::IsFullScreen();
        std::fputs(shutDown ? "the game shut down\n" : "the game did not shut down\n", stderr);
    }
};

// The game up to the screen the script reaches, then the signal.
void RunTheGameUntilTheSignal(const std::string& script) {
    static ShutdownWitness witness;
    std::filesystem::current_path(OM2_RUN_DIR);
    plat::Clock::Get().UseVirtualTime(1000);
    std::vector<plat::ScriptStep> steps;
    std::string error;
    if (!plat::ParseScript(script, steps, error)) std::exit(5);
    plat::ScriptOptions options;
    plat::ScriptRunner runner(steps, options);
    auto backend = std::make_unique<plat::HeadlessBackend>();
    backend->SetIdleHandler([&] { return runner.OnIdle(); });
    plat::InstallBackend(std::move(backend));
    plat::EndOnSystemRequest();
    const int code = WinMain(plat::ProcessInstance(), nullptr, nullptr, SW_SHOWNORMAL);
    std::fputs(runner.CheckEnd(code).empty() ? "" : "the script did not end\n", stderr);
    std::exit(code);
}

TEST(EndRequest, EachSignalEndsTheGameFromItsScreensThroughItsShutdown) {
    PrivateRuntimeDir runtime;
    struct Case {
        const char* screen;
        const char* signal;
        const char* steps;
    } cases[] = {
        {"the start-up screen", "TERM", "wait-control 1 ticks=50\nticks 3\n"},
        {"the main menu", "INT",
         "wait-control 1 ticks=50\nkey ESCAPE\nwait-control 112 ticks=50\n"},
        {"the quest map", "HUP",
         "wait-control 1 ticks=50\nkey ESCAPE\nwait-control 112 ticks=50\n# main menu: the second "
         "quest's button\nclick-control 113\n"
         "wait-text \"&Cancel\" ticks=50\n"},
    };
    for (const Case& c : cases) {
        const std::string script =
            std::string(c.steps) + "signal " + c.signal + "\nwait-control 4242 ticks=50\n";
        EXPECT_EXIT(RunTheGameUntilTheSignal(script), ::testing::ExitedWithCode(0),
                    "the game shut down\n$")
            << c.screen << ", SIG" << c.signal;
    }
}

} // namespace
