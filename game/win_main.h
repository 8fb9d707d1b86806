// The game's entry point, called by the executables' main(). The command
// line is ignored.
#pragma once

#include "game/startup_system.h"

#include "w32.h"

// 0 when another copy runs or the start-up fails; else the quit message's
// wParam (0 from the shutdown).
int WinMain(w32::HINSTANCE hInstance, w32::HINSTANCE hPrevInstance, w32::LPSTR lpCmdLine,
            int nCmdShow);

// The same on the given start-up system (tests record what it is asked).
int RunGame(STARTUPSYSTEM& system, w32::HINSTANCE hInstance, int nCmdShow);
