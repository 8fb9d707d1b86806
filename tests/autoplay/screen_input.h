// What a player reads off the front end's dialogs and the input it gives
// them: the buttons a window shows (by their texts, as a person reads them),
// the numbers its controls show and the lines of a drop list (the clicks,
// keys and texts are player_input.h's).
#pragma once

#include "player_input.h"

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
// The control's text read as a number (0 when it shows none).
long ControlNumber(w32::HWND window, int id);
// The lines of a drop list, and its selected line (-1 when none).
std::vector<std::string> ListLines(w32::HWND combo);
int ListSelection(w32::HWND combo);

} // namespace autoplay
