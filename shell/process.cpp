/*
 * Defines the shared process values with their state before start-up.
 */
#include "shell/process.h"

w32::HINSTANCE hInst = nullptr;
w32::HWND hWndMain = nullptr;
std::int16_t nPlayScreen = kFrontEndScreen;
