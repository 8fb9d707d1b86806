// Looking at the window tree from outside the program: what the headless
// script waits for, clicks and checks, and its printed dump.
#pragma once

#include "w32/user.h"

#include <ostream>
#include <string>

namespace w32::plat {

// A visible control with this id: first in the topmost enabled top-level
// window that has one, else in any shown window. Null when none.
HWND FindVisibleControl(int id);
// Some shown window or control whose text contains `text` (with '&'
// prefixes removed before comparing).
bool AnyWindowShowsText(const std::string& text);
// The text as WM_GETTEXT gives it.
std::string ShownText(HWND hwnd);
// One line per window, indented by depth, top-level windows from the top of
// the z-order: class, id, "text", rectangle in screen pixels, visible,
// enabled, focus.
void DumpWindowTree(std::ostream& out);
// "CLASS "text"" and the texts of its visible controls, for the log of
// windows as they open.
std::string DescribeTopLevel(HWND hwnd);

} // namespace w32::plat
