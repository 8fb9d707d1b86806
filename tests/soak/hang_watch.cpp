/*
 * Boils the screen down to two 64-bit hashes, one over the window tree with the focus and one over
 * the composed pixels. Stuck compares them with those kept from earlier calls, so one object has
 * to be asked repeatedly, with a time that does not go back. Describe uses no such state and reads
 * the live windows and timers.
 */
#include "hang_watch.h"

#include "backend/headless/window_inspect.h"
#include "kernel/clock.h"
#include "user/internal.h"
#include "user/screen.h"
#include "user/window.h"

#include <sstream>

namespace soak {
namespace {

using namespace w32;
using namespace w32::plat;

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    return (h ^ v) * 0x100000001B3ull;
}

std::uint64_t MixText(std::uint64_t h, const std::string& s) {
    for (unsigned char c : s)
        h = Mix(h, c);
    // Closes the text, so that "ab" followed by "c" does not feed the same bytes as "a" followed
    // by "bc".
    return Mix(h, 0xFF);
}

std::uint64_t TreeOf(Window* w, std::uint64_t h) {
    h = Mix(h, std::uint64_t(reinterpret_cast<std::uintptr_t>(w->handle)));
    h = Mix(h, w->style & (WS_VISIBLE | WS_DISABLED));
    h = MixText(h, ShownText(w->handle));
    for (LONG v : {w->rect.left, w->rect.top, w->rect.right, w->rect.bottom})
        h = Mix(h, std::uint64_t(std::uint32_t(v)));
    for (Window* c : w->children)
        if (c->alive) h = TreeOf(c, h);
    return h;
}

std::uint64_t TreeSignature() {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (Window* w : TopLevelWindows())
        if (w->alive) h = TreeOf(w, h);
    return Mix(h, std::uint64_t(reinterpret_cast<std::uintptr_t>(GetFocus())));
}

std::uint64_t PixelSignature() {
    const Surface& s = ComposeScreen();
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (std::uint32_t p : s.pixels)
        h = Mix(h, p);
    return h;
}

} // namespace

bool HANGWATCH::Stuck(std::uint64_t now, int presents) {
    bool changed = false;
    const std::uint64_t tree = TreeSignature();
    if (tree != tree_) tree_ = tree, changed = true;
    // Composing the screen costs more than a step: once a second at most.
    if (presents != presents_ && (lastPixels_ == 0 || now - lastPixels_ >= 1000)) {
        // Noted only when the pixels are compared: a frame that comes within the second still
        // differs from presents_ later and is looked at then.
        presents_ = presents;
        lastPixels_ = now;
        const std::uint64_t pixels = PixelSignature();
        if (pixels != pixels_) pixels_ = pixels, changed = true;
    }
    // Zero means no look yet, so the count starts at the first call: first asked at 1000 with a
    // limit of 3000, an unchanged screen is stuck at 4000.
    if (changed || lastChange_ == 0) lastChange_ = now;
    return now - lastChange_ >= limitMs_;
}

std::string HANGWATCH::Describe() {
    std::ostringstream out;
    bool takesInput = false;
    for (Window* w : TopLevelWindows())
        takesInput = takesInput || (w->alive && w->Visible() && w->Enabled());
    out << (takesInput ? "a window takes input" : "no shown window takes input") << "; "
        << (NextTimerDue() == Clock::kNever ? "no timer runs" : "a timer runs") << "\n";
    DumpWindowTree(out);
    return out.str();
}

} // namespace soak
