// The backend without a window system: presenting only counts, input comes
// from whoever queues it (a test, the om2-headless script), and waiting for
// input runs the idle handler, or else lets time pass to the next timer.
#pragma once

#include "backend/backend.h"

#include <functional>

namespace w32::plat {

class HeadlessBackend : public Backend {
  public:
    // Called when the message loop has nothing to do. It returns true when it
    // did something (queued input, changed a window, moved the clock), so the
    // loop looks again; false to let time run on to the next timer.
    using IdleHandler = std::function<bool()>;

    void SetIdleHandler(IdleHandler handler) { idle_ = std::move(handler); }
    int PresentCount() const { return presents_; }
    CursorShape Cursor() const { return cursor_; }

    void Present(const Surface&) override { ++presents_; }
    void PumpEvents() override {}
    // With nothing to do and no timer, the program would wait for ever for
    // input that cannot come: that ends the program with a message.
    void WaitForEvents(std::uint64_t deadline) override;
    void SetCursorShape(CursorShape shape) override { cursor_ = shape; }
    // No screen: the mode and the raises are only counted, for tests.
    void SetFullScreen(bool on) override { fullScreen_ = on; }
    void Raise() override { ++raises_; }
    bool FullScreen() const { return fullScreen_; }
    int RaiseCount() const { return raises_; }

  private:
    IdleHandler idle_;
    int presents_ = 0;
    CursorShape cursor_ = CursorShape::Arrow;
    bool fullScreen_ = false;
    int raises_ = 0;
};

} // namespace w32::plat
