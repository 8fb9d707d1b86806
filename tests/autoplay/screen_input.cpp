#include "screen_input.h"

#include "user/input.h"
#include "user/window.h"

#include "w32.h"

#include <cstdlib>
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

} // namespace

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
        buttons.push_back({WithoutPrefixes(text), GetDlgCtrlID(c->handle), c->handle});
    }
    return buttons;
}

HWND FindButton(const std::vector<SHOWNBUTTON>& buttons, const std::string& text) {
    for (const SHOWNBUTTON& b : buttons)
        if (b.text == text) return b.handle;
    return nullptr;
}

HWND ShownControl(HWND window, int id) {
    HWND c = GetDlgItem(window, id);
    return c && IsWindowVisible(c) && IsWindowEnabled(c) ? c : nullptr;
}

std::string ControlText(HWND window, int id) {
    char text[512] = {};
    GetDlgItemTextA(window, id, text, sizeof text);
    return text;
}

long ControlNumber(HWND window, int id) {
    return std::strtol(ControlText(window, id).c_str(), nullptr, 10);
}

std::vector<std::string> ListLines(HWND combo) {
    std::vector<std::string> lines;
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

void Click(HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    QueueMouseMove(x, y);
    QueueMouseButton(x, y, MouseButton::Left, true);
    QueueMouseButton(x, y, MouseButton::Left, false);
}

void PressKey(unsigned vk) {
    QueueKey(vk, true, false, vk == VK_RETURN ? 13 : 0);
    QueueKey(vk, false, false, 0);
}

} // namespace autoplay
