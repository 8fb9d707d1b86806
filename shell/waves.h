// The game's 93 wave sounds, kept locked in memory from start-up to shutdown.
// Sound number n of the records is the WAVE resource n + 1.
#pragma once

#include "w32/base.h"

constexpr int kWaveCount = 93;

// Finds, loads and locks every WAVE resource; a missing one stays empty.
void LoadWaves(w32::HINSTANCE hInstance);
// Starts sound n without waiting, cutting off the one playing. A number
// outside 0..92 (a damaged record) or an empty entry plays nothing: FALSE.
w32::BOOL PlayWave(int n);
// Releases every wave resource.
void FreeWaves();
