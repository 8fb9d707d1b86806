// What the battle screen calls whose code lives with the battle dialogs, the
// spells and items, and the genie's services. Each is installed once by
// InstallGameSeams; while one is absent the screen does nothing in its place
// (a click is ignored, a dialog is not shown) and the log names it once.
#pragma once

#include "w32/controls.h"

// The second step of a command waiting for its target click, given the
// window point of the click; 1 when it took the click.
using CLICKSTEP = int (*)(w32::POINT click);
// Items waiting (command mode 12). Absent: the click is ignored.
void SetItemSecondStep(CLICKSTEP step);
// Magic waiting (command mode 15). Absent: the click is ignored.
void SetMagicSecondStep(CLICKSTEP step);

// The dialog procedures the screen runs with RunTableDialog(window, index,
// proc). Absent: the dialog is not shown and the screen goes on as if it had
// been closed.
void SetHeroInfoDlgProc(w32::DLGPROC proc);      // dialog 38, on CurrentHero
void SetEnemyInfoDlgProc(w32::DLGPROC proc);     // dialog 39, on ShownEnemy
void SetQuestEndDlgProc(w32::DLGPROC proc);      // dialogs 40 and 61
void SetTreasureLeftDlgProc(w32::DLGPROC proc);  // dialog 47
void SetTreasureDoneDlgProc(w32::DLGPROC proc);  // dialog 48
void SetGenieServicesDlgProc(w32::DLGPROC proc); // dialog 19, after a battle

// What the screen calls through the hooks.
int RunItemSecondStep(w32::POINT click);
int RunMagicSecondStep(w32::POINT click);
// The battle dialog `index` (38, 39, 40, 47, 48, 61) owned by window; its
// result, or 0 when its procedure is not installed.
int RunBattleDialog(w32::HWND window, int index);
// Dialog 19 owned by window: the genie's answer (209 next battle, 248
// training, anything else the main menu); 0 when it is not installed.
int RunGenieServices(w32::HWND window);
