// The main menu (dialog 1): one of the four quests, a saved game, the
// information dialog or Quit.
#pragma once

#include "w32/controls.h"

constexpr int kMenuQuestChosen = 209; // a quest was chosen and its first battle loaded
constexpr int kMenuGameLoaded = 105;  // a saved game was loaded

// Each opening clears both flag words and resets the current quest record to
// the blank template.
w32::INT_PTR MainMenuDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                             w32::LPARAM lParam);
