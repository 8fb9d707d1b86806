/*
 * Reads windows and drop lists directly, without queueing input, so the answers describe the
 * screen at the moment of the call.
 */
#include "screen_input.h"

#include "user/window.h"

#include "w32.h"

#include <cstdlib>
#include <strings.h>

namespace autoplay {

using namespace w32;
using namespace w32::plat;

std::vector<SHOWNBUTTON> ShownButtons(HWND window) {
    std::vector<SHOWNBUTTON> buttons;
    Window* w = FindWindowOf(window);
    if (!w) return buttons;
    for (Window* c : w->children) {
        // Only direct children count, and the class name is compared without regard to case, as
        // Windows treats class names.
        if (!c->alive || !c->Visible() || !c->Enabled() || !c->wndClass ||
            strcasecmp(c->wndClass->name.c_str(), "BUTTON") != 0)
            continue;
        char text[256] = {};
        GetWindowTextA(c->handle, text, sizeof text);
        buttons.push_back({WithoutPrefixes(text), GetDlgCtrlID(c->handle), c->handle});
    }
    return buttons;
}

HWND FindButton(const std::vector<SHOWNBUTTON>& buttons, const std::string& text) {
    // The whole text must match, case included; of two equal buttons the first child wins.
    for (const SHOWNBUTTON& b : buttons)
        if (b.text == text) return b.handle;
    return nullptr;
}

long ControlNumber(HWND window, int id) {
    // Reading stops at the first character that is no digit: "120 gold" gives 120.
    return std::strtol(TextOf(window, id).c_str(), nullptr, 10);
}

std::vector<std::string> ListLines(HWND combo) {
    std::vector<std::string> lines;
    // An error answer of -1 leaves the list empty.
    const int n = int(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        char text[256] = {};
        SendMessageA(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
        lines.push_back(text);
    }
    return lines;
}

int ListSelection(HWND combo) {
    return int(SendMessageA(combo, CB_GETCURSEL, 0, 0));
}

} // namespace autoplay
