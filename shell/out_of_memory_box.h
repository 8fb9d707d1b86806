// The out-of-memory handler the game installs at start-up.
#pragma once

#include <cstddef>

extern const char* const kOutOfMemoryText;    // "There is not enough memory to play this game."
extern const char* const kOutOfMemoryCaption; // "Error"

// Asks the player, in the system message box with Retry and Cancel, whether
// to try the allocation again. Retry returns 1; anything else ends the
// process with exit code -1 (the global objects are destroyed first).
int OutOfMemoryBox(std::size_t bytes);
