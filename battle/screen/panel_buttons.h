// The side-panel buttons of the battle screen: Menu, Save, End Turn and
// Cancel in a quest battle; Exit, End Turn and Cancel in the training battle.
// They exist from a battle's start to its end; the training bit (which must
// not change in between) picks the table for all three operations.
#pragma once

#include "w32/base.h"

constexpr int kPanelButtonCount = 4;
constexpr int kPanelButtonTextSize = 12;

struct BUTTONDEF {
    w32::HWND hWnd; // null until created, and again once destroyed
    char szText[kPanelButtonTextSize];
    int nId; // the WM_COMMAND id the button sends
    int x, y, nWidth, nHeight;
};

extern BUTTONDEF QuestPanelButtons[kPanelButtonCount];
extern BUTTONDEF TrainingPanelButtons[kPanelButtonCount];

// The table of the current battle kind.
BUTTONDEF* CurrentPanelButtons();

// The four buttons of the current table as hidden children of window, in the
// control font. A button that cannot be made simply does not show.
void CreatePanelButtons(w32::HINSTANCE instance, w32::HWND window);
// Shows and hides the buttons by the battle state: none while a result is
// pending, on the enemies' side or while the command menu is open; Cancel
// alone while a command waits; the others when no command runs.
void UpdatePanelButtons();
void DestroyPanelButtons();
