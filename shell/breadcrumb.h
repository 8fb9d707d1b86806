// The breadcrumb: the label of the last step the battle code recorded before
// a redraw or a turn step ("MoveEnemy", "CH_Move", "ActionComplete 1" ...).
#pragma once

constexpr int kStepLabelSize = 32;
extern char szStep[kStepLabelSize];

// Records a step label; a label longer than the buffer is cut.
void SetStep(const char* label);
