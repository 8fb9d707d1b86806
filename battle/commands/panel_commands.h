// The side panel's commands on the heroes' side: Menu (234), End Turn (235),
// Cancel (244), Save (245) and Exit (250), sent by the panel buttons and
// their keys. Each acts only while its button is shown in the panel of the
// battle kind, and answers 1. They work on the global Battle; window thread
// only.
#pragma once

#include "w32/base.h"

// The game menu's result when the player leaves for the main menu.
constexpr int kLeaveForMainMenu = 236;

int OnMenuButton(w32::HWND window);
int OnEndTurnButton(w32::HWND window);
int OnCancelButton(w32::HWND window);
int OnSaveButton(w32::HWND window);
int OnExitButton(w32::HWND window);

// Runs the game menu owned by the window and answers its result
// (RunGameMenu of the battle dialogs, installed by InstallGameSeams).
using GAMEMENUDIALOG = int (*)(w32::HWND owner);
// Absent: the Menu command does nothing.
void SetGameMenuDialog(GAMEMENUDIALOG run);
