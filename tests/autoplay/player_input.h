// The input the battle player gives and the texts it reads, as a person
// gives and reads them: clicks on the screen and on controls, keys, and the
// texts of controls.
#pragma once

#include "w32/base.h"

#include <string>

namespace autoplay {

void ClickAt(int x, int y);
void ClickControl(w32::HWND control);
// A shown, enabled control of `window` with this id, or null.
w32::HWND Button(w32::HWND window, int id);
// A click on the button, or Enter when there is none. Always true.
bool ClickOrEnter(w32::HWND button);
// A key pressed and let go `times` times.
void PressKey(unsigned vk, int times = 1);
// The control's text.
std::string TextOf(w32::HWND window, int id);
// A button's text as a person reads it: without its '&' prefixes.
std::string WithoutPrefixes(const std::string& text);
std::string LabelOf(w32::HWND window, int id);

} // namespace autoplay
