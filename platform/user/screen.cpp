// Composition of the top-level surfaces and presenting through the backend.
#include "user/screen.h"

#include "backend/backend.h"
#include "backend/headless/headless_backend.h"
#include "gdi/rect_util.h"
#include "kernel/clock.h"
#include "user/internal.h"

#include <algorithm>
#include <cstring>

namespace w32::plat {
namespace {

struct ScreenState {
    Surface screen{kScreenWidth, kScreenHeight};
    bool dirty = true;
    int openWindowDcs = 0;
    std::unique_ptr<Backend> backend;
};

ScreenState& State() {
    static ScreenState* s = new ScreenState(); // outlives global destructors
    return *s;
}

void CopySurface(Surface& dst, const Surface& src, int x, int y) {
    RECT r = Intersect(RECT{x, y, x + src.width, y + src.height},
                       RECT{0, 0, dst.width, dst.height});
    if (IsEmpty(r)) return;
    std::size_t bytes = std::size_t(r.right - r.left) * sizeof(std::uint32_t);
    for (int row = r.top; row < r.bottom; ++row)
        std::memcpy(dst.Row(row) + r.left, src.Row(row - y) + (r.left - x), bytes);
}

void BeforeSleep() {
    PresentIfDirty();
    CurrentBackend().PumpEvents();
}

} // namespace

const Surface& ComposeScreen() {
    auto& s = State();
    std::fill(s.screen.pixels.begin(), s.screen.pixels.end(), 0u);
    for (Window* w : TopLevelWindows())
        if (w->Visible() && w->surface) CopySurface(s.screen, *w->surface, w->rect.left, w->rect.top);
    return s.screen;
}

void MarkScreenDirty() { State().dirty = true; }

void PresentIfDirty() {
    auto& s = State();
    if (!s.dirty && s.openWindowDcs == 0) return;
    s.dirty = false;
    CurrentBackend().Present(ComposeScreen());
}

void NoteWindowDcOpened() { ++State().openWindowDcs; }
void NoteWindowDcClosed() {
    auto& s = State();
    if (s.openWindowDcs > 0) --s.openWindowDcs;
    s.dirty = true;
}

void InstallBackend(std::unique_ptr<Backend> backend) {
    SetSleepHook(BeforeSleep);
    State().backend = std::move(backend);
    State().dirty = true;
}

Backend& CurrentBackend() {
    auto& s = State();
    if (!s.backend) {
        SetSleepHook(BeforeSleep);
        s.backend = std::make_unique<HeadlessBackend>();
    }
    return *s.backend;
}

} // namespace w32::plat
