// The battle screen's commands: the three ways a battle starts, its end and
// leaving it from the game menu. Each is given the main window and answers 0.
// The starts expect the play-screen flag at 2; a quest battle expects the
// battle read into CurrentQuest by LoadQuestData, a resumed one the saved
// game restored by LoadGame.
#pragma once

#include "w32/base.h"

// 142: the next battle of the quest.
int StartQuestBattle(w32::HWND window);
// 174: the training battle on the arena against one opponent of train.dta.
int StartTraining(w32::HWND window);
// 247: the screen rebuilt around a battle loaded from a saved game.
int ResumeSavedBattle(w32::HWND window);
// 150: the notices, then the battle goes on or is torn down and the genie's
// services choose what follows.
int CQM_ExitPG(w32::HWND window);
// 172: back to the main menu; nothing of the battle is kept.
int QuitBattle(w32::HWND window);

// CurrentQuest (as LoadQuestData has read it) into the battle's record: its
// enemies, boxes, story text and title, and its fields but the tag, the
// buffers and the map cells.
void CopyQuestToBattle();
// The battle's seams with the other libraries: the quest reader's copier,
// CenterDialog's edge-scroll stopper and the enemy turn's starter.
void InstallBattleScreen();
