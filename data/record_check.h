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
    TileId,           // a map cell that is not one of the table's 900 tiles
    ItemKind,         // an item kind outside 0..17
    ItemCategory,     // an item category outside 0..6
    Price,            // an item price below 0
    Picture,          // a picture past the sheet it is drawn from
    EffectPicture,    // an effect picture past the effects sheet
    Area,             // a spell area outside 0..40 cells
    Range,            // an item range outside 0..40 cells
    TileFlags,        // a tile flags byte with bits the game never writes
    Gender,           // a hero's gender other than -1, 0 and 32
    Alive,            // an alive word other than 0 and 1
    ActionState,      // an action state outside 0..3
    BaseStat,         // a base stat whose 3 x does not fit a 16-bit word
    HitPoints,        // current HP outside 0..maximum
    MagicPoints,      // current MP outside 0..maximum
    QuestHeroDead,    // a quest hero that is not alive
    Location,         // a creature standing or guarding off the 40x30 map
};

// A short English name of the fault, for logs and messages.
const char* RecordFaultName(RecordFault fault);

// The ids, positions, sounds, gender, picture, alive word, action state,
// base stats and current HP and MP of a hero (a blank member slot passes).
RecordFault CheckHero(const HERO& hero);
// A quest hero of the quest-hero table: a hero that is alive, since it
// fills slot 0 of a preset party, where it cannot be replaced.
RecordFault CheckQuestHero(const HERO& hero);
RecordFault CheckParty(const PARTY& party); // the count and every member slot
// The spell, sounds, alive word and current HP and MP of an enemy.
RecordFault CheckEnemy(const ENEMY& enemy);
RecordFault CheckBox(const TBOX& box);
// Kind, category, price, pictures, sound, area and range of an item.
RecordFault CheckItem(const ITEM& item);
// A tile: only the move class and the see-through bit may be set.
RecordFault CheckTile(const TILE& tile);
// Where a creature stands (and, for an enemy, the post it guards) in a saved
// battle: on the map, 0..1279 x 0..959 pixels.
RecordFault CheckOnMap(const CREATURE& creature);
RecordFault CheckOnMap(const ENEMY& enemy);
// The counts and sizes of a battle record, its numbers, its map cells and its
// goal enemy. The enemies and boxes that follow it are checked one by one.
RecordFault CheckQuest(const QUESTIMAGE& quest);
// The text sizes of a quest-file header (its counter is not read from files).
RecordFault CheckProgress(const PROGRESSIMAGE& progress);
// The battle counter of a saved game.
RecordFault CheckBattleCounter(std::uint16_t battle);

// The bytes of a battle record: the quest record, its enemies, boxes, story
// text and title, as its counts and sizes give them (the length L that comes
// before each battle of a quest file).
std::uint32_t BattleRecordLength(const QUESTIMAGE& quest);
