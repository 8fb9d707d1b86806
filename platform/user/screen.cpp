// Composition of the top-level surfaces and presenting through the backend.
#include "user/screen.h"

#include "backend/backend.h"
#include "backend/headless/headless_backend.h"
#include "gdi/rect_util.h"
#include "kernel/clock.h"
#include "user/internal.h"

#include <algorithm>
#include <cstring>
#include <thread>

namespace w32::plat {
namespace {

struct ScreenState {
    Surface screen{kScreenWidth, kScreenHeight};
    bool dirty = true;
    int openWindowDcs = 0;
    std::uint64_t lastPresent = 0;
    std::thread::id windowThread = std::this_thread::get_id(); // the first user of the screen
    std::unique_ptr<Backend> backend;
};

ScreenState& State() {
    static ScreenState* s = new ScreenState(); // outlives global destructors
    return *s;
}

void CopySurface(Surface& dst, const Surface& src, int x, int y) {
    RECT r =
        Intersect(RECT{x, y, x + src.width, y + src.height}, RECT{0, 0, dst.width, dst.height});
    if (IsEmpty(r)) return;
    std::size_t bytes = std::size_t(r.right - r.left) * sizeof(std::uint32_t);
    for (int row = r.top; row < r.bottom; ++row)
        std::memcpy(dst.Row(row) + r.left, src.Row(row - y) + (r.left - x), bytes);
}

// While a window DC is out (a scene drawn inside its paint, between pauses),
// drawing may happen at any time: a pause presents then, except that the
// 1 ms steps of a busy wait present at most once a frame.
constexpr std::uint64_t kFrameMs = 15;

void BeforeSleep(std::uint32_t ms) {
    auto& s = State();
    if (std::this_thread::get_id() != s.windowThread) return; // a timer thread sleeping
    std::uint64_t now = Clock::Get().Now();
    if (s.openWindowDcs > 0 && (ms >= kFrameMs || now - s.lastPresent >= kFrameMs)) s.dirty = true;
    PresentIfDirty();
    CurrentBackend().PumpEvents();
}

// Whether the window's surface, where it lies, covers the whole screen.
bool CoversScreen(const Window& w, const Surface& screen) {
    return w.Visible() && w.surface && w.rect.left <= 0 && w.rect.top <= 0 &&
           w.rect.left + w.surface->width >= screen.width &&
           w.rect.top + w.surface->height >= screen.height;
}

} // namespace

// What lies under the topmost window that covers the screen (the game's main
// window) is never seen: the composing starts there, or with black.
const Surface& ComposeScreen() {
    auto& s = State();
    const std::vector<Window*>& windows = TopLevelWindows(); // bottom first
    std::size_t first = windows.size();
    while (first > 0 && !CoversScreen(*windows[first - 1], s.screen))
        --first;
    if (first == 0)
        std::fill(s.screen.pixels.begin(), s.screen.pixels.end(), 0u);
    else
        --first;
    for (std::size_t i = first; i < windows.size(); ++i)
        if (windows[i]->Visible() && windows[i]->surface)
            CopySurface(s.screen, *windows[i]->surface, windows[i]->rect.left,
                        windows[i]->rect.top);
    return s.screen;
}

void MarkScreenDirty() {
    State().dirty = true;
}

void PresentIfDirty() {
    auto& s = State();
    if (!s.dirty) return;
    s.dirty = false;
    s.lastPresent = Clock::Get().Now();
    CurrentBackend().Present(ComposeScreen());
}

void PresentAfterDrawing() {
    if (Clock::Get().Now() - State().lastPresent >= kFrameMs) PresentIfDirty();
}

void NoteWindowDcOpened() {
    auto& s = State();
    ++s.openWindowDcs;
    s.dirty = true; // presented whenever the thread waits while it is out
}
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
