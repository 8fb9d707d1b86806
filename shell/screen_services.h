// The two routines of the game's skeleton that both screen procedures call:
// the shutdown at WM_DESTROY and the dotted background at WM_PAINT. The
// skeleton (shell/game) joins every subsystem and so sits above the screens
// (frontend/, battle/); it hands them these routines when the program starts,
// before the main window exists.
#pragma once

#include "w32/base.h"

struct SCREENSERVICES {
    void (*shutdownGame)(w32::HWND hwnd);
    void (*drawTiledBackground)(w32::HDC hdc);
};

void SetScreenServices(const SCREENSERVICES& services);
// Each ends the program with a message naming it when the skeleton has not
// handed the routines over (a screen procedure run outside the game).
void RunShutdownGame(w32::HWND hwnd);
void RunDrawTiledBackground(w32::HDC hdc);
