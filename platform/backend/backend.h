// What the window manager needs from a backend: presenting the composed
// 800x600 screen, turning the outside world's input into the layer's raw
// input (platform/user/input.h), waiting, and showing a cursor.
//
// Two backends exist: backend/sdl (a real full-screen window) and
// backend/headless (no window system; tests and the om2-headless runner).
// Audio is not part of this interface: the SDL audio code opens its own
// device and needs nothing from here.
#pragma once

#include "gdi/surface.h"

#include <cstdint>
#include <memory>

namespace w32::plat {

enum class CursorShape { Arrow, Wait, IBeam, Hidden };

class Backend {
  public:
    virtual ~Backend() = default;
    // Shows the composed screen (800x600).
    virtual void Present(const Surface& screen) = 0;
    // Moves input that has arrived into the layer's queue (through the
    // functions of user/input.h). Never dispatches anything.
    virtual void PumpEvents() = 0;
    // The queue is empty: wait for input until `deadline` on the one clock
    // (Clock::kNever: no deadline), queueing what arrives. It may return
    // early; the message loop looks again and calls it again.
    virtual void WaitForEvents(std::uint64_t deadline) = 0;
    virtual void SetCursorShape(CursorShape shape) = 0;
    // The display mode: the 800x600 screen full screen (true) or in a window
    // of its own size (false).
    virtual void SetFullScreen(bool on) = 0;
    // Brings the program's screen in front of other programs (another copy
    // of the game asked for it).
    virtual void Raise() = 0;
};

// Replaces the backend (the previous one is destroyed). Until one is
// installed, a headless backend without a script is in place.
void InstallBackend(std::unique_ptr<Backend> backend);
Backend& CurrentBackend();

} // namespace w32::plat
