// A timed pause of the battle scenes: a busy wait on the tick count that
// handles no messages (the window is not repainted and input waits in the
// queue), always sleeping at least once.
#pragma once

#include "w32/base.h"

void Delay(w32::DWORD ms);
