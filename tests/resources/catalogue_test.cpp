// The tile and sound catalogues the game's data is compiled from.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "resource_files.h"

using namespace restest;

namespace {

// Rows of a catalogue: the header row first, '#' lines skipped, tab-separated.
std::vector<std::vector<std::string>> ReadTable(const std::string& path,
                                                std::vector<std::string>* header) {
    // A file that cannot be opened gives no lines, so the result is empty and the header stays
    // untouched; the callers' checks on the header and the row count turn that into a failure.
    std::ifstream f(path);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    bool first = true;
    while (std::getline(f, line)) {
        // The emptiness test comes first so that line[0] is read only on a line that has a
        // character. Skipped lines leave first alone, so the header may follow leading '#' lines.
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream ss(line);
        std::string cell;
        // A tab at the very end of a line adds no empty cell: "5", "1", "0" and a final tab give
        // three cells, so a row with its last field missing fails the callers' test for four.
        while (std::getline(ss, cell, '\t'))
            cells.push_back(cell);
        if (first) {
            *header = cells;
            first = false;
        } else {
            rows.push_back(cells);
        }
    }
    return rows;
}

std::string ContentDir() {
    return ResourcesDir() + "/../content";
}

} // namespace

TEST(TileCatalogue, NamesEveryTileWithAMoveClassAndSightBit) {
    std::vector<std::string> header;
    auto rows = ReadTable(ContentDir() + "/tiles.tsv", &header);
    ASSERT_EQ(header, (std::vector<std::string>{"tile", "move", "see", "name"}));
    ASSERT_EQ(rows.size(), 900u);
    for (size_t n = 0; n < rows.size(); ++n) {
        ASSERT_EQ(rows[n].size(), 4u) << "row of tile " << n;
        // Each row's position must equal its number, which lets other code look a tile up as
        // rows[n] without searching.
        EXPECT_EQ(rows[n][0], std::to_string(n));
        int move = std::stoi(rows[n][1]), see = std::stoi(rows[n][2]);
        EXPECT_TRUE(move >= 0 && move <= 3) << "tile " << n;
        EXPECT_TRUE(see == 0 || see == 1) << "tile " << n;
        EXPECT_FALSE(rows[n][3].empty()) << "tile " << n;
    }
}

// The training arena is built in code from fixed tiles: its floor must be
// walkable and its walls and outside closed, or the arena leaks.
TEST(TileCatalogue, TrainingArenaIsClosed) {
    std::vector<std::string> header;
    auto rows = ReadTable(ContentDir() + "/tiles.tsv", &header);
    // The pairs below index rows by tile number up to 889, so the count must hold first.
    ASSERT_EQ(rows.size(), 900u);
    const struct {
        int tile, move;
    } arena[] = {{882, 1}, {885, 1}, {883, 0}, {884, 0}, {886, 0}, {887, 0}, {888, 0}, {889, 0}};
    for (const auto& a : arena)
        EXPECT_EQ(std::stoi(rows[a.tile][1]), a.move) << "tile " << a.tile;
}

TEST(SoundCatalogue, NamesAllNinetyThreeSoundsWithTheFixedOnesInPlace) {
    std::vector<std::string> header;
    auto rows = ReadTable(ContentDir() + "/sounds.tsv", &header);
    ASSERT_EQ(header, (std::vector<std::string>{"sound", "use", "seconds", "name"}));
    ASSERT_EQ(rows.size(), 93u);
    for (size_t n = 0; n < rows.size(); ++n) {
        ASSERT_EQ(rows[n].size(), 4u);
        // Rows count from 0 while the manifest's WAVE entries count from 1, so row 40 here
        // describes WAVE 41.
        EXPECT_EQ(rows[n][0], std::to_string(n));
    }
    EXPECT_NE(rows[40][3].find("female hurt"), std::string::npos);
    EXPECT_NE(rows[41][3].find("male hurt"), std::string::npos);
    EXPECT_EQ(rows[37][1], "hero");
}
