#include "data/game_records.h"

QUEST CurrentQuest;
PROGRESS QuestProgress;
PARTY PresetParties[kPresetPartyCount];
HERO QuestHeroes[kQuestCount];
