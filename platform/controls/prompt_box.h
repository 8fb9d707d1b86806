// A small modal question box in the controls' own look, for the file dialogs'
// messages (a missing file, replacing a file).
#pragma once

#include "w32/controls.h"

namespace w32::plat {

enum class PromptButtons { Ok, YesNo };

// Returns IDOK, IDYES or IDNO (IDCANCEL / IDNO on Esc), -1 when it could not
// be shown.
int ShowPrompt(HWND owner, const char* text, const char* caption, PromptButtons buttons);

} // namespace w32::plat
