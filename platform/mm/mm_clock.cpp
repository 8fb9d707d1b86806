#include "mm/mm_clock.h"

#include <chrono>

namespace w32::mm {

std::uint64_t ClockNowMs() {
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return std::uint64_t(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

bool ClockIsVirtual() { return false; }

} // namespace w32::mm
