/*
 * Turns numbers from a seeded generator into mouse and key events on the platform's input queue.
 * QueueRandomAction picks the kind of action, and the helper for that kind draws the details,
 * queues the events and returns the words for the report. Each draw moves the generator on, so
 * adding, dropping or reordering one changes everything a seed plays after it. Control clicks also
 * depend on the windows shown at that moment.
 */
#include "soak_input.h"

#include "backend/headless/script.h"
#include "user/input.h"
#include "user/window.h"

#include <iterator>
#include <vector>

namespace soak {
namespace {

using namespace w32;
using namespace w32::plat;

struct KEYNAME {
    UINT vk;
    // The character sent along with the key press; 0 for keys that send none.
    unsigned char typed;
    const char* name;
};

// The keys the screens and dialogs answer, and the battle's command letters
// come in through typing.
constexpr KEYNAME kKeys[] = {
    {VK_ESCAPE, 27, "ESCAPE"}, {VK_RETURN, 13, "RETURN"}, {VK_TAB, 9, "TAB"},
    {VK_SPACE, ' ', "SPACE"},  {VK_LEFT, 0, "LEFT"},      {VK_RIGHT, 0, "RIGHT"},
    {VK_UP, 0, "UP"},          {VK_DOWN, 0, "DOWN"},      {VK_PRIOR, 0, "PRIOR"},
    {VK_NEXT, 0, "NEXT"},      {VK_HOME, 0, "HOME"},      {VK_END, 0, "END"},
    {VK_BACK, 8, "BACK"},      {VK_DELETE, 0, "DELETE"},
};

constexpr char kTyped[] = "abcdefghijklmnopqrstuvwxyzAEIMOS0123456789 -";

// The window input goes to: the topmost shown and enabled top-level window.
Window* InputTarget() {
    const auto& tops = TopLevelWindows();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if ((*it)->alive && (*it)->Visible() && (*it)->Enabled()) return *it;
    return nullptr;
}

// Lists parents before their children, at any depth. A hidden or disabled control is left out
// together with everything inside it.
void CollectControls(Window* w, std::vector<Window*>& out) {
    for (Window* c : w->children) {
        if (!c->alive || !c->Visible() || !c->Enabled()) continue;
        out.push_back(c);
        CollectControls(c, out);
    }
}

void Click(int x, int y, MouseButton b) {
    QueueMouseMove(x, y);
    QueueMouseButton(x, y, b, true);
    QueueMouseButton(x, y, b, false);
}

std::string Where(const char* what, int x, int y) {
    return std::string(what) + " " + std::to_string(x) + " " + std::to_string(y);
}

std::string ClickAnywhere(RANDOM& r, MouseButton b) {
    const int x = r.Below(800), y = r.Below(600);
    Click(x, y, b);
    return Where(b == MouseButton::Left ? "click" : "rclick", x, y);
}

// A click inside a random control of the window that takes input: without
// it a random click would seldom meet a small button.
std::string ClickControl(RANDOM& r) {
    std::vector<Window*> controls;
    if (Window* top = InputTarget()) CollectControls(top, controls);
    // Also the way out when no window takes input, so the step still queues a click.
    if (controls.empty()) return ClickAnywhere(r, MouseButton::Left);
    Window* c = controls[std::size_t(r.Below(int(controls.size())))];
    RECT rect;
    GetWindowRect(c->handle, &rect);
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    // An empty rectangle must not reach Below, which would divide by zero.
    if (w <= 0 || h <= 0) return ClickAnywhere(r, MouseButton::Left);
    // The right and bottom edges are left out: a control from 300 to 500 gets x from 300 to 499.
    const int x = rect.left + r.Below(w), y = rect.top + r.Below(h);
    Click(x, y, MouseButton::Left);
    return Where("click", x, y) + " (control " + std::to_string(c->id) + ")";
}

std::string PressKey(RANDOM& r) {
    const KEYNAME& k = kKeys[r.Below(int(std::size(kKeys)))];
    QueueKey(k.vk, true, false, k.typed);
    // The release carries no character, so one stroke types once.
    QueueKey(k.vk, false, false, 0);
    return std::string("key ") + k.name;
}

std::string Type(RANDOM& r) {
    std::string text;
    for (int n = 1 + r.Below(6); n > 0; --n) {
        // The 1 taken off keeps the string's closing null from being drawn.
        const char c = kTyped[r.Below(int(sizeof kTyped - 1))];
        text += c;
        const unsigned char u = static_cast<unsigned char>(c);
        QueueKey(KeyOfChar(u), true, false, u);
        QueueKey(KeyOfChar(u), false, false, 0);
    }
    return "type \"" + text + "\"";
}

} // namespace

std::uint64_t RANDOM::Next() {
    // The step is odd, so the state runs through all 64-bit values before it repeats, and a seed
    // of 0 works like any other.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::string QueueRandomAction(RANDOM& random) {
    // Out of 100: 35 control clicks, 20 left and 10 right clicks anywhere, 23 keys, 12 typed
    // texts.
    const int roll = random.Below(100);
    if (roll < 35) return ClickControl(random);
    if (roll < 55) return ClickAnywhere(random, MouseButton::Left);
    if (roll < 65) return ClickAnywhere(random, MouseButton::Right);
    if (roll < 88) return PressKey(random);
    return Type(random);
}

} // namespace soak
