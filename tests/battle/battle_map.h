// Battle maps for tests, drawn as text: one character per cell, the rest of
// the 40x30 map is wall.
//
//   #  wall (move class 0)        .  open ground (class 1)
//   ~  water: impassable, see-through
//   2  move class 2               3  move class 3
//   H  living hero                h  dead hero
//   E  living enemy               e  dead enemy
//   B  unopened treasure box      b  opened box
//   G  the goal object
//   @  a cell of open ground the test names (Mark(k) gives the k-th, row order)
//
// Units, boxes and marks stand on open ground and are numbered in row order.
#pragma once

#include "battle/grid/map_cells.h"
#include "battle/grid/moves.h"
#include "data/enemy.h"
#include "data/hero.h"
#include "data/item.h"
#include "data/party.h"
#include "data/quest.h"
#include "data/tile.h"

#include "data/item_table.h"

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Tile ids of the fixture's tile table.
enum FixtureTile : std::uint16_t { kWall = 0, kOpen = 1, kClass2 = 2, kClass3 = 3, kWater = 4 };

class BattleMap {
  public:
    explicit BattleMap(const std::vector<std::string>& picture, std::int16_t goalKind = 0);

    HERO& Hero(int i) { return party.member[i]; }
    ENEMY& Enemy(int i) { return enemies[i]; }
    TBOX& Box(int i) { return boxes[i]; }
    GOAL& Goal() { return *quest.GetGoal(); }
    // Pixel position of the k-th '@'.
    std::uint32_t Mark(int k) const { return marks.at(k); }
    std::uint32_t CellOfMark(int k) const;

    // A grid for hero i or enemy i acting (the acting enemy as the battle sets it).
    std::unique_ptr<MOVES> HeroGrid(int i);
    std::unique_ptr<MOVES> EnemyGrid(int i);
    std::unique_ptr<MOVES> Grid(HERO* hero, ENEMY* enemy);

    std::uint16_t cells[kMapCells];
    PARTY party;
    QUEST quest;
    ENEMY enemies[kEnemyCapacity];
    TBOX boxes[kBoxCapacity];
    std::int16_t selectedSpell = 0;
    int heroCount = 0;

  private:
    std::vector<std::uint32_t> marks;
};

// The fixture's tile table.
const TILE* FixtureTiles();

// A layer drawn back as text over the picture's width and height, one
// character per cell through `glyph`.
template <typename F> std::vector<std::string> Draw(int width, int height, F glyph) {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += glyph(x, y);
        rows.push_back(row);
    }
    return rows;
}

// aMoves as text: 0 '#', 1 '.', 2 '2', 3 '3', 15 '*', anything else '?'.
std::vector<std::string> DrawA(const MOVES& grid, int width, int height);
// cMoves as text: 0 '#', 1 '.', 2 'o' (seen), 3 '-' (hidden), 4 'X' (opaque in range), 15 '*'.
std::vector<std::string> DrawC(const MOVES& grid, int width, int height);

// A spell in the item table that tests bind for the duration of a test.
struct SpellTable {
    SpellTable();
    ~SpellTable();
    void Set(std::uint16_t id, std::int16_t kind, std::int16_t range, std::int16_t area);
    std::vector<ITEM> items;
};

namespace fixture {

inline TILE MakeTile(std::uint8_t flags) {
    TILE t{};
    t.flags = flags;
    return t;
}

inline const TILE kTiles[] = {MakeTile(0x00), MakeTile(0x01), MakeTile(0x02), MakeTile(0x03),
                              MakeTile(0x04)};

} // namespace fixture

inline const TILE* FixtureTiles() {
    return fixture::kTiles;
}

