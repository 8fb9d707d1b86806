// A battle's map from its 30 lines of 40 characters: each character's tiles
// from the legend, the soft edges between grounds, and the decorations drawn
// on the ground they stand on.
#pragma once

#include "data/quest.h"
#include "tools/om2-data/diagnostics.h"
#include "tools/om2-data/quest_source.h"
#include "tools/om2-data/table.h"

#include <map>
#include <set>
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

// A decoration drawn on the ground it stands on: a cell of "decor" takes
// these tiles when "ground" is, of the grounds given for "decor", the one
// most of its eight neighbours are (a tie goes to the row written first).
// A cell with none of them around keeps the legend's tiles, and so does
// every cell of a character that a battle's own legend gives other tiles.
struct DecorGround {
    char decor = 0;
    char ground = 0;
    std::vector<int> tiles;
};
using DecorGrounds = std::vector<DecorGround>;

inline const std::vector<std::string> kLegendColumns{"char", "tiles"};
inline const std::vector<std::string> kEdgeColumns{"over", "under", "tiles"};
inline const std::vector<std::string> kDecorGroundColumns{"char", "ground", "tiles"};

// Reads a legend table (the shared legend.tsv, or a battle's [legend]) into
// legend, replacing the characters it names.
void ReadLegend(const Table& table, Legend& legend, Diagnostics& diag);
// Reads the edge table (content/quests/edges.tsv); the first row that fits a
// cell gives its edge.
Edges ReadEdges(const Table& table, Diagnostics& diag);
// Reads the table of decorations on their grounds (content/quests/grounds.tsv).
DecorGrounds ReadDecorGrounds(const Table& table, Diagnostics& diag);

// What a battle's map is drawn with.
struct MapTables {
    Legend legend;      // the shared legend with the battle's own rows over it
    std::set<char> own; // the characters the battle's own legend gives
    Edges edges;
    DecorGrounds grounds;
};

// Fills quest.cells from the [map] section: 30 lines of 40 characters that
// the legend knows.
void ReadMap(const std::string& file, const Section& section, const MapTables& tables,
             QUESTIMAGE& quest, Diagnostics& diag);

} // namespace content
