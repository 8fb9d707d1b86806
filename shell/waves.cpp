/*
 * Keeps a handle and a locked pointer per sound in two parallel arrays, which LoadWaves fills,
 * PlayWave reads and FreeWaves empties.
 */
#include "shell/waves.h"

#include "w32/mm.h"
#include "w32/res.h"

using namespace w32;

namespace {

HGLOBAL hWaves[kWaveCount];
LPVOID pWaves[kWaveCount];

} // namespace

void LoadWaves(HINSTANCE hInstance) {
    // Resource ids start at 1 and the arrays at 0, so PlayWave(0) plays resource 1.
    for (int id = 1; id <= kWaveCount; ++id) {
        HRSRC found = FindResourceA(hInstance, MAKEINTRESOURCEA(static_cast<WORD>(id)), "WAVE");
        hWaves[id - 1] = found ? LoadResource(hInstance, found) : nullptr;
        pWaves[id - 1] = hWaves[id - 1] ? LockResource(hWaves[id - 1]) : nullptr;
    }
}

BOOL PlayWave(int n) {
    if (n < 0 || n >= kWaveCount || !pWaves[n]) return FALSE;
    // SND_ASYNC returns while the sound still plays from this memory, so the data must stay
    // loaded.
    return sndPlaySoundA(static_cast<LPCSTR>(pWaves[n]), SND_ASYNC | SND_MEMORY);
}

void FreeWaves() {
    for (int i = 0; i < kWaveCount; ++i) {
        if (hWaves[i]) FreeResource(hWaves[i]);
        hWaves[i] = nullptr;
        pWaves[i] = nullptr;
    }
}
