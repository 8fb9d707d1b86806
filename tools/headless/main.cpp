// om2-headless: the real game on the headless backend, driven by a script.
// Usage: om2-headless --dir RUNDIR --script FILE [--shots DIR] [--start-ticks N]
// docs/headless.md describes the script.
#include "backend/backend.h"
#include "backend/headless/headless_backend.h"
#include "backend/headless/script_runner.h"
#include "kernel/process.h"
#include "user/end_request.h"
#include "game/win_main.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

struct Arguments {
    std::string dir, script, shots;
};

// Does not return, so Parse and ReadFile need no failure path of their own. Exit code 2 stands for
// a bad command line, an unreadable script or a run directory that cannot be entered; a failing
// script or game run exits with 1.
[[noreturn]] void Usage(const std::string& why) {
    std::cerr << "om2-headless: " << why << "\n"
              << "usage: om2-headless --dir RUNDIR --script FILE [--shots DIR] [--start-ticks N]\n";
    std::exit(2);
}

Arguments Parse(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        std::string opt = argv[i];
        // Each option takes a value, so this test comes before the option is even recognised, and
        // a trailing "--dir" stops here. The value is taken as it stands: "--dir --script" makes
        // "--script" the directory.
        if (i + 1 >= argc) Usage(opt + " needs a value");
        std::string value = argv[++i];
        if (opt == "--dir")
            a.dir = value;
        else if (opt == "--script")
            a.script = value;
        else if (opt == "--shots")
            a.shots = value;
        else if (opt == "--start-ticks")
            continue; // read before the game's constructors
        else
            Usage("unknown option " + opt);
    }
    if (a.dir.empty() || a.script.empty()) Usage("--dir and --script are needed");
    return a;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Usage("cannot read the script " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    Arguments args = Parse(argc, argv);
    // Read before current_path moves into the run directory, so a relative --script path counts
    // from where the tool was started.
    std::string scriptText = ReadFile(args.script);
    std::vector<w32::plat::ScriptStep> steps;
    std::string error;
    if (!w32::plat::ParseScript(scriptText, steps, error)) {
        std::cerr << "om2-headless: " << args.script << ": " << error << "\n";
        return 1;
    }
    w32::plat::ScriptOptions options;
    // Made absolute for the same reason: after the change of directory a relative path would point
    // inside RUNDIR.
    options.shotsDir =
        args.shots.empty() ? fs::absolute(".").string() : fs::absolute(args.shots).string();
    options.log = &std::cout;
    options.onFailure = [](const std::string& why) {
        // Flushed first so that the script's log comes out ahead of the reason for the failure.
        std::cout.flush();
        std::cerr << "om2-headless: " << why << "\n";
        std::exit(1);
    };
    std::error_code ec;
    fs::create_directories(options.shotsDir, ec);
    fs::current_path(args.dir, ec);
    if (ec) Usage("cannot enter " + args.dir);

    w32::plat::ScriptRunner runner(std::move(steps), options);
    auto backend = std::make_unique<w32::plat::HeadlessBackend>();
    // The handler keeps a reference to runner, a local of main, so runner must outlive every idle
    // call made from WinMain.
    backend->SetIdleHandler([&runner] { return runner.OnIdle(); });
    w32::plat::InstallBackend(std::move(backend));
    w32::plat::EndOnSystemRequest();

    char cmdLine[] = "";
    int code = WinMain(w32::plat::ProcessInstance(), nullptr, cmdLine, w32::SW_SHOWNORMAL);
    // WinMain's code is not passed on as the exit code. CheckEnd judges it: an empty string means
    // success, anything else is the reason for exit code 1.
    std::string why = runner.CheckEnd(code);
    std::cout.flush();
    if (!why.empty()) {
        std::cerr << "om2-headless: " << why << "\n";
        return 1;
    }
    return 0;
}
