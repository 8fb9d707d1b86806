// The battle-record files: the training file (one battle record), the quest
// files (a header, three texts, then battle records each after its length)
// and the preset-party file. Each reader checks every record before it keeps
// anything: a damaged file is refused and leaves the records as they were.
#pragma once

#include "data/party.h"
#include "data/progress.h"
#include "data/quest.h"

#include "w32/base.h"

// What a battle-record read came to.
enum class QuestFileResult {
    Loaded,
    CannotOpen, // the file is missing or cannot be read
    Refused,    // a wrong tag, a count or size past its buffer, a short read
};

// Reads a file that is one battle record tagged "QUST" into `record`, bound
// to the current level's game buffers (the quest buffers are cleared first).
QuestFileResult ReadQuestFile(const char* path, QUEST& record);
// The game's reading of the training file: 1 when loaded. A file that cannot
// be opened shows the training file's message and closes the main window; a
// refused one returns 0 without a message.
int LoadQuestFile(const char* path, QUEST& record);

// Reads the five preset parties (tag "PART" on the first) and checks every
// party; 1 when loaded, else 0 and the parties are unchanged. No message.
int LoadPresetParties(const char* path, PARTY parties[5]);

// Reads battle `progress.GetBattle()` of a quest file (header "OMV20"): the
// header and its three texts into `progress`, the battle record into
// `record`. The counter is taken as 1 to 11 (0 reads the first battle) and is
// put back unchanged. Battles before it are skipped by their lengths. 1 when
// loaded; else 0 and nothing was changed.
int LoadQuestBattle(const char* path, PROGRESS& progress, QUEST& record);

// Reads the current battle of quest q (0 to 3) into the current records. On
// success hands the quest to the battle, repaints `window` and marks the
// quest as loaded; on failure shows the quest file's message and closes the
// main window. Always 0.
int LoadQuestData(w32::HWND window, int q);
// How the loaded quest is copied into the battle (CopyQuestToBattle, installed
// by InstallBattleScreen from InstallGameSeams).
using QUESTTOBATTLECOPIER = void (*)();
// Absent (or null): the quest is loaded but not copied.
void SetQuestToBattleCopier(QUESTTOBATTLECOPIER copy);

// The quest files' bare names and the paths kept for them at start-up.
const char* QuestFileName(int q);
const char* QuestFilePath(int q);
const char* TrainingFilePath();
// Keeps the full paths (start-up).
void SetQuestFilePath(int q, const char* path);
void SetTrainingFilePath(const char* path);

// The training file's enemy that quest q's training battle fights at battle
// counter b: 10 x q + b - 1, held to the enemies the file has (0 when it has
// none), so neither counter 0 nor a finished quest reads past them.
int TrainingOpponentIndex(int q, int battle, int enemyCount);
