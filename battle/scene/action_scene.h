// The action scene: the small modal dialog that plays the action resolved
// into the combat block (Combat) and applies its amount to the records while
// it plays. The scene is painted once, plays its script inside that paint
// (its pauses are busy waits), and closes itself; an enemy that died in it is
// paid for with a gold notice. The map excerpt is read from the global
// Battle, the pictures from the start-up sheets.
#pragma once

#include "w32/base.h"

// Runs the scene dialog of Combat's action kind (44 or 45) over parent and
// returns its result (1). The caller switches the music.
int RunActionScene(w32::HWND parent);

w32::INT_PTR ActionSceneDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                                w32::LPARAM lParam);
w32::INT_PTR GoldNoticeDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                               w32::LPARAM lParam);

// Sets the labels and plays the script of Combat's kind on the dialog's dc.
void PlayActionScene(w32::HWND dialog, w32::HDC dc);

// The steps that draw into the scene picture (scene is its memory context).
void DrawSceneMap(w32::HDC scene);
void DrawSceneEnemy(w32::HDC scene);
void DrawSceneTarget(w32::HDC scene);
void DrawSceneEffect(w32::HDC scene);
void FlashSceneEnemy(w32::HDC scene);
void FlashSceneTarget(w32::HDC scene);
// The steps that draw beside the scene, at the actor's place of the dialog.
void DrawSceneActor(w32::HWND dialog, w32::HDC dc);
void DrawSceneEnemyAtActor(w32::HWND dialog, w32::HDC dc);
