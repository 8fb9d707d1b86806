/*
 * Owns the storage of the grid's layers and fills them with the basic passes: terrain classes,
 * blocked cells and occupant ids. The constructor reduces each cell's tile to a few flag bits, and
 * the terrain passes read those instead of the tile table. A terrain pass must run before the
 * blocking passes, because it would overwrite their zeros. In the occupant passes a later write to
 * the same cell replaces an earlier one.
 */
#include "battle/grid/moves.h"

#include "data/enemy.h"
#include "data/fatal.h"
#include "data/hero.h"
#include "data/tile.h"
#include "shell/memory.h"

#include <algorithm>
#include <cstring>

namespace {

// Tile ids the tile file can hold; any other id reads as a wall.
constexpr int kTileIds = 900;

// The five layers in one block, the 32-bit scores first. The grid cannot do
// without them: no memory ends the program.
constexpr std::size_t kLayerBytes =
    (sizeof(std::int32_t) + 3 * sizeof(std::int16_t) + sizeof(std::uint16_t)) * kMapCells;

// A cell takes 4 + 3 * 2 + 2 = 12 bytes, so the block for 1200 cells is 14400 bytes.
std::int32_t* AllocLayers() {
    auto* block = static_cast<std::int32_t*>(AllocMem(kLayerBytes));
    AssertPointer(block);
    return block;
}

} // namespace

MOVES::MOVES(PARTY* theParty, QUEST* theQuest, HERO* theHero, ENEMY* theEnemy,
             const std::uint16_t* theTiles, const GRIDCONTEXT& theContext)
    : scores(AllocLayers()), party(theParty), quest(theQuest), hero(theHero), enemy(theEnemy),
      tiles(theTiles), context(theContext) {
    // The four 16-bit layers follow the scores back to back. All of them point into the block that
    // starts at scores, so freeing scores frees every layer.
    auto* words = reinterpret_cast<std::int16_t*>(scores + kMapCells);
    aMoves = words;
    bMoves = reinterpret_cast<std::uint16_t*>(words + kMapCells);
    cMoves = words + 2 * kMapCells;
    dMoves = words + 3 * kMapCells;
    // Without a map or a table cellFlags stays 0, so every cell reads as impassable and opaque.
    if (!tiles || !context.tiles) return;
    static_assert(kMoveClassBits == kTileMoveClassMask && kSeeThroughBit == kTileSeeThroughBit,
                  "a cell's flags are its tile's two");
    // The limit is held between 0 and 900, so no id from the map can index past the table. Cells
    // with a larger id keep flags 0.
    const int limit = std::max(0, std::min(kTileIds, context.tileCount));
    for (int i = 0; i < kMapCells; ++i) {
        const int id = tiles[i];
        if (id < limit)
            cellFlags[std::size_t(i)] = context.tiles[id].flags & (kMoveClassBits | kSeeThroughBit);
    }
}

MOVES::~MOVES() {
    FreeMem(scores);
}

std::int16_t MOVES::GetA(int x, int y) const {
    return CellOnMap(x, y) ? aMoves[CellIndex(x, y)] : 0;
}
std::uint16_t MOVES::GetB(int x, int y) const {
    return CellOnMap(x, y) ? bMoves[CellIndex(x, y)] : 0;
}
std::int16_t MOVES::GetC(int x, int y) const {
    return CellOnMap(x, y) ? cMoves[CellIndex(x, y)] : 0;
}
std::int16_t MOVES::GetD(int x, int y) const {
    return CellOnMap(x, y) ? dMoves[CellIndex(x, y)] : 0;
}

void MOVES::SetA(int x, int y, std::int16_t v) {
    if (CellOnMap(x, y)) aMoves[CellIndex(x, y)] = v;
}
void MOVES::SetB(int x, int y, std::uint16_t v) {
    if (CellOnMap(x, y)) bMoves[CellIndex(x, y)] = v;
}
void MOVES::SetC(int x, int y, std::int16_t v) {
    if (CellOnMap(x, y)) cMoves[CellIndex(x, y)] = v;
}
void MOVES::SetD(int x, int y, std::int16_t v) {
    if (CellOnMap(x, y)) dMoves[CellIndex(x, y)] = v;
}

// The byte lands in both halves of each 16-bit cell: 0 gives 0, but 1 would give 0x0101, which is
// 257.
void MOVES::ClearC(std::uint8_t byte) {
    std::memset(cMoves, byte, sizeof(std::int16_t) * kMapCells);
}
void MOVES::FillD(std::uint8_t byte) {
    std::memset(dMoves, byte, sizeof(std::int16_t) * kMapCells);
}
// The caller's layer must hold all 1200 cells in index order.
void MOVES::SetMoveLayer(const std::int16_t* layer) {
    std::memcpy(aMoves, layer, sizeof(std::int16_t) * kMapCells);
}

// One memset covers all five layers because they share a block. cellFlags lies outside it and
// survives, so the terrain need not be read again.
void MOVES::Clear() {
    std::memset(scores, 0, kLayerBytes);
}

void MOVES::AddScore(int x, int y, std::int32_t v) {
    if (!CellOnMap(x, y)) return;
    // Summed wide and held at the ends, so many long-range candidates cannot wrap.
    const std::int64_t sum = std::int64_t(scores[CellIndex(x, y)]) + v;
    scores[CellIndex(x, y)] = std::int32_t(sum > INT32_MAX   ? INT32_MAX
                                           : sum < INT32_MIN ? INT32_MIN
                                                             : sum);
}

std::int32_t MOVES::GetScore(int x, int y) const {
    return CellOnMap(x, y) ? scores[CellIndex(x, y)] : 0;
}

