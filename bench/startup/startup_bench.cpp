// The game's start-up to the main menu and out: the start-up screen, OK (the
// start-up load), the main menu, then the window closed. Once in this process
// (WinMain on the headless backend, as the end-to-end tests run it), where
// the layer's process-wide caches are warm after the first run (the fonts'
// faces, the pictures loaded at every paint); and once as the whole
// om2-headless process with the same steps, its own CPU time taken from the
// system's accounting (the dynamic linker, the global constructors and the
// exit included), which is the figure a player's start-up costs.
#include "frontend/front_end_wnd_proc.h"
#include "game/one_instance.h"
#include "game/win_main.h"

#include "backend/headless/headless_backend.h"
#include "backend/headless/script_runner.h"
#include "kernel/clock.h"
#include "kernel/process.h"
#include "w32.h"

#include "bench/figures.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace w32;

namespace {

constexpr const char* kToMainMenu = R"(
wait-control 1 ticks=50
key ESCAPE
wait-control 112 ticks=50
end
)";

namespace fs = std::filesystem;

// A runtime directory of the bench's own, so that the single-copy guard
// meets no game being played meanwhile (which would end every run at once).
struct PRIVATERUNTIME {
    std::string dir;
    PRIVATERUNTIME() {
        std::string templ = (fs::temp_directory_path() / "om2-bench-rt-XXXXXX").string();
        dir = mkdtemp(templ.data()) ? templ : "";
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
    ~PRIVATERUNTIME() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

PRIVATERUNTIME& Runtime() {
    static PRIVATERUNTIME runtime;
    return runtime;
}

double Ms(const timeval& t) {
    return double(t.tv_sec) * 1e3 + double(t.tv_usec) * 1e-3;
}

long MinorFaults(int who) {
    rusage r{};
    getrusage(who, &r);
    return r.ru_minflt;
}

// One start-up to the main menu and out; false (with the reason in `why`)
// when the game did not get there or did not end normally.
bool RunToMainMenu(std::string& why) {
    plat::Clock::Get().UseVirtualTime(1000);
    bFirstPaint = 1; // a run after the first shows the start-up screen again
    std::vector<plat::ScriptStep> steps;
    if (!plat::ParseScript(kToMainMenu, steps, why)) return false;
    plat::ScriptRunner runner(steps, plat::ScriptOptions{});
    auto backend = std::make_unique<plat::HeadlessBackend>();
    backend->SetIdleHandler([&] { return runner.OnIdle(); });
    plat::InstallBackend(std::move(backend));
    const int code = WinMain(plat::ProcessInstance(), nullptr, nullptr, SW_SHOWNORMAL);
    why = runner.CheckEnd(code);
    CloseHandle(OneInstance.hMutexOneInstance);
    OneInstance.hMutexOneInstance = nullptr;
    return why.empty() && code == 0;
}

void BM_StartupToMainMenuInProcess(benchmark::State& state) {
    Runtime();
    std::error_code ec;
    fs::current_path(OM2_RUN_DIR, ec);
    long faults = 0;
    for (auto _ : state) {
        // The memory the last run gave back goes back to the system, so that
        // this run takes its memory afresh, as the game's process does.
        state.PauseTiming();
        malloc_trim(0);
        state.ResumeTiming();
        const long before = MinorFaults(RUSAGE_SELF);
        std::string why;
        if (!RunToMainMenu(why)) {
            state.SkipWithError(("the game did not reach its main menu: " + why).c_str());
            break;
        }
        faults += MinorFaults(RUSAGE_SELF) - before;
    }
    plat::InstallBackend(std::make_unique<plat::HeadlessBackend>());
    plat::Clock::Get().UseRealTime();
    if (state.iterations() > 0)
        ReportFigures(state, {{"page_faults", double(faults) / double(state.iterations())}});
}
BENCHMARK(BM_StartupToMainMenuInProcess)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The time of each run is the child's user + system CPU time, as the system
// accounts it at its end.
void BM_StartupToMainMenuProcess(benchmark::State& state) {
    const std::string script = Runtime().dir + "/to_main_menu.txt";
    std::ofstream(script) << kToMainMenu;
    double userMs = 0, sysMs = 0, faults = 0;
    // Spawned, not forked: the child never gets a copy of this process's
    // memory to give back at its exec, which would count in its time.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(OM2_HEADLESS),   const_cast<char*>("--dir"),
                    const_cast<char*>(OM2_RUN_DIR),    const_cast<char*>("--script"),
                    const_cast<char*>(script.c_str()), nullptr};
    for (auto _ : state) {
        pid_t child = -1;
        int status = 0;
        rusage r{};
        if (posix_spawn(&child, OM2_HEADLESS, &quiet, nullptr, argv, environ) != 0 ||
            wait4(child, &status, 0, &r) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("om2-headless did not run to the main menu and out");
            break;
        }
        state.SetIterationTime((Ms(r.ru_utime) + Ms(r.ru_stime)) * 1e-3);
        userMs += Ms(r.ru_utime);
        sysMs += Ms(r.ru_stime);
        faults += double(r.ru_minflt);
    }
    posix_spawn_file_actions_destroy(&quiet);
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    ReportFigures(state,
                  {{"user_ms", userMs / n}, {"sys_ms", sysMs / n}, {"page_faults", faults / n}});
}
BENCHMARK(BM_StartupToMainMenuProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
