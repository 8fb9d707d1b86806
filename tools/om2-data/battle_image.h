// Battle records and quest files as the game reads them: a battle record is
// the QUESTIMAGE, its enemies, its boxes, the story text and the title; a
// quest file is the PROGRESS header, the intro text, the quest title, the end
// text, then every battle record behind a u32 of its length. The training
// file is one battle record. Texts are stored with their terminating zero,
// which their sizes count.
#pragma once

#include "data/enemy.h"
#include "data/progress.h"
#include "data/quest.h"
#include "data/tbox.h"
#include "tools/om2-data/images.h"

#include <span>
#include <string>
#include <vector>

namespace content {

struct BattleRecord {
    QUESTIMAGE quest; // its counts and sizes are set from what follows
    std::vector<ENEMY> enemies;
    std::vector<TBOX> boxes;
    std::string story; // without the terminator; empty is stored as size 0
    std::string title;
};

struct QuestFile {
    std::string intro;
    std::string title;
    std::string end;
    std::vector<BattleRecord> battles; // battles 1 to 10, and the epilogue
};

Bytes BattleImage(BattleRecord record);
// Reads one battle record at offset; its counts and sizes must fit the
// game's buffers. On success offset moves past it.
bool ReadBattleImage(std::span<const std::uint8_t> bytes, std::size_t& offset, BattleRecord& out,
                     std::string& error);

Bytes QuestFileImage(const QuestFile& quest);
bool ReadQuestFileImage(std::span<const std::uint8_t> bytes, QuestFile& out, std::string& error);

} // namespace content
