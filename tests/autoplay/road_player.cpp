#include "road_player.h"

#include "ui/message_box_layouts.h"

#include "user/input.h"
#include "user/window.h"

#include "w32.h"

#include <algorithm>
#include <strings.h>

namespace autoplay {
namespace {

using namespace w32;
using namespace w32::plat;

std::string WithoutPrefixes(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != '&') out += c;
    return out;
}

struct SHOWNBUTTON {
    std::string text; // without its '&' prefixes
    HWND handle;
};

std::vector<SHOWNBUTTON> ShownButtons(HWND window) {
    std::vector<SHOWNBUTTON> buttons;
    Window* w = FindWindowOf(window);
    if (!w) return buttons;
    for (Window* c : w->children) {
        if (!c->alive || !c->Visible() || !c->Enabled() || !c->wndClass ||
            strcasecmp(c->wndClass->name.c_str(), "BUTTON") != 0)
            continue;
        char text[256] = {};
        GetWindowTextA(c->handle, text, sizeof text);
        buttons.push_back({WithoutPrefixes(text), c->handle});
    }
    return buttons;
}

HWND Find(const std::vector<SHOWNBUTTON>& buttons, const std::string& text) {
    for (const SHOWNBUTTON& b : buttons)
        if (b.text == text) return b.handle;
    return nullptr;
}

void Click(HWND button) {
    RECT r;
    GetWindowRect(button, &r);
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    QueueMouseMove(x, y);
    QueueMouseButton(x, y, MouseButton::Left, true);
    QueueMouseButton(x, y, MouseButton::Left, false);
}

} // namespace

ROADPLAYER::ROADPLAYER(std::string quest, std::string preset, int battles)
    : quest_(std::move(quest)), preset_(std::move(preset)), battles_(battles) {}

bool ROADPLAYER::OnIdle() {
    HWND top = GetActiveWindow();
    if (!top) return false;
    const std::vector<SHOWNBUTTON> buttons = ShownButtons(top);
    auto press = [&](const std::string& text) {
        HWND b = Find(buttons, text);
        if (!b) return false;
        clicks_.push_back(text);
        Click(b);
        return true;
    };
    // The main menu's Quit asks: Yes. Any other question on the road (the
    // services' Exit offers a save) is answered No. A notice is closed with
    // Enter.
    if (Find(buttons, "Yes") && Find(buttons, "No"))
        return press(!clicks_.empty() && clicks_.back() == "Quit" ? "Yes" : "No");
    if (GetDlgItem(top, kMessageTextControlId)) {
        QueueKey(VK_RETURN, true, false, 13);
        QueueKey(VK_RETURN, false, false, 0);
        return true;
    }
    if (Find(buttons, "Quit")) return press(partyTaken_ ? "Quit" : quest_);
    if (Find(buttons, "Play Quest")) {
        if (started_ >= battles_) return press("Exit");
        ++started_;
        return press("Play Quest");
    }
    if (press("Jinn") || press("Premade Party") || press(preset_)) return true;
    if (Find(buttons, "Continue") && Find(buttons, "View")) {
        partyTaken_ = true;
        return press("Continue");
    }
    // The start-up screen (OK alone) and the quest map (OK and Cancel).
    return press("OK");
}

} // namespace autoplay
