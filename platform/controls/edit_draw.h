// Drawing and mouse placement of a single-line edit text, shared by EDIT and
// the field of a drop-down combo box.
#pragma once

#include "controls/edit_line.h"
#include "w32/gdi.h"

namespace w32::plat {

// Draws the text of `line` inside `r` on `back`, the selection highlighted
// when `focused`, and the caret. `scroll` is the pixel offset of the text,
// moved so that the caret stays in view.
void DrawEditText(HDC dc, const RECT& r, const EditLine& line, bool focused, int& scroll,
                  COLORREF back);
// The caret position nearest to pixel `x` of the text (x already offset).
int CaretFromX(HDC dc, const std::string& text, int x);
// Keys of an edit field (arrows, Home/End with Shift, Backspace, Delete).
// Returns true when the text changed; `handled` tells whether it was a key of
// the field at all.
bool EditKey(EditLine& line, int vk, bool shift, bool& handled);

} // namespace w32::plat
