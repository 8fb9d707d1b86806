// Tells a screen that has stopped from one that goes on. The soak gives input
// at every step, so on a live screen something changes: a window opens,
// closes, shows, hides, is enabled or disabled or changes its text, or the
// pixels change (a button pressed, a scene or an enemy step drawing). A
// screen on which none of that happens for the limit (a few hundred ticks)
// takes no input while no step runs: a hang.
#pragma once

#include <cstdint>
#include <string>

namespace soak {

class HANGWATCH {
  public:
    explicit HANGWATCH(std::uint64_t limitMs) : limitMs_(limitMs) {}

    // Looks at the screen at virtual time `now`; `presents` is the backend's
    // count of presented frames (unchanged frames need no pixel compare).
    // True once nothing has changed for the limit.
    bool Stuck(std::uint64_t now, int presents);
    // What the stuck screen shows: whether any window takes input, whether a
    // timer is due, and the window tree.
    static std::string Describe();

  private:
    std::uint64_t limitMs_;
    std::uint64_t lastChange_ = 0;
    std::uint64_t tree_ = 0, pixels_ = 0;
    int presents_ = -1;
    std::uint64_t lastPixels_ = 0;
};

} // namespace soak