// Pixel (64, 96) is cell (2, 3), index 2 + 40 * 3 = 122.
int MOVES::CellAt(std::uint32_t pixelPos) {
    const int x = PixelToCell(PosX(pixelPos));
    const int y = PixelToCell(PosY(pixelPos));
    return CellOnMap(x, y) ? CellIndex(x, y) : -1;
}

// Makes no map check, so the result can lie off the map; FloodFrom tests its start cell itself.
std::uint32_t MOVES::CellPos(std::uint32_t pixelPos) {
    return PackPos(PixelToCell(PosX(pixelPos)), PixelToCell(PosY(pixelPos)));
}

void MOVES::SetAAtPixel(std::uint32_t pixelPos, std::int16_t v) {
    const int i = CellAt(pixelPos);
    if (i >= 0) aMoves[i] = v;
}

void MOVES::SetBAtPixel(std::uint32_t pixelPos, std::uint16_t v) {
    const int i = CellAt(pixelPos);
    if (i >= 0) bMoves[i] = v;
}

void MOVES::InitMoves() {
    for (int i = 0; i < kMapCells; ++i)
        aMoves[i] = std::int16_t(cellFlags[std::size_t(i)] & kMoveClassBits);
}

// Cells of class 0 keep what they held. Zeros that blocking passes put on passable cells are
// lifted, which lets PrepareTerrainMap reopen a grid already used with obstacles.
void MOVES::OpenAllPassable() {
    for (int i = 0; i < kMapCells; ++i)
        aMoves[i] =
            (cellFlags[std::size_t(i)] & kMoveClassBits) != 0 ? std::int16_t(15) : aMoves[i];
}

void MOVES::BlockHeroes() {
    for (int i = 0; i < HeroCount(); ++i)
        if (Hero(i).IsAlive()) SetAAtPixel(Hero(i).creature.GetLocation(), 0);
}

// A goal of kind 2 is left open here; in PrepareMapNearObstacles the adjacent pass that follows
// blocks it only when it is beside the enemy.
void MOVES::BlockBoxesAndGoal() {
    for (int i = 0; i < BoxCount(); ++i)
        SetAAtPixel(BoxPos(i), 0);
    const int kind = GoalKind();
    if (kind == 1 || kind == 9) SetAAtPixel(GoalPos(), 0);
}

// Neighbours are matched by exact pixel position, not by cell. For an enemy at (64, 64) they are
// (64, 32), (64, 96), (96, 64) and (32, 64). Asked for neighbours without an enemy, it blocks
// nothing.
void MOVES::BlockObjectsWhere(bool onlyBesideEnemy) {
    std::uint32_t beside[4] = {};
    if (onlyBesideEnemy) {
        if (!enemy) return;
        const int x = enemy->creature.x;
        const int y = enemy->creature.y;
        beside[0] = PackPos(x, y - kCellPixels);
        beside[1] = PackPos(x, y + kCellPixels);
        beside[2] = PackPos(x + kCellPixels, y);
        beside[3] = PackPos(x - kCellPixels, y);
    }
    auto block = [&](std::uint32_t pos) {
        if (!onlyBesideEnemy || pos == beside[0] || pos == beside[1] || pos == beside[2] ||
            pos == beside[3])
            SetAAtPixel(pos, 0);
    };
    // If the grid's own enemy is in this list, its cell becomes 0 too. The floods still start
    // there, since FloodFrom does not test the start cell, and MarkOwnCell then sets it to 15.
    for (int i = 0; i < EnemyCount(); ++i)
        if (Enemy(i).IsAlive()) block(Enemy(i).creature.GetLocation());
    for (int i = 0; i < BoxCount(); ++i)
        block(BoxPos(i));
    const int kind = GoalKind();
    if (kind == 1 || kind == 2 || kind == 9) block(GoalPos());
}

void MOVES::BlockObjects() {
    BlockObjectsWhere(false);
}
void MOVES::BlockAdjacentObjects() {
    BlockObjectsWhere(true);
}

// Ids are the index plus 1, so that hero 0 differs from an empty cell.
void MOVES::MarkHeroIds() {
    for (int i = 0; i < HeroCount(); ++i)
        if (Hero(i).IsAlive()) SetBAtPixel(Hero(i).creature.GetLocation(), std::uint16_t(i + 1));
}

// Boxes and goal come after the enemies, so their values win on a shared cell.
void MOVES::MarkEnemyIds() {
    for (int i = 0; i < EnemyCount(); ++i)
        if (Enemy(i).IsAlive()) SetBAtPixel(Enemy(i).creature.GetLocation(), std::uint16_t(i + 1));
    for (int i = 0; i < BoxCount(); ++i)
        if (BoxUnopened(i)) SetBAtPixel(BoxPos(i), 0);
    const int kind = GoalKind();
    if (kind == 1 || kind == 2 || kind == 9) SetBAtPixel(GoalPos(), kind == 2 ? 255 : 0);
}

// The mirror of MarkEnemyIds: boxes get the ids here, and enemies only clear their cells.
void MOVES::MarkBoxIds() {
    for (int i = 0; i < EnemyCount(); ++i)
        if (Enemy(i).IsAlive()) SetBAtPixel(Enemy(i).creature.GetLocation(), 0);
    for (int i = 0; i < BoxCount(); ++i)
        if (BoxUnopened(i)) SetBAtPixel(BoxPos(i), std::uint16_t(i + 1));
    const int kind = GoalKind();
    if (kind == 1 || kind == 2 || kind == 9) SetBAtPixel(GoalPos(), kind == 2 ? 0 : 255);
}
