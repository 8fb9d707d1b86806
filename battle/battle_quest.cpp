/*
 * Keeps the battle's one QUEST, built at the first call, and points it at the enemy, box, text and
 * title buffers.
 */
#include "battle/battle_quest.h"

#include "data/game_buffers.h"

QUEST& BattleQuest() {
    static QUEST quest;
    return quest;
}

void AimBattleQuestAtBuffers() {
    QUEST& q = BattleQuest();
    q.SetEnemies(GameBuffers.pBattleEnemies);
    q.SetBoxes(GameBuffers.pBattleBoxes);
    q.SetText(GameBuffers.pBattleText);
    q.SetTitle(GameBuffers.pBattleTitle);
}
