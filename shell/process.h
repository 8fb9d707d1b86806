// The process-wide values: the program's instance handle, the main window and
// the play-screen flag that says which screen owns the main window.
#pragma once

#include "w32/base.h"

#include <cstdint>

// Play-screen flag values; any value but kFrontEndScreen gives the main window
// to the battle screen.
constexpr std::int16_t kFrontEndScreen = 0;
constexpr std::int16_t kPlayScreen = 2;

// The program's module; every resource is loaded through it. Set once at start-up.
extern w32::HINSTANCE hInst;
// The one 800x600 popup window: owner of every dialog and message box, target
// of every posted command. Null until it is created.
extern w32::HWND hWndMain;
// kFrontEndScreen at start.
extern std::int16_t nPlayScreen;
