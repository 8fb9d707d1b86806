// RANDOM: the game's one source of random numbers, a linear congruential
// generator reseeded from the tick count at start, after every 1000 draws, and
// when the genie opens a battle or the training begins.
#pragma once

#include "w32/base.h"

class RANDOM {
  public:
    RANDOM() { Reseed(); }

    // Seeds from the tick count and restarts the draw count.
    void Reseed() { Seed(NextSeed()); }
    // Seeds with a given value (tests and replays) and restarts the draw count.
    void Seed(w32::DWORD dwSeed) {
        dwState = dwSeed;
        lCount = 0;
    }

    // One draw from lo to hi, both ends included. A range with hi below lo
    // (a damaged record) gives lo.
    w32::LONG Range(w32::LONG lo, w32::LONG hi);

    w32::LONG DrawCount() const { return lCount; }

  private:
    static w32::DWORD NextSeed();
    w32::LONG Draw15();

    w32::LONG lCount = 0;
    w32::DWORD dwState = 0;
};

extern RANDOM Random;
