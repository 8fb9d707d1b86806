// State words of the heroes' side that the turn engine, the hero commands and
// the battle screen's timer share. All 0 when the program starts; window
// thread only.
#pragma once

#include <cstdint>

// The command menu's step counter (0 to 4): 0 means no before-image is held
// and the next hero taken in hand is copied afresh.
extern std::uint16_t nCommandStep;
// 1 from a walk's destination click until the hero has arrived; the timer
// walks the hero one cell a step while it is set.
extern std::int32_t bHeroWalking;
// The timer's pause counter: set to 1 it makes the timer let exactly one tick
// pass, after which it holds 2.
extern std::int16_t nPauseCounter;
