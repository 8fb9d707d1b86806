/*
 * Puts the calling thread to sleep for the given milliseconds.
 */
#include "music/pause.h"

#include <chrono>
#include <thread>

namespace om2 {

void PauseMs(w32::DWORD ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

} // namespace om2
