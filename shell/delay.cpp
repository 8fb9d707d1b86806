#include "shell/delay.h"

#include "w32/kernel.h"

void Delay(w32::DWORD ms) {
    const w32::DWORD start = w32::GetTickCount();
    bool last = false;
    while (!last) {
        // Elapsed time, so a tick count that wraps does not end the wait early.
        last = w32::GetTickCount() - start >= ms;
        w32::Sleep(1);
    }
}
