// The dialogs the Items and Magic commands open, as the player meets them:
// told apart by their buttons' labels, their list read line by line, a line
// chosen with the arrow keys and taken with the dialog's button.
#pragma once

#include "w32/base.h"

#include <string>

namespace autoplay {

enum class COMMANDDIALOG {
    None,
    Items,   // Use, Give/Discard, Exit
    UseItem, // the potions' list, Use, Exit
    Magic,   // the spells' list, Cast, Cancel
};

COMMANDDIALOG KindOfDialog(w32::HWND dialog);
// One step towards taking the list's line that reads `line`: the arrow keys
// that bring it up (the list has the keyboard focus), or, once it shows, a
// click on the dialog's Use or Cast. False when no line reads so or the
// list does not have the focus.
bool TakeListLine(w32::HWND dialog, const std::string& line);

} // namespace autoplay
