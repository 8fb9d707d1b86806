/*
 * Steps one shared state and folds the drawn bits into the range asked for.
 */
#include "data/random.h"

#include "shell/global_order.h"
#include "w32/kernel.h"

RANDOM Random __attribute__((init_priority(globalorder::kRandom)));

w32::DWORD RANDOM::NextSeed() {
    return w32::GetTickCount();
}

w32::LONG RANDOM::Draw15() {
    dwState = dwState * 214013u + 2531011u;
    return static_cast<w32::LONG>((dwState >> 16) & 0x7FFF);
}

w32::LONG RANDOM::Range(w32::LONG lo, w32::LONG hi) {
    if (++lCount > 1000) Reseed();
    if (hi < lo) return lo;
    w32::LONG r;
    if (hi < 32767) {
        r = Draw15();
    } else {
        // Two draws join into 30 bits, since one reaches only 32767.
        const w32::LONG high = Draw15();
        r = (high << 15) | Draw15();
    }
    const std::int64_t span = std::int64_t(hi) - lo + 1;
    // With lo 1, hi 6 and r 20 this gives 1 + 20 % 6 = 3.
    return static_cast<w32::LONG>(lo + r % span);
}
