// Messages between a combo box and its dropped list (a LISTBOX popup made with
// the combo as its creation parameter).
#pragma once

#include "w32/base.h"

namespace w32::plat {

// List to combo: the player picked line wParam (or -1: closed without a pick).
constexpr UINT kComboListPick = 0x0400 + 0x51;
// Combo to list: move the highlight by wParam (signed) lines, or to the line in
// lParam when wParam is 0.
constexpr UINT kComboListMove = 0x0400 + 0x52;
// Combo to list: the highlighted line.
constexpr UINT kComboListHot = 0x0400 + 0x53;

// The height of one line of a list drawn in `font`.
int ListItemHeight(HFONT font);

} // namespace w32::plat
