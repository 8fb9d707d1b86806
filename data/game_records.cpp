/*
 * Defines the global records, tags the templates and hands the quest records their buffers. The
 * init_priority values fix the order of construction across translation units, which plain C++
 * leaves open; TboxTemplate, QuestProgress and nChosenGenie take no part in it.
 * AimQuestRecordsAtBuffers reads the GameBuffers pointers at the moment it is called, so the
 * allocation has to come first.
 */
#include "data/game_records.h"

#include "data/game_buffers.h"
#include "shell/global_order.h"

PARTY PlayerParty __attribute__((init_priority(globalorder::kParties)));
PARTY PartyTemplate __attribute__((init_priority(globalorder::kParties)));
PARTY PresetParties[kPresetPartyCount] __attribute__((init_priority(globalorder::kPresetParties)));
HERO CurrentHero __attribute__((init_priority(globalorder::kHeroes)));
HERO UndoHero __attribute__((init_priority(globalorder::kHeroes)));
HERO HeroTemplate __attribute__((init_priority(globalorder::kHeroes)));
HERO QuestHeroes[kQuestCount] __attribute__((init_priority(globalorder::kQuestHeroes)));
ENEMY ShownEnemy __attribute__((init_priority(globalorder::kEnemies)));
ENEMY SpareEnemies[kSpareEnemyCount] __attribute__((init_priority(globalorder::kEnemies)));
ENEMY EnemyTemplate __attribute__((init_priority(globalorder::kEnemies)));
GOAL VictoryGoal __attribute__((init_priority(globalorder::kGoals)));
GOAL GoalTemplate __attribute__((init_priority(globalorder::kGoals)));
QUEST CurrentQuest __attribute__((init_priority(globalorder::kQuests)));
QUEST QuestTemplate __attribute__((init_priority(globalorder::kQuests)));
TBOX TboxTemplate;
PROGRESS QuestProgress;
std::int16_t nChosenGenie = kGenieJinn;

void TagTemplates() {
    PartyTemplate.SetMagic("PART");
    // HERO has no tag of its own: the creature part at offset 0 carries it, so the tag still opens
    // the record.
    HeroTemplate.creature.SetMagic("PMEM");
    EnemyTemplate.creature.SetMagic("ENEM");
    QuestTemplate.SetMagic("QUST");
    TboxTemplate.SetMagic("TBOX");
    GoalTemplate.SetMagic("GOAL");
    QuestProgress.SetMagic("OMV20");
    EnemyTemplate.SetSpell(kTemplateSpell);
    EnemyTemplate.SetSpellName(kTemplateSpellName);
}

void AimQuestRecordsAtBuffers() {
    // Both records receive the same four pointers, so neither has level buffers of its own.
    for (QUEST* q : {&CurrentQuest, &QuestTemplate}) {
        q->SetEnemies(GameBuffers.pLevelEnemies);
        q->SetBoxes(GameBuffers.pLevelBoxes);
        q->SetText(GameBuffers.pLevelText);
        q->SetTitle(GameBuffers.pLevelTitle);
    }
}
