/*
 * Uses a named mutex to find out whether another copy is running, and a window handle shared under
 * that mutex to bring the other copy forward. IsFirstInstance must run before the main window is
 * stored, because StoreSharedWindow uses the handle kept here.
 */
#include "game/one_instance.h"

#include "shell/global_order.h"
#include "shell/log.h"

#include "w32/kernel.h"
#include "w32/user.h"

#include <cstdio>
#include <cstdint>

using namespace w32;

ONEINSTANCE OneInstance __attribute__((init_priority(globalorder::kOneInstance)));

// The array is taken by reference so that sizeof gives 64, not the size of a pointer; snprintf
// cuts a longer name short and still terminates it.
void BuildMutexName(char (&name)[kMutexNameSize]) {
    std::snprintf(name, sizeof name, "%s-S%s", kMainClassName, kMutexSuffix);
}

ONEINSTANCE::~ONEINSTANCE() {
    if (hMutexOneInstance) CloseHandle(hMutexOneInstance);
}

int ONEINSTANCE::IsFirstInstance(const char* name) {
    hMutexOneInstance = CreateMutexA(nullptr, TRUE, name);
    // Read at once, since any later system call, logging included, may replace the error code.
    const DWORD error = GetLastError();
    const int alreadyRunning = error == ERROR_ALREADY_EXISTS ? 1 : 0;
    if (!hMutexOneInstance)
        LogMessage("The one-copy guard cannot be made (error %lu): this copy runs as the first",
                   static_cast<unsigned long>(error));
    LogMessage("AlreadyRunning %i  hMutexOneInstance %i", alreadyRunning,
               int(reinterpret_cast<std::uintptr_t>(hMutexOneInstance)));
    // Only ownership is given up; the open handle keeps the named mutex in existence.
    if (hMutexOneInstance) ReleaseMutex(hMutexOneInstance);
    if (!alreadyRunning) return 1;

    HWND other = GetSharedMainWindow(hMutexOneInstance);
    if (!other) return 0; // the first copy has no window yet
    if (IsIconic(other)) ShowWindow(other, SW_RESTORE);
    SetForegroundWindow(other);
    EnableWindow(other, TRUE);
    const int h = int(reinterpret_cast<std::uintptr_t>(other));
    LogMessage("hOther %i  hGlobal %i", h, h);
    return 0;
}
