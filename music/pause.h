// The short waits of the player (after opening and stopping the device).
#pragma once

#include "w32/base.h"

namespace om2 {

void PauseMs(w32::DWORD ms);

} // namespace om2
