// The multimedia timer calls of the interface.
#include "w32/mm.h"

#include "mm/mm_clock.h"
#include "mm/timer_thread.h"

namespace w32 {

namespace {
constexpr UINT kPeriodMin = 1;
constexpr UINT kPeriodMax = 1000000;
} // namespace

MMRESULT timeGetDevCaps(LPTIMECAPS ptc, UINT cbtc) {
    if (!ptc || cbtc < sizeof(TIMECAPS)) return MMSYSERR_ERROR;
    ptc->wPeriodMin = kPeriodMin;
    ptc->wPeriodMax = kPeriodMax;
    return TIMERR_NOERROR;
}

// The timer thread always waits to absolute deadlines at 1 ms, so raising the
// resolution changes nothing; the period is only checked.
MMRESULT timeBeginPeriod(UINT uPeriod) {
    return uPeriod >= kPeriodMin && uPeriod <= kPeriodMax ? TIMERR_NOERROR : TIMERR_NOCANDO;
}

MMRESULT timeEndPeriod(UINT uPeriod) {
    return timeBeginPeriod(uPeriod);
}

MMRESULT timeSetEvent(UINT uDelay, UINT uResolution, LPTIMECALLBACK fptc, DWORD_PTR dwUser,
                      UINT fuEvent) {
    if (!fptc || uDelay < kPeriodMin || uDelay > kPeriodMax) return 0;
    if ((fuEvent & ~TIME_PERIODIC) != 0) return 0;
    bool periodic = (fuEvent & TIME_PERIODIC) != 0;
    UINT id = mm::Timers().Add(uDelay, fptc, dwUser, periodic, mm::ClockNowMs());
    mm::WakeTimerThread();
    return id;
}

MMRESULT timeKillEvent(UINT uTimerID) {
    return mm::Timers().Kill(uTimerID) ? TIMERR_NOERROR : MMSYSERR_INVALPARAM;
}

DWORD timeGetTime() {
    return DWORD(mm::ClockNowMs());
}

} // namespace w32
