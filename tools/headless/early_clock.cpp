// The virtual clock must run before the game's global constructors read the
// tick count (its random numbers are seeded there), so it is switched on
// here, ahead of them, from --start-ticks on the command line.
#include "kernel/clock.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t kDefaultStartTicks = 1000;

std::vector<std::string> CommandLine() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::vector<std::string> args;
    std::string arg;
    while (std::getline(in, arg, '\0'))
        args.push_back(arg);
    return args;
}

__attribute__((constructor(101))) void StartVirtualClock() {
    std::uint64_t start = kDefaultStartTicks;
    auto args = CommandLine();
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--start-ticks") start = std::strtoull(args[i + 1].c_str(), nullptr, 10);
    w32::plat::Clock::Get().UseVirtualTime(start);
}

} // namespace
