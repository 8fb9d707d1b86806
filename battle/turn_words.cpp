/*
 * Gives the heroes' side's shared state words their single definition.
 */
#include "battle/turn_words.h"

std::uint16_t nCommandStep = 0;
std::int32_t bHeroWalking = 0;
std::int16_t nPauseCounter = 0;
