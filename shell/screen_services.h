// The two routines of the game's skeleton that both screen procedures call:
// the shutdown at WM_DESTROY and the dotted background at WM_PAINT. The
// skeleton (game/) joins every subsystem and so sits above the screens
// (frontend/, battle/); InstallGameSeams hands them these routines when the
// program starts, before the main window exists.
#pragma once

#include "w32/base.h"

using GAMESHUTDOWN = void (*)(w32::HWND hwnd);
using BACKGROUNDPAINTER = void (*)(w32::HDC hdc);
// Absent: RunShutdownGame or RunDrawTiledBackground ends the program with a
// message naming it (a screen procedure run outside the game).
void SetGameShutdown(GAMESHUTDOWN shutdown);
void SetBackgroundPainter(BACKGROUNDPAINTER paint);

void RunShutdownGame(w32::HWND hwnd);
void RunDrawTiledBackground(w32::HDC hdc);
