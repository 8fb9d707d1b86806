// The sixteen game buffers: fixed, zero-filled blocks allocated once at
// start-up that hold the arrays and texts the records point to. Their
// addresses never change between AllocGameBuffers and FreeGameBuffers, so
// pointers aimed at them stay valid for the whole run.
#pragma once

#include "data/enemy.h"
#include "data/hero.h"
#include "data/item.h"
#include "data/quest.h"
#include "data/tbox.h"
#include "data/tile.h"

#include <cstddef>
#include <cstdint>

constexpr int kListMapEntries = 330;
// Every text buffer keeps one byte more than its largest text for the
// terminator the readers always write.
constexpr std::size_t kTextBufferBytes = kMaxStoryText + 1;
constexpr std::size_t kTitleBufferBytes = kMaxTitle + 1;
constexpr int kPremadeHeroCount = 42;

struct GAMEBUFFERS {
    char* pEndText = nullptr;            // the quest's closing text
    char* pIntroText = nullptr;          // the quest's introduction
    char* pQuestTitle = nullptr;         // the quest's title
    HERO* pPremadeHeroes = nullptr;      // kPremadeHeroCount heroes of ph.dta
    ENEMY* pLevelEnemies = nullptr;      // the current quest record's enemies
    TBOX* pLevelBoxes = nullptr;         // ... its treasure boxes
    char* pLevelText = nullptr;          // ... its story text
    char* pLevelTitle = nullptr;         // ... its title
    ENEMY* pBattleEnemies = nullptr;     // the battle copy's enemies
    TBOX* pBattleBoxes = nullptr;        // ... its treasure boxes
    char* pBattleText = nullptr;         // ... its story text
    char* pBattleTitle = nullptr;        // ... its title
    ITEM* pItemTable = nullptr;          // kItemCount items of items.dta
    std::uint16_t* pListMap = nullptr;   // the open list dialog's rows: item ids or positions
    std::uint16_t* pBattleMap = nullptr; // the battle's 40x30 tile ids
    TILE* pTileTable = nullptr;          // room for kTileCapacity tiles of tiles.dta
};

extern GAMEBUFFERS GameBuffers;

// Allocates the sixteen buffers in order through AllocMem. 1 when all were
// had; on the first failure frees what was allocated and returns 0.
int AllocGameBuffers();
// Frees the buffers in allocation order and clears each pointer, so a second
// call frees nothing.
void FreeGameBuffers();
// Zeroes the texts and titles, and the first kMaxEnemies enemies and kMaxBoxes
// boxes of both quest records' arrays (the spare last entry keeps its bytes).
// Called before a quest battle, the training file or a saved game is read.
void ClearQuestBuffers();
