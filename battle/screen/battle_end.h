// The end of a battle's helpers that the starts share.
#pragma once

#include "w32/base.h"

// A training whose train.dta was refused ends as a lost training would:
// nothing of the party changes, the training bit is cleared and the genie's
// services come back, with no battle counted.
void LeaveBrokenTraining(w32::HWND window);
