// The display-mode switch: the one use the game makes of its full-screen
// drawing interface. There are no surfaces; all drawing goes through GDI.
// SetDisplayMode(800, 600, 32) shows the 800x600 screen full screen (on the
// desktop's own mode, scaled); RestoreDisplayMode leaves full screen again.
#pragma once

#include "w32/base.h"

namespace w32 {

constexpr HRESULT DD_OK = 0;
constexpr HRESULT DDERR_INVALIDPARAMS = HRESULT(0x80070057u);
constexpr HRESULT DDERR_NOEXCLUSIVEMODE = HRESULT(0x887600E1u);
constexpr HRESULT DDERR_INVALIDMODE = HRESULT(0x88760246u);
constexpr HRESULT DDERR_NOTFOUND = HRESULT(0x887600FFu);

constexpr DWORD DDSCL_FULLSCREEN = 0x00000001;
constexpr DWORD DDSCL_NORMAL = 0x00000008;
constexpr DWORD DDSCL_EXCLUSIVE = 0x00000010;

class IDirectDraw {
  public:
    // DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN on a top-level window of this
    // program, or DDSCL_NORMAL; anything else is DDERR_INVALIDPARAMS.
    virtual HRESULT SetCooperativeLevel(HWND window, DWORD flags) = 0;
    // Only 800x600 at 32 bits per pixel exists (else DDERR_INVALIDMODE), and
    // only in exclusive full-screen mode (else DDERR_NOEXCLUSIVEMODE).
    virtual HRESULT SetDisplayMode(DWORD width, DWORD height, DWORD bitsPerPixel) = 0;
    // Leaves full screen; DD_OK also when the mode was never switched.
    virtual HRESULT RestoreDisplayMode() = 0;
    // The references left; the object is gone at 0 (and leaves full screen).
    virtual ULONG Release() = 0;

  protected:
    ~IDirectDraw() = default;
};
using LPDIRECTDRAW = IDirectDraw*;

// `driver` must be null (the default display). DD_OK and the object in *out.
HRESULT DirectDrawCreate(void* driver, LPDIRECTDRAW* out, void* outer);

} // namespace w32
