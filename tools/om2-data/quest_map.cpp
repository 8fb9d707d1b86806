/*
 * Turns map characters into tile numbers in three passes over one character grid. ReadMap first
 * gives each cell a tile from the legend, then PutOnGrounds overwrites decorations by their
 * neighbours, and SoftenEdges last overwrites cells that border another ground. The later passes
 * look at the characters, not at tiles already chosen, so changing one cell does not affect the
 * next. The table readers reject bad rows beforehand, which lets the passes pick from tile lists
 * without checking for empty ones.
 */
#include "tools/om2-data/quest_map.h"

#include "data/tile.h"
#include "tools/om2-data/values.h"

namespace content {

namespace {

// Accepts a range or a list: "5-8" gives 5, 6, 7, 8. The upper end is read with lo as its minimum,
// so "8-5" is an error rather than an empty range. On false, out may hold part of a list and must
// be discarded.
bool ReadTiles(const Where& where, const std::string& field, std::vector<int>& out,
               Diagnostics& diag) {
    out.clear();
    std::size_t dash = field.find('-');
    // A dash in first place has no lower end before it, so such a field is read as a list.
    if (dash != std::string::npos && dash > 0) {
        long lo = 0, hi = 0;
        if (!ReadInt(where, field.substr(0, dash), "tile", 0, kTileCount - 1, lo, diag) ||
            !ReadInt(where, field.substr(dash + 1), "tile", lo, kTileCount - 1, hi, diag))
            return false;
        for (long t = lo; t <= hi; ++t)
            out.push_back(int(t));
        return true;
    }
    for (const std::string& part : SplitList(field)) {
        long t = 0;
        if (!ReadInt(where, part, "tile", 0, kTileCount - 1, t, diag)) return false;
        out.push_back(int(t));
    }
    if (out.empty()) diag.Error(where, "a map character needs at least one tile");
    return !out.empty();
}

bool IsMapCharacter(const std::string& c) {
    return c.size() == 1 && c[0] >= 0x21 && c[0] <= 0x7e;
}

// Picks a variant from the position alone, so the same map gives the same tiles on each run. Cell
// 0,0 takes index 0; cell 1,0 takes index 2 of 4. The multiplications may wrap, which is defined
// for unsigned. count must not be 0.
int VariantOf(int x, int y, std::size_t count) {
    unsigned h = unsigned(x) * 73856093u ^ unsigned(y) * 19349663u;
    h ^= h >> 13;
    return int(h % count);
}

using Rows = std::vector<std::string>;

// Outside the map this gives '\0', which no legend character can be, so border cells need no
// special case. The rows must be complete, 30 of 40, because only x and y are checked.
char At(const Rows& rows, int x, int y) {
    return x >= 0 && x < kMapWidth && y >= 0 && y < kMapHeight
               ? rows[std::size_t(y)][std::size_t(x)]
               : '\0';
}

// The transition tile of an "under" cell from the characters around it, or
// -1 when no corner touches an "over" character.
int EdgeTile(const Rows& rows, int x, int y, const Edge& e) {
    // A corner counts as touched through either adjacent side or the diagonal. With "over" only to
    // the north, both northern corners are set: b = 1 + 2 = 3, giving firstTile + 3.
    auto corner = [&](int dx, int dy) {
        return At(rows, x + dx, y) == e.over || At(rows, x, y + dy) == e.over ||
               At(rows, x + dx, y + dy) == e.over;
    };
    int b = (corner(-1, -1) ? 1 : 0) | (corner(1, -1) ? 2 : 0) | (corner(-1, 1) ? 4 : 0) |
            (corner(1, 1) ? 8 : 0);
    return b == 0 ? -1 : e.firstTile + b;
}

void SoftenEdges(const Rows& rows, const Edges& edges, QUESTIMAGE& quest) {
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x)
            for (const Edge& e : edges) {
                if (At(rows, x, y) != e.under) continue;
                // An edge that fits the character but touches nothing falls through to the next
                // row; the search stops only once a tile is set.
                if (int t = EdgeTile(rows, x, y, e); t >= 0) {
                    quest.cells[y][x] = std::uint16_t(t);
                    break;
                }
            }
}

// The row for a decoration's cell: the ground most of its neighbours are.
const DecorGround* GroundOf(const Rows& rows, int x, int y, const DecorGrounds& grounds) {
    const char decor = At(rows, x, y);
    const DecorGround* best = nullptr;
    int most = 0;
    for (const DecorGround& g : grounds) {
        if (g.decor != decor) continue;
        int n = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                n += (dx || dy) && At(rows, x + dx, y + dy) == g.ground;
        // The strict comparison keeps the earlier row on a tie, and starting from 0 means a ground
        // with no neighbour here is never chosen. With 5 neighbours of one ground and 3 of
        // another, the first wins.
        if (n > most) {
            most = n;
            best = &g;
        }
    }
    return best;
}

void PutOnGrounds(const Rows& rows, const MapTables& tables, QUESTIMAGE& quest) {
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x) {
            if (tables.own.count(At(rows, x, y))) continue;
            if (const DecorGround* g = GroundOf(rows, x, y, tables.grounds))
                quest.cells[y][x] =
                    std::uint16_t(g->tiles[std::size_t(VariantOf(x, y, g->tiles.size()))]);
        }
}

} // namespace

