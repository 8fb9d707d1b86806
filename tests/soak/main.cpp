// om2-soak: the real game under random input, over many seeds.
// Usage: om2-soak --dir RUNDIR [--first-seed N] [--seeds N] [--steps N]
//                 [--hang-ticks N] [--shots DIR] [--start-ticks N]
// Each seed gets --steps input actions. Every run of the game is a child
// process started from the untouched program (so a game that ends by Quit is
// started again fresh, and a crash or a sanitizer report ends only its run);
// the parent counts, and reports every crash and hang with what led to it.
// docs/soak.md describes it.
#include "soak_game.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct ARGUMENTS {
    std::string dir, shots;
    std::uint64_t firstSeed = 1;
    int seeds = 4, steps = 1000, hangTicks = 300;
};

[[noreturn]] void Usage(const std::string& why) {
    std::cerr << "om2-soak: " << why << "\nusage: om2-soak --dir RUNDIR [--first-seed N] "
              << "[--seeds N] [--steps N] [--hang-ticks N] [--shots DIR] [--start-ticks N]\n";
    std::exit(2);
}

ARGUMENTS Parse(int argc, char** argv) {
    ARGUMENTS a;
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        if (i + 1 >= argc) Usage(opt + " needs a value");
        const std::string value = argv[++i];
        const long n = std::strtol(value.c_str(), nullptr, 10);
        if (opt == "--dir")
            a.dir = value;
        else if (opt == "--first-seed")
            a.firstSeed = std::uint64_t(n);
        else if (opt == "--seeds")
            a.seeds = int(n);
        else if (opt == "--steps")
            a.steps = int(n);
        else if (opt == "--hang-ticks")
            a.hangTicks = int(n);
        else if (opt == "--shots")
            a.shots = fs::absolute(value).string();
        else if (opt != "--start-ticks") // read before the game's constructors
            Usage("unknown option " + opt);
    }
    if (a.dir.empty()) Usage("--dir is needed");
    if (a.seeds < 1 || a.steps < 1 || a.hangTicks < 1) Usage("counts must be positive");
    return a;
}

// The child's report to the parent, one line each: "screen NAME", then
// "hang" lines, then "steps N quit|stop".
void Report(int fd, const soak::SOAKRESULT& r) {
    std::ostringstream out;
    for (const std::string& s : r.screens)
        out << "screen " << s << "\n";
    std::istringstream hang(r.hang);
    for (std::string line; std::getline(hang, line);)
        out << "hang " << line << "\n";
    out << "steps " << r.steps << (r.quit ? " quit" : " stop") << "\n";
    const std::string text = out.str();
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += std::size_t(n);
    }
}

struct GAMEEND {
    int steps = 0;
    bool quit = false, reported = false;
    std::string hang, failure;
};

// Plays one game in a child process.
GAMEEND PlayOneGame(const soak::SOAKRUN& run, std::map<std::string, int>& screens) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) Usage("no pipe");
    std::cout.flush();
    const pid_t child = fork();
    if (child < 0) Usage("cannot start a child");
    if (child == 0) {
        close(pipeFds[0]);
        const int fd = pipeFds[1];
        soak::SOAKRESULT r = soak::PlayUnderRandomInput(run, [fd](const soak::SOAKRESULT& stop) {
            Report(fd, stop);
            std::fflush(nullptr);
            _exit(stop.hang.empty() ? 0 : 3);
        });
        Report(fd, r);
        close(fd);
        std::exit(0); // the leak check runs here
    }
    close(pipeFds[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;)
        text.append(buf, std::size_t(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);

    GAMEEND end;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("screen ", 0) == 0) ++screens[line.substr(7)];
        if (line.rfind("hang ", 0) == 0) end.hang += line.substr(5) + "\n";
        if (line.rfind("steps ", 0) == 0) {
            end.reported = true;
            end.steps = std::atoi(line.c_str() + 6);
            end.quit = line.find(" quit") != std::string::npos;
        }
    }
    if (WIFSIGNALED(status))
        end.failure =
            "killed by signal " + std::to_string(WTERMSIG(status)) +
            (WTERMSIG(status) == SIGALRM ? " (the game stopped waiting for input: a spin)" : "");
    else if (WEXITSTATUS(status) != 0 && end.hang.empty())
        end.failure = "ended with code " + std::to_string(WEXITSTATUS(status));
    else if (!end.reported)
        end.failure = "ended without a report";
    else if (end.quit && end.steps == 0)
        end.failure = "the game ended before any input";
    return end;
}

// A private directory for the soak: the runtime directory of the game's lock,
// and the copies of the run directory the games run in.
std::string PrivateRoot() {
    std::string templ = (fs::temp_directory_path() / "om2-soak-XXXXXX").string();
    if (!mkdtemp(templ.data())) Usage("no temporary directory");
    const fs::path root = templ;
    std::error_code ec;
    fs::create_directories(root / "runtime");
    fs::permissions(root / "runtime", fs::perms::owner_all, ec);
    setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
    return templ;
}

// A fresh copy of the run directory for each seed: what the games of one
// seed save stays out of the run directory and out of the next seed's
// games, so a seed plays the same alone as in a longer run.
void FreshRunCopy(const std::string& root, const std::string& runDir) {
    std::error_code ec;
    fs::current_path(root, ec);
    fs::remove_all(fs::path(root) / "run", ec);
    fs::copy(runDir, fs::path(root) / "run", fs::copy_options::recursive, ec);
    if (ec) Usage("cannot copy " + runDir + ": " + ec.message());
    fs::current_path(fs::path(root) / "run");
}

} // namespace

int main(int argc, char** argv) {
    const ARGUMENTS args = Parse(argc, argv);
    const std::string runDir = fs::absolute(args.dir).string();
    const std::string temp = PrivateRoot();
    std::map<std::string, int> screens;
    long steps = 0;
    int games = 0, crashes = 0, hangs = 0;
    for (int s = 0; s < args.seeds; ++s) {
        const std::uint64_t seed = args.firstSeed + std::uint64_t(s);
        FreshRunCopy(temp, runDir);
        int done = 0;
        for (int game = 0; done < args.steps; ++game) {
            soak::SOAKRUN run;
            run.seed = seed * 1000003u + std::uint64_t(game);
            run.steps = args.steps - done;
            run.hangTicks = args.hangTicks;
            if (!args.shots.empty()) {
                fs::create_directories(args.shots);
                run.hangShot = args.shots + "/hang-" + std::to_string(seed) + "-" +
                               std::to_string(game) + ".png";
            }
            GAMEEND end = PlayOneGame(run, screens);
            ++games;
            done += end.steps;
            const std::string where = "seed " + std::to_string(seed) + ", game " +
                                      std::to_string(game) + ", after " +
                                      std::to_string(end.steps) + " actions: ";
            if (!end.hang.empty()) {
                ++hangs;
                std::cout << where << "HANG\n" << end.hang;
            }
            if (!end.failure.empty()) {
                ++crashes;
                std::cout << where << "CRASH: " << end.failure << "\n";
            }
            if (!end.hang.empty() || !end.failure.empty() || !end.quit) break;
        }
        steps += done;
    }
    std::cout << "screens reached (" << screens.size() << "):\n";
    for (const auto& [name, runs] : screens)
        std::cout << "  " << name << "  [" << runs << " games]\n";
    std::cout << "om2-soak: " << args.seeds << " seeds, " << steps << " actions, " << games
              << " games, " << crashes << " crashes, " << hangs << " hangs\n";
    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    fs::remove_all(temp, ec);
    return crashes + hangs == 0 ? 0 : 1;
}
