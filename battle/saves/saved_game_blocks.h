// The saved-game file: twenty blocks in a row, no header, no padding. Blocks
// 1-5 are the battle's working quest record (tag "GAME"), its enemies, boxes,
// story text and title; blocks 6-10 the same for the current level as read
// from the quest file; 11 and 12 the player's and the battle's party; 13-19
// four-byte slots (side to act, turn number, view scroll x and y, selected
// hero, the two flag words, the battle counter), of which 13, 15, 16, 17 and
// 19 use only their first two bytes; 20 the chosen genie in two bytes.
//
// SAVEDGAME is the whole file as values, apart from the running game:
// SavedGameBlocks turns one into the file's blocks and ParseSavedGame reads
// one back, checking everything before it answers.
#pragma once

#include "data/enemy.h"
#include "data/party.h"
#include "data/quest.h"
#include "data/record_check.h"
#include "data/tbox.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

constexpr int kSavedGameBlockCount = 20;
constexpr const char* kSavedGameTag = "GAME";
constexpr std::uint16_t kGenieOffsets[] = {0, 32}; // the two genies' picture offsets

// A quest record with the four blocks that follow it; the image's counts and
// sizes are the lengths of the vectors and texts.
struct SAVEDQUEST {
    QUESTIMAGE image; // its pointer slots are written as zero
    std::vector<ENEMY> enemies;
    std::vector<TBOX> boxes;
    std::string story;
    std::string title;
};

struct SAVEDGAME {
    SAVEDQUEST battle; // the battle's working copy, tag "GAME"
    SAVEDQUEST level;  // the battle as read from the quest file
    PARTY playerParty;
    PARTY battleParty;
    std::uint16_t wSide = 0; // 0 heroes, 1 enemies
    std::int32_t nTurnNumber = 0;
    std::int16_t nScrollX = 0; // map pixels of the view's top-left corner
    std::int16_t nScrollY = 0;
    std::int16_t nSelectedHero = 0; // index into the battle's party
    std::uint16_t wFlags[2] = {};   // GAMEFLAGS, word 0 first
    std::uint16_t wBattleCounter = 1;
    std::uint16_t wGenie = 0;
};

// The most turns a battle can have lasted: at a turn a second, eleven days
// of play. The turn number of a saved game lies in 0..kMaxTurnNumber.
constexpr std::int32_t kMaxTurnNumber = 999999;

// The longest file the blocks can make: both quests full, both parties.
constexpr std::size_t kMaxQuestBlocksBytes = sizeof(QUESTIMAGE) + kMaxEnemies * sizeof(ENEMY) +
                                             kMaxBoxes * sizeof(TBOX) + kMaxStoryText + kMaxTitle;
constexpr std::size_t kMaxSavedGameBytes = 2 * kMaxQuestBlocksBytes + 2 * sizeof(PARTY) + 7 * 4 + 2;

// What is wrong with a saved game; None when it may be kept.
enum class SavedGameFault {
    None,
    CannotOpen,    // the file is missing or cannot be read
    Tag,           // block 1 does not begin with "GAME"
    Short,         // the file ends inside a block
    Record,        // a quest, enemy, box or party record fails its check
    Lengths,       // a quest image's counts or sizes differ from its blocks
    Side,          // a side to act other than 0 and 1
    TurnNumber,    // a turn number below 0 or past any battle's length
    Scroll,        // a view scroll outside the map
    SelectedHero,  // a selected hero outside the party's six slots
    QuestNumber,   // the flags' quest number is not one of the four quests
    BattleCounter, // a battle counter outside 1..11
    Genie,         // a genie that is neither 0 nor 32
};

const char* SavedGameFaultName(SavedGameFault fault);

// The twenty blocks of a game, each as the bytes the file holds. The game
// should pass CheckSavedGame; its images' counts and sizes set the lengths.
std::vector<std::vector<std::uint8_t>> SavedGameBlocks(const SAVEDGAME& game);

// Every value a reader would refuse, in block order (heroes and enemies
// must stand on the map); `record` (when given)
// receives the record check's fault for SavedGameFault::Record.
SavedGameFault CheckSavedGame(const SAVEDGAME& game, RecordFault* record = nullptr);

// Reads the twenty blocks from the start of `bytes` (bytes after them are
// ignored), then CheckSavedGame. `*game` is written only when the answer is
// None.
SavedGameFault ParseSavedGame(std::span<const std::uint8_t> bytes, SAVEDGAME* game,
                              RecordFault* record = nullptr);
