// One run of the game under the soak's random input, from the start-up
// screen until the game ends by Quit, the steps run out, or a hang is seen.
#pragma once

#include "soak_input.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>

namespace soak {

struct SOAKRUN {
    std::uint64_t seed = 1; // the input's seed for this run
    int steps = 1000;       // input actions at most
    int hangTicks = 300;    // ticks without a change that make a hang
    std::string hangShot;   // where a hang's screen is written (PNG); empty: nowhere
};

struct SOAKRESULT {
    int steps = 0;     // actions given
    bool quit = false; // the game ended by itself (Quit)
    std::string hang;  // empty, or what the stuck screen showed
    std::set<std::string> screens;
};

// Runs the game's entry point on the headless backend under random input.
// `onStop` is called with the result when a hang is seen (`hang` filled) or
// the steps run out; it must not return (the soak's child process reports
// and ends there, without unwinding through the game). Returns the result
// when the game ended by itself.
SOAKRESULT PlayUnderRandomInput(const SOAKRUN& run,
                                const std::function<void(const SOAKRESULT&)>& onStop);

} // namespace soak
