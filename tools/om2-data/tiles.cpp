/*
 * Converts the tile table to TILE records and back to text. CompileTiles starts from a full array
 * of kTileCount records and overwrites those that have a valid row, so the order of rows does not
 * matter. CheckArena then tests the finished array, since a tile's class is settled only after the
 * last row. TilesText writes the same columns that CompileTiles reads.
 */
#include "tools/om2-data/tiles.h"

#include "data/record_image.h"
#include "tools/om2-data/values.h"

#include <array>
#include <cstring>

namespace content {

namespace {

// Several words may share a value. ReadNamed also takes plain numbers, which CompileTiles limits
// afterwards.
constexpr std::array<Named, 8> kClassNames{{{0, "blocked"},
                                            {0, "impassable"},
                                            {0, "wall"},
                                            {1, "walkable"},
                                            {1, "open"},
                                            {1, "floor"},
                                            {1, "walk"},
                                            {0, "-"}}};
constexpr std::array<Named, 5> kSeeNames{{{0, "-"}, {0, "no"}, {1, "yes"}, {1, "see"}, {0, ""}}};
constexpr std::size_t kNameBytes = sizeof(TILE::reserved);

// The training arena is built in code from these tiles.
constexpr int kArenaFloor[] = {882, 885};
constexpr int kArenaWalls[] = {883, 884, 886, 887, 888, 889};

// Indexes the tiles by id without a check, so it needs the full array that CompileTiles makes.
void CheckArena(const std::vector<TILE>& tiles, const std::string& file, Diagnostics& diag) {
    for (int id : kArenaFloor)
        if (tiles[std::size_t(id)].GetMoveClass() != 1)
            diag.Error(file, "tile " + std::to_string(id) +
                                 " is the training arena's floor and must be walkable");
    for (int id : kArenaWalls)
        if (tiles[std::size_t(id)].GetMoveClass() != 0)
            diag.Error(file, "tile " + std::to_string(id) +
                                 " is a wall of the training arena and must be impassable");
}

} // namespace

std::vector<TILE> CompileTiles(const Table& table, Diagnostics& diag) {
    // An id without a row keeps a default TILE and is not reported here, unless CheckArena finds
    // its class wrong.
    std::vector<TILE> tiles(kTileCount, TILE{});
    std::vector<bool> seen(kTileCount, false);
    const char* idColumn = table.HasColumn("id") ? "id" : "tile";
    const char* classColumn = table.HasColumn("class") ? "class" : "move";
    for (const Row& row : table.Rows()) {
        long id = 0;
        if (!ReadInt(row.where, table.Field(row, idColumn), "tile id", 0, kTileCount - 1, id, diag))
            continue;
        if (seen[std::size_t(id)]) {
            diag.Error(row.where, "tile " + std::to_string(id) + " is given twice");
            continue;
        }
        // Marked before the other fields are read, so a second row for the same id counts as a
        // duplicate even if the first one turns out to be faulty.
        seen[std::size_t(id)] = true;
        int moveClass = 0, see = 0;
        bool ok = ReadNamed(row.where, table.Field(row, classColumn), "class", kClassNames,
                            moveClass, diag);
        // The call stands before "&& ok" so that it runs even when the class was bad, and both
        // faults show up in one go.
        ok = ReadNamed(row.where, table.Field(row, "see"), "see", kSeeNames, see, diag) && ok;
        // A plain number such as 2 passes ReadNamed without being in the list, so the range is
        // tested here. Without this, larger values would spill into other bits of flags.
        if (ok && (moveClass < 0 || moveClass > 1)) {
            diag.Error(row.where, "only classes 0 (impassable) and 1 (walkable) are used: nothing "
                                  "moves onto class 2 or 3");
            ok = false;
        }
        if (ok && (see < 0 || see > 1)) {
            diag.Error(row.where, "see is 0 or 1");
            ok = false;
        }
        // The name is a note for whoever reads the file; it is cut to fit.
        std::string name = TextOf(table.Field(row, "name"));
        if (!ok) continue;
        TILE& t = tiles[std::size_t(id)];
        t.flags = std::uint8_t(moveClass | (see ? kTileSeeThroughBit : 0));
        // The name's limit is one byte less than the field it goes into.
        SetFieldText(reinterpret_cast<char*>(t.reserved), kNameBytes, name, kNameBytes - 1);
    }
    CheckArena(tiles, table.File(), diag);
    return tiles;
}

std::string TilesText(std::span<const TILE> tiles) {
    std::string out = JoinRow(kTileColumns) + "\n";
    for (std::size_t id = 0; id < tiles.size(); ++id) {
        const TILE& t = tiles[id];
        std::string name(FieldText(reinterpret_cast<const char*>(t.reserved), kNameBytes));
        out += JoinRow({std::to_string(id), std::to_string(t.GetMoveClass()),
                        std::to_string(t.IsSeeThrough()), FieldOf(name)}) +
               "\n";
    }
    return out;
}

} // namespace content
