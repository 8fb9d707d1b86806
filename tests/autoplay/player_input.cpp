/*
 * Queues mouse and key input for the message loop to deliver later and reads control texts, so a
 * caller sees the effect of a click or key only on a later turn of the loop.
 */
#include "player_input.h"

#include "user/input.h"

#include "w32.h"

namespace autoplay {

using namespace w32;
using namespace w32::plat;

void ClickAt(int x, int y) {
    QueueMouseMove(x, y);
    QueueMouseButton(x, y, MouseButton::Left, true);
    QueueMouseButton(x, y, MouseButton::Left, false);
}

void ClickControl(HWND control) {
    // Screen coordinates: edges at 100 and 180 give a click at 140.
    RECT r;
    GetWindowRect(control, &r);
    ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

HWND Button(HWND window, int id) {
    HWND b = GetDlgItem(window, id);
    return b && IsWindowVisible(b) && IsWindowEnabled(b) ? b : nullptr;
}

bool ClickOrEnter(HWND button) {
    if (button)
        ClickControl(button);
    else
        PressKey(VK_RETURN);
    return true;
}

void PressKey(unsigned vk, int times) {
    // Enter's key-down also carries its character, 13; other keys carry none.
    const unsigned char typed = vk == VK_RETURN ? 13 : 0;
    for (int i = 0; i < times; ++i) {
        QueueKey(vk, true, false, typed);
        QueueKey(vk, false, false, 0);
    }
}

std::string TextOf(HWND window, int id) {
    // Zeroed, so a text that can't be read comes back empty.
    char text[512] = {};
    GetDlgItemTextA(window, id, text, sizeof text);
    return text;
}

std::string WithoutPrefixes(const std::string& text) {
    std::string out;
    // "&Yes" becomes "Yes"; a doubled '&' vanishes too.
    for (char c : text)
        if (c != '&') out += c;
    return out;
}

std::string LabelOf(HWND window, int id) {
    return WithoutPrefixes(TextOf(window, id));
}

} // namespace autoplay