void ReadLegend(const Table& table, Legend& legend, Diagnostics& diag) {
    for (const Row& row : table.Rows()) {
        const std::string& c = table.Field(row, "char");
        if (!IsMapCharacter(c)) {
            diag.Error(row.where, "a map character is one printable character, not \"" + c + "\"");
            continue;
        }
        LegendEntry e{row.where, {}};
        // The entry is replaced only once its tiles have been read, so a bad row leaves an earlier
        // entry for the character in place.
        if (ReadTiles(row.where, table.Field(row, "tiles"), e.tiles, diag)) legend[c[0]] = e;
    }
}

Edges ReadEdges(const Table& table, Diagnostics& diag) {
    Edges out;
    for (const Row& row : table.Rows()) {
        const std::string& over = table.Field(row, "over");
        const std::string& under = table.Field(row, "under");
        long first = 0;
        // The highest position b is 15, so the row may start no later than kTileCount - 16 for its
        // last tile to exist.
        bool ok =
            ReadInt(row.where, table.Field(row, "tiles"), "tiles", 0, kTileCount - 16, first, diag);
        if (over.size() != 1 || under.size() != 1 || over == under) {
            diag.Error(row.where, "an edge joins two different map characters");
            ok = false;
        }
        if (ok) out.push_back({over[0], under[0], int(first)});
    }
    return out;
}

DecorGrounds ReadDecorGrounds(const Table& table, Diagnostics& diag) {
    DecorGrounds out;
    for (const Row& row : table.Rows()) {
        const std::string& decor = table.Field(row, "char");
        const std::string& ground = table.Field(row, "ground");
        DecorGround g;
        bool ok = ReadTiles(row.where, table.Field(row, "tiles"), g.tiles, diag);
        if (!IsMapCharacter(decor) || !IsMapCharacter(ground) || decor == ground) {
            diag.Error(row.where, "a decoration and its ground are two different map characters");
            ok = false;
        }
        if (!ok) continue;
        g.decor = decor[0];
        g.ground = ground[0];
        out.push_back(g);
    }
    return out;
}

void ReadMap(const std::string& file, const Section& section, const MapTables& tables,
             QUESTIMAGE& quest, Diagnostics& diag) {
    std::vector<const SourceLine*> lines;
    // Blank lines before and after the map are dropped, but one in the middle stays and counts
    // towards the 30.
    for (const SourceLine& l : section.lines)
        if (!l.text.empty() || !lines.empty()) lines.push_back(&l);
    while (!lines.empty() && lines.back()->text.empty())
        lines.pop_back();
    if (lines.size() != std::size_t(kMapHeight)) {
        diag.Error(section.where, "the map has " + std::to_string(lines.size()) +
                                      " lines; it needs 30 of 40 characters");
        return;
    }
    Rows rows;
    for (int y = 0; y < kMapHeight; ++y) {
        const SourceLine& l = *lines[std::size_t(y)];
        if (l.text.size() != std::size_t(kMapWidth)) {
            diag.Error(Where{file, l.line}, "a map line has " + std::to_string(l.text.size()) +
                                                " characters; it needs 40");
            // Going on to the next line lets one run report each line of wrong length; the missing
            // row is caught after the loop.
            continue;
        }
        for (int x = 0; x < kMapWidth; ++x) {
            auto it = tables.legend.find(l.text[std::size_t(x)]);
            if (it == tables.legend.end()) {
                diag.Error(Where{file, l.line}, std::string("the legend has no character '") +
                                                    l.text[std::size_t(x)] + "' (column " +
                                                    std::to_string(x) + ")");
                return;
            }
            const std::vector<int>& tiles = it->second.tiles;
            quest.cells[y][x] = std::uint16_t(tiles[std::size_t(VariantOf(x, y, tiles.size()))]);
        }
        rows.push_back(l.text);
    }
    // Both passes below read neighbours by row number, so a skipped line would shift the rows or
    // run past the end.
    if (rows.size() != std::size_t(kMapHeight)) return;
    PutOnGrounds(rows, tables, quest);
    SoftenEdges(rows, tables.edges, quest);
}

} // namespace content
