// The game's global records: the parties, the hero records, the enemy, goal
// and quest records and the tagged templates that new records start from.
// They live for the whole run; the start-up tags the templates and aims the
// quest records at their game buffers.
#pragma once

#include "data/enemy.h"
#include "data/goal.h"
#include "data/hero.h"
#include "data/party.h"
#include "data/progress.h"
#include "data/quest.h"
#include "data/tbox.h"

constexpr int kPresetPartyCount = 5;
constexpr int kSpareEnemyCount = 2;
constexpr std::int16_t kTemplateSpell = 5; // the enemy template's spell
constexpr const char* kTemplateSpellName = "NONE";

extern PARTY PlayerParty;   // the player's party
extern PARTY PartyTemplate; // the blank party ("PART")
extern PARTY PresetParties[kPresetPartyCount];
extern HERO CurrentHero;  // the member the dialogs and commands work on
extern HERO UndoHero;     // its before-image
extern HERO HeroTemplate; // the blank member ("PMEM")
extern HERO QuestHeroes[kQuestCount];
extern ENEMY ShownEnemy; // the enemy a dialog shows
extern ENEMY SpareEnemies[kSpareEnemyCount];
extern ENEMY EnemyTemplate;    // "ENEM", spell 5 "NONE"
extern GOAL VictoryGoal;       // the victory dialog's copy of the goal
extern GOAL GoalTemplate;      // "GOAL"
extern QUEST CurrentQuest;     // the current level's record
extern QUEST QuestTemplate;    // the blank quest ("QUST")
extern TBOX TboxTemplate;      // "TBOX"; plain data, no constructor
extern PROGRESS QuestProgress; // the quest-file header ("OMV20")

// The chosen genie: the x offset of its 32x32 picture in the "Town" sheet:
// 0 for "Jinn", 32 for "Jinni". The genie choice sets it; saved games keep it.
extern std::int16_t nChosenGenie;
constexpr std::int16_t kGenieJinn = 0;
constexpr std::int16_t kGenieJinni = 32;

// Writes the type tags into the templates, in the order the start-up gives
// them: party, hero, enemy, quest, box, goal, progress; then the enemy
// template's spell.
void TagTemplates();
// Aims the current quest record and the quest template at the current
// level's buffers (enemies, boxes, story text, title); the game buffers must
// be allocated.
void AimQuestRecordsAtBuffers();
