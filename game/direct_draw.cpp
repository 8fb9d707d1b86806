/*
 * Switches the main window to exclusive full screen at 800 by 600 in 32 bits, and back. Start
 * returns 1 only when all three steps succeed; if a later step fails the object stays in
 * lpDirectDraw, where Stop can still find it.
 */
#include "game/direct_draw.h"

#include "shell/log.h"
#include "shell/process.h"

#include "w32/ddraw.h"

using namespace w32;

namespace {

constexpr DWORD kModeWidth = 800;
constexpr DWORD kModeHeight = 600;
constexpr DWORD kModeBits = 32;

LPDIRECTDRAW lpDirectDraw = nullptr; // null until the mode is switched

} // namespace

int StartDirectDraw() {
    if (DirectDrawCreate(nullptr, &lpDirectDraw, nullptr) != DD_OK) {
        LogMessage("DirectDrawCreateEx");
        return 0;
    }
    if (lpDirectDraw->SetCooperativeLevel(hWndMain, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN) != DD_OK) {
        LogMessage("SetCooperativeLevel Failed");
        return 0;
    }
    if (lpDirectDraw->SetDisplayMode(kModeWidth, kModeHeight, kModeBits) != DD_OK) {
        LogMessage("SetDisplayMode");
        return 0;
    }
    return 1;
}

// Returns 0 on every path, so the log alone tells failure.
int StopDirectDraw() {
    if (!lpDirectDraw) return 0;
    const HRESULT restored = lpDirectDraw->RestoreDisplayMode();
    if (restored != DD_OK) {
        LogMessage("RestoreDisplayMode Failed  HRESULT: %i", restored);
        return 0;
    }
    // Release returns the references left; the pointer is cleared only at zero.
    const ULONG left = lpDirectDraw->Release();
    if (left == 0)
        lpDirectDraw = nullptr;
    else
        LogMessage("Release Failed  HRESULT: %i", int(left));
    return 0;
}
