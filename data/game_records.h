// The records the data files fill at start-up and before each battle: the
// current quest record, the quest's progress record, the five preset
// parties and the four quest heroes.
#pragma once

#include "data/hero.h"
#include "data/party.h"
#include "data/progress.h"
#include "data/quest.h"

constexpr int kPresetPartyCount = 5;

extern QUEST CurrentQuest;
extern PROGRESS QuestProgress;
extern PARTY PresetParties[kPresetPartyCount];
extern HERO QuestHeroes[kQuestCount];
