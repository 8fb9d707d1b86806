// The battle's working copy of the quest record ("GAME"), bound to the
// battle's own game buffers. The battle object holds it; the start-up aims
// it through these two.
#pragma once

#include "data/quest.h"

QUEST& BattleQuest();
// Aims the battle's copy at the battle's enemies, boxes, story text and
// title buffers; the game buffers must be allocated.
void AimBattleQuestAtBuffers();
