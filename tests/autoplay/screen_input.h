// What a player reads off the front end's dialogs and the input it gives
// them: the buttons a window shows (by their texts, as a person reads them),
// the texts of its controls, the lines of a drop list, and clicks and keys.
#pragma once

#include "w32/base.h"

#include <string>
#include <vector>

namespace autoplay {

struct SHOWNBUTTON {
    std::string text; // without its '&' prefixes
    int id;
    w32::HWND handle;
};

// The shown, enabled buttons of the window.
std::vector<SHOWNBUTTON> ShownButtons(w32::HWND window);
// The button with this text, or null.
w32::HWND FindButton(const std::vector<SHOWNBUTTON>& buttons, const std::string& text);
// The shown, enabled control of the window with this id, or null.
w32::HWND ShownControl(w32::HWND window, int id);
std::string ControlText(w32::HWND window, int id);
// The control's text read as a number (0 when it shows none).
long ControlNumber(w32::HWND window, int id);
// The lines of a drop list, and its selected line (-1 when none).
std::vector<std::string> ListLines(w32::HWND combo);
int ListSelection(w32::HWND combo);

void Click(w32::HWND control);
void PressKey(unsigned vk);

} // namespace autoplay
