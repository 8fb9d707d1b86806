// Checks of records that come from files (data files, quest files, saved
// games): every count, size, id and position that later indexes an array or a
// buffer must lie inside it. A check only tells; what a reader does with a
// record that fails is the reader's business.
#pragma once

#include "data/enemy.h"
#include "data/hero.h"
#include "data/item.h"
#include "data/party.h"
#include "data/progress.h"
#include "data/quest.h"
#include "data/tbox.h"
#include "data/tile.h"

#include <cstdint>

enum class RecordFault {
    None,
    InventoryId,      // an inventory id of kItemCount or more
    EquippedPosition, // an equipped position outside 0..29
    MemberCount,      // more than six party members
    SoundNumber,      // a sound number outside 0..92
    SpellId,          // an enemy's spell that is not an item id
    BoxItemId,        // a box's item that is not an item id
    EnemyCount,       // more than 100 enemies
    BoxCount,         // more than 50 boxes
    TextSize,         // a story, intro or end text above 5120 bytes
    TitleSize,        // a title above 256 bytes
    QuestNumber,      // a quest number outside 0..3 (4 for the training battle)
    BattleNumber,     // a battle number outside 0..9
    BattleCounter,    // a battle counter outside 1..11
    TileId,           // a map cell past the tile buffer's 1800 tiles
};

// A short English name of the fault, for logs and messages.
const char* RecordFaultName(RecordFault fault);

RecordFault CheckHero(const HERO& hero);
RecordFault CheckParty(const PARTY& party); // the count and every member slot
RecordFault CheckEnemy(const ENEMY& enemy);
RecordFault CheckBox(const TBOX& box);
RecordFault CheckItem(const ITEM& item);
// The counts and sizes of a battle record, its numbers, its map cells and its
// goal enemy.
// The enemies and boxes that follow it are checked one by one.
RecordFault CheckQuest(const QUESTIMAGE& quest);
// The text sizes of a quest-file header (its counter is not read from files).
RecordFault CheckProgress(const PROGRESSIMAGE& progress);
// The battle counter of a saved game.
RecordFault CheckBattleCounter(std::uint16_t battle);