inline BattleMap::BattleMap(const std::vector<std::string>& picture, std::int16_t goalKind) {
    for (auto& c : cells)
        c = kWall;
    quest.SetEnemies(enemies);
    quest.SetBoxes(boxes);
    party.SetCount(kPartySize);
    Goal().kind = goalKind;
    int enemyCount = 0, boxCount = 0;
    for (int y = 0; y < int(picture.size()); ++y)
        for (int x = 0; x < int(picture[y].size()); ++x) {
            const char ch = picture[y][x];
            const std::int16_t px = std::int16_t(x * kCellPixels);
            const std::int16_t py = std::int16_t(y * kCellPixels);
            std::uint16_t& tile = cells[CellIndex(x, y)];
            tile = kOpen;
            switch (ch) {
            case '#':
                tile = kWall;
                break;
            case '~':
                tile = kWater;
                break;
            case '2':
                tile = kClass2;
                break;
            case '3':
                tile = kClass3;
                break;
            case '.':
                break;
            case '@':
                marks.push_back(PackPos(px, py));
                break;
            case 'H':
            case 'h': {
                HERO& h = party.member[heroCount++];
                h.creature.x = px;
                h.creature.y = py;
                h.alive = ch == 'H';
                break;
            }
            case 'E':
            case 'e': {
                ENEMY& e = enemies[enemyCount++];
                e.creature.x = e.guardX = px;
                e.creature.y = e.guardY = py;
                e.alive = ch == 'E';
                e.behavior = kBehaviorOffensive;
                break;
            }
            case 'B':
            case 'b': {
                TBOX& b = boxes[boxCount++];
                b.x = px;
                b.y = py;
                b.unopened = ch == 'B';
                break;
            }
            case 'G':
                Goal().x = px;
                Goal().y = py;
                break;
            default:
                throw std::invalid_argument(std::string("unknown map character ") + ch);
            }
        }
    quest.SetEnemyCount(std::uint16_t(enemyCount));
    quest.SetBoxCount(std::uint16_t(boxCount));
}

inline std::uint32_t BattleMap::CellOfMark(int k) const {
    return PackPos(PosX(Mark(k)) / kCellPixels, PosY(Mark(k)) / kCellPixels);
}

inline std::unique_ptr<MOVES> BattleMap::Grid(HERO* hero, ENEMY* enemy) {
    GRIDCONTEXT context;
    context.tiles = fixture::kTiles;
    context.tileCount = int(std::size(fixture::kTiles));
    context.selectedSpell = selectedSpell;
    context.actingEnemy = enemy;
    return std::make_unique<MOVES>(&party, &quest, hero, enemy, cells, context);
}

inline std::unique_ptr<MOVES> BattleMap::HeroGrid(int i) {
    return Grid(&Hero(i), nullptr);
}
inline std::unique_ptr<MOVES> BattleMap::EnemyGrid(int i) {
    return Grid(nullptr, &Enemy(i));
}

inline std::vector<std::string> DrawA(const MOVES& grid, int width, int height) {
    return Draw(width, height, [&](int x, int y) {
        switch (grid.GetA(x, y)) {
        case 0:
            return '#';
        case 1:
            return '.';
        case 2:
            return '2';
        case 3:
            return '3';
        case 15:
            return '*';
        default:
            return '?';
        }
    });
}

inline std::vector<std::string> DrawC(const MOVES& grid, int width, int height) {
    return Draw(width, height, [&](int x, int y) {
        switch (grid.GetC(x, y)) {
        case 0:
            return '#';
        case 1:
            return '.';
        case 2:
            return 'o';
        case 3:
            return '-';
        case 4:
            return 'X';
        case 15:
            return '*';
        default:
            return '?';
        }
    });
}

inline SpellTable::SpellTable() : items(kItemCount) {
    std::memset(static_cast<void*>(items.data()), 0, sizeof(ITEM) * items.size());
    BindItemTable(items.data());
}

inline SpellTable::~SpellTable() {
    BindItemTable(nullptr);
}

inline void SpellTable::Set(std::uint16_t id, std::int16_t kind, std::int16_t range,
                            std::int16_t area) {
    items[id].kind = kind;
    items[id].stat[13] = range;
    items[id].area = area;
}
