// Saving and loading the game: the running game's records and values into a
// ".sav" file of twenty blocks (saved_game_blocks.h) and back.
//
// The writer never writes what the reader would refuse, and a failed save
// never harms the save it was to replace: the game goes to a new file beside
// it, which takes the old one's place only once it is whole and on the disk.
// The reader checks the
// whole file before it changes anything: a file that cannot be opened, is not
// a saved game, ends early or holds a damaged record leaves the game as it was.
#pragma once

#include "battle/saves/saved_game_blocks.h"
#include "data/game_flags.h"
#include "data/party.h"
#include "data/progress.h"
#include "data/quest.h"

#include "w32/base.h"

#include <cstdint>

// Where a saved game's parts live in the running game. The two quest records
// must be bound to their buffers (the battle's and the current level's).
struct SAVEDGAMEPLACES {
    QUEST* pBattleQuest = nullptr;
    QUEST* pLevelQuest = nullptr;
    PARTY* pPlayerParty = nullptr;
    PARTY* pBattleParty = nullptr;
    std::int16_t* pSide = nullptr;
    std::int32_t* pTurnNumber = nullptr;
    std::int16_t* pScrollX = nullptr;
    std::int16_t* pScrollY = nullptr;
    std::int16_t* pSelectedHero = nullptr;
    GAMEFLAGS* pFlags = nullptr;
    PROGRESS* pProgress = nullptr; // its battle counter
    std::int16_t* pGenie = nullptr;
};

// The game's own places: the battle object, the current quest record, the
// player's party, the flags, the quest's progress and the chosen genie.
SAVEDGAMEPLACES GamePlaces();

// The running game as a saved game. False (and *game unusable) when a quest
// record's counts or sizes pass its buffers, so its blocks cannot be taken.
bool CaptureSavedGame(const SAVEDGAMEPLACES& places, SAVEDGAME* game);
// Puts a checked game into its places: the quest buffers are cleared, the
// two quest records re-aimed at the battle's and the current level's game
// buffers and filled, texts terminated. The quest file's intro text, end
// text and title stay empty until the quest file is read again.
void RestoreSavedGame(const SAVEDGAME& game, const SAVEDGAMEPLACES& places);

// Writes the blocks to a new file in the same directory, flushes it to the
// disk and only then renames it over `path`; 1 when all of that went
// through. On any failure (a directory that takes no new file, a short
// write, a failed flush or rename) the new file is removed and whatever was
// at `path` is left as it was.
int WriteSavedGameFile(const char* path, const SAVEDGAME& game);
// Reads and checks a whole file; what is wrong with it, or None.
SavedGameFault ReadSavedGameFile(const char* path, SAVEDGAME* game);

// The game's writer and reader, which the Save and Open loops call: 1 when
// the file was written or read, else 0 (the loops tell the player).
int SaveGame(const char* path);
int LoadGame(const char* path);

// Asks for a name with the Save dialog ("Save Game", ".sav") and saves; 1
// when the game was saved. The caller clears the unsaved-changes bit.
int PromptSaveGame(w32::HWND owner);

// Plugs SaveGame and LoadGame into the file-dialog loops (start-up).
void InstallSavedGames();

// After a load: true when the game was saved with a battle under way (phase
// 1), which resumes the battle; otherwise the genie's services reopen.
bool LoadedGameResumesBattle();
