/*
 * Hands out the quest held by the global Battle and aims its story, title, enemies and boxes at
 * the GameBuffers arrays.
 */
#include "battle/screen/battle_quest.h"

#include "battle/screen/battle.h"
#include "data/game_buffers.h"

QUEST& BattleQuest() {
    return *Battle.GetQuest();
}

void AimBattleQuestAtBuffers() {
    Battle.SetQuestStoryText(GameBuffers.pBattleText);
    Battle.SetQuestTitle(GameBuffers.pBattleTitle);
    Battle.SetQuestEnemies(GameBuffers.pBattleEnemies);
    Battle.SetQuestBoxes(GameBuffers.pBattleBoxes);
}
