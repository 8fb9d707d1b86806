// One battle source (content/quests/qN/bNN.txt) to its battle record: the
// [battle] keys (title, goal), the [story], the [map] through the legend,
// the [enemies], the [boxes] and, for a goal enemy, the [goal-enemy].
#pragma once

#include "data/item.h"
#include "tools/om2-data/battle_image.h"
#include "tools/om2-data/diagnostics.h"
#include "tools/om2-data/quest_map.h"
#include "tools/om2-data/quest_source.h"
#include "tools/om2-data/start_cells.h"

#include <span>
#include <string>
#include <vector>

namespace content {

inline const std::vector<std::string> kBoxColumns{"cell", "pic", "gold", "item"};

constexpr int kFirstBoxPicture = 114;
constexpr int kLastBoxPicture = 120;
constexpr int kFirstGoalPicture = 121;
constexpr int kLastGoalPicture = 129;
constexpr int kLastGoalItem = 39; // the "GoalItems" sheet holds 2 rows of 20
// The battle title is drawn on the quest map in the small lettering; about
// 25 letters fit beside the markers.
constexpr int kBattleTitleWidth = 400;

// What the checks need beyond the record: where each thing was written.
struct BattleSource {
    BattleRecord record;
    Where titleLine, mapLine, goalLine;
    std::vector<Where> enemyLines;
    std::vector<Where> boxLines;
    Where goalEnemyLine;
};

// quest 0-3; battle 1-11, from the file's name (11 is the epilogue, which
// starts the heroes as battle 10 does).
BattleSource CompileBattle(const SourceFile& source, const Legend& shared, int quest, int battle,
                           std::span<const ITEM> items, Diagnostics& diag, const Edges& edges = {},
                           const DecorGrounds& grounds = {});

// The battle number stored in the record, which picks the start cells.
int StoredBattleNumber(int battle);

} // namespace content
