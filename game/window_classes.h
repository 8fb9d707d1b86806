// The window classes of the game.
#pragma once

#include "w32/base.h"

// Registers the main window's class "OM2GAMECLASS" (MainWndProc, the
// "OCIcon" icon, no cursor, light grey background). The results are not
// checked. The two text-pane classes, "ChildClass" and "ChildClassStats",
// are registered by the text panes themselves once they exist.
void RegisterWindowClasses(w32::HINSTANCE hInstance);
