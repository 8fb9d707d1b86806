// The soak's random input: one action at a time, as a restless player gives
// it (clicks anywhere with either button, clicks on the controls of the
// window that takes input, the keys the screens use, typing), drawn from a
// seeded generator so that a seed always gives the same run.
#pragma once

#include <cstdint>
#include <string>

namespace soak {

// splitmix64: small, fast, and the same on every compiler and library.
class RANDOM {
  public:
    explicit RANDOM(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // 0 .. n-1 (n > 0).
    int Below(int n) { return int(Next() % std::uint64_t(n)); }

  private:
    std::uint64_t state_;
};

// Queues one random action through the platform's raw input and says what it
// was ("click 312 40", "key ESCAPE", "type ab1"), for the failure report.
std::string QueueRandomAction(RANDOM& random);

} // namespace soak
