/*
 * Replaces one bit field inside a shared flag word.
 */
#include "data/game_flags.h"

#include "shell/global_order.h"

GAMEFLAGS GameFlags __attribute__((init_priority(globalorder::kGameFlags)));

void GAMEFLAGS::Set(FLAGFIELD f, int v) {
    // Setting Phase to 3 uses mask 0x03C0 and bits 0x00C0.
    const w32::WORD mask = static_cast<w32::WORD>(f.wMask << f.nShift);
    const w32::WORD bits = static_cast<w32::WORD>((v & f.wMask) << f.nShift);
    wFlags[f.nWord] = static_cast<w32::WORD>((wFlags[f.nWord] & ~mask) | bits);
}
