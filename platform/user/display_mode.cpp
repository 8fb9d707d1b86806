/*
 * Switches the program to full screen and back through an IDirectDraw object. The caller creates
 * it with DirectDrawCreate, asks for exclusive full-screen use and then sets the mode, in that
 * order. The one accepted mode is the screen's fixed size at 32 bits, so a switch changes only the
 * backend's full-screen state. That state is shared by all objects, while each remembers whether
 * it made a switch itself.
 */
#include "user/display_mode.h"

#include "backend/backend.h"
#include "user/screen.h"
#include "user/internal.h"
#include "w32/ddraw.h"

namespace w32::plat {
namespace {

constexpr DWORD kScreenBits = 32;
bool fullScreen = false;

void SetMode(bool on) {
    fullScreen = on;
    CurrentBackend().SetFullScreen(on);
}

class DisplayMode final : public IDirectDraw {
  public:
    HRESULT SetCooperativeLevel(HWND window, DWORD flags) override {
        Window* w = FindWindowOf(window);
        if (!w || w->IsChild()) return DDERR_INVALIDPARAMS;
        if (flags == DDSCL_NORMAL) {
            // This only withdraws the right to switch; a mode already set stays until
            // RestoreDisplayMode or Release.
            exclusive_ = false;
            return DD_OK;
        }
        if (flags != (DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN)) return DDERR_INVALIDPARAMS;
        exclusive_ = true;
        return DD_OK;
    }
    HRESULT SetDisplayMode(DWORD width, DWORD height, DWORD bits) override {
        if (width != DWORD(kScreenWidth) || height != DWORD(kScreenHeight) || bits != kScreenBits)
            return DDERR_INVALIDMODE;
        if (!exclusive_) return DDERR_NOEXCLUSIVEMODE;
        switched_ = true;
        SetMode(true);
        return DD_OK;
    }
    HRESULT RestoreDisplayMode() override {
        // An object that did not switch leaves the mode alone, and a second call does nothing.
        if (switched_) SetMode(false);
        switched_ = false;
        return DD_OK;
    }
    ULONG Release() override {
        // There is no reference count: the first Release restores the mode and deletes the object.
        RestoreDisplayMode();
        delete this;
        return 0;
    }

  private:
    bool exclusive_ = false;
    bool switched_ = false;
};

} // namespace

bool IsFullScreen() {
    return fullScreen;
}

} // namespace w32::plat

namespace w32 {

HRESULT DirectDrawCreate(void* driver, LPDIRECTDRAW* out, void*) {
    if (!out) return DDERR_INVALIDPARAMS;
    *out = nullptr;
    if (driver) return DDERR_NOTFOUND;
    *out = new plat::DisplayMode();
    return DD_OK;
}

} // namespace w32
