// The start-up of the main window and the one shutdown routine.
#pragma once

#include "game/startup_system.h"

#include "w32/base.h"

constexpr w32::UINT_PTR kFrameTimer = 1;
constexpr w32::UINT kFramePeriod = 100;  // milliseconds
constexpr int kTimerFailedText = 537;    // "Could not start timer."
constexpr int kTimerFailedCaption = 536; // "Start Up"

// Creates and shows the main window, switches the display mode, allocates
// the game buffers, loads the sounds and pictures and starts the frame
// timer. 1 when the window is up and shown; 0 on failure, after the shutdown
// when a failure comes once the display mode was switched.
int InitInstance(w32::HINSTANCE hInstance, int nCmdShow);
int InitInstanceWith(STARTUPSYSTEM& system, w32::HINSTANCE hInstance, int nCmdShow);

// Kills the timer, frees the sounds, the start-up pictures and the game
// buffers, restores the display mode, closes the music player and posts the
// quit message. Both screens call it at WM_DESTROY.
void ShutdownGame(w32::HWND hwnd);
void ShutdownGameWith(STARTUPSYSTEM& system, w32::HWND hwnd);
