// One battle source (content/quests/qN/bNN.txt) to its battle record: the
// [battle] keys (title, goal), the [story], the [map] through the legend,
// the [enemies], the [boxes] and, for a goal enemy, the [goal-enemy].
#pragma once

#include "data/item.h"
#include "tools/om2-data/battle_image.h"
#include "tools/om2-data/diagnostics.h"
#include "tools/om2-data/quest_source.h"
#include "tools/om2-data/start_cells.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace content {

// A map character's tiles: one tile, or variants that the cells take in
// turn by their position so that a field of grass does not repeat.
struct LegendEntry {
    Where where;
    std::vector<int> tiles;
};
using Legend = std::map<char, LegendEntry>;

// A shore or edge: cells of the character "under" that touch the character
// "over" at a corner take the tile of the transition row that starts at
// "tiles" (position b: "over" at the corners whose bit is set in b, 1 north-
// west, 2 north-east, 4 south-west, 8 south-east), so that water, sand or a
// road meets the grass with a soft edge instead of a square one.
struct Edge {
    char over = 0;
    char under = 0;
    int firstTile = 0;
};
using Edges = std::vector<Edge>;

inline const std::vector<std::string> kLegendColumns{"char", "tiles"};
inline const std::vector<std::string> kEdgeColumns{"over", "under", "tiles"};
inline const std::vector<std::string> kBoxColumns{"cell", "pic", "gold", "item"};

constexpr int kFirstBoxPicture = 114;
constexpr int kLastBoxPicture = 120;
constexpr int kFirstGoalPicture = 121;
constexpr int kLastGoalPicture = 129;
constexpr int kLastGoalItem = 39; // the "GoalItems" sheet holds 2 rows of 20
// The battle title is drawn on the quest map in the small lettering; about
// 25 letters fit beside the markers.
constexpr int kBattleTitleWidth = 400;

// Reads a legend table (the shared legend.tsv, or a battle's [legend]) into
// legend, replacing the characters it names.
void ReadLegend(const Table& table, Legend& legend, Diagnostics& diag);
// Reads the edge table (content/quests/edges.tsv); the first row that fits a
// cell gives its edge.
Edges ReadEdges(const Table& table, Diagnostics& diag);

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
                           std::span<const ITEM> items, Diagnostics& diag, const Edges& edges = {});

// The battle number stored in the record, which picks the start cells.
int StoredBattleNumber(int battle);

} // namespace content
