/*
 * Waiting tries the idle handler first, so it can act before the clock moves to the deadline; with
 * no deadline either, waiting is fatal.
 */
#include "backend/headless/headless_backend.h"

#include "kernel/clock.h"
#include "kernel/fatal.h"

namespace w32::plat {

void HeadlessBackend::WaitForEvents(std::uint64_t deadline) {
    if (idle_ && idle_()) return;
    if (deadline != Clock::kNever) {
        Clock::Get().WaitUntil(deadline);
        return;
    }
    Fatal("the message loop waits for input, but the headless backend has none and no timer "
          "is running");
}

} // namespace w32::plat
