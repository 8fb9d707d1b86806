// The rows of the action scene dialogs (44 with two parties, 45 with one) and
// of the gold notice (46), with the ids of their controls.
#pragma once

#include "ui/dialog_table.h"

constexpr int kSceneFirstName = 2000;
constexpr int kSceneSecondName = 2001;
constexpr int kSceneJoint = 2002;
constexpr int kSceneActorPlace = 2003; // hidden: where the actor is drawn
constexpr int kSceneBarPlace = 2004;   // hidden: the value bar
constexpr int kGoldNoticeText = 3000;

extern const DIALOGITEM kSceneDialogRows[];
extern const DIALOGITEM kSmallSceneDialogRows[];
extern const DIALOGITEM kGoldNoticeRows[];

// Gives dialogs 44, 45 and 46 their rows; done before a scene first runs.
void SetActionSceneDialogItems();
