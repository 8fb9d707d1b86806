// The display-mode switch: full screen at 800x600 for the run, the desktop's
// mode again at shutdown. Failures are only logged; the game goes on.
#pragma once

// 1 when the mode was switched, 0 when a step failed.
int StartDirectDraw();
// Restores the mode and releases the display object; always 0.
int StopDirectDraw();
