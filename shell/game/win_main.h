// The game's entry point, called by the executables' main().
#pragma once

#include "w32.h"

int WinMain(w32::HINSTANCE instance, w32::HINSTANCE previous, w32::LPSTR cmdLine, int cmdShow);
