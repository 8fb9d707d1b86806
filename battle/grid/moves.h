// MOVES: the 40x30 movement and range grid of one battle question.
//
// A grid is made for one question (where may this unit move, which cells are
// in range and in sight, where may the path search walk), filled by a fixed
// sequence of passes, read through counts and node lists, and deleted. The
// cell values of its layers are the contract with its readers:
//
//   aMoves  0 blocked, 1 open ground, 2 within the mover's Movement (class 2
//           copied from the terrain reads the same), 3 class 3, 15 reachable
//           this turn / walkable for the path search
//   bMoves  0 nothing, n + 1 hero, enemy or box n, 255 the goal object
//   cMoves  0 opaque, 1 clear; after range marking 2 in range and in sight,
//           3 in range but hidden, 4 opaque cell in range; 15 a cell the path
//           search examined
//   dMoves  distance from the range centre; the attack type during a merge
//   score   sum of candidate values
//
// Every write takes its cell from a position and checks it: a position off
// the map writes nothing. Reads off the map give 0.
#pragma once

#include "battle/grid/map_cells.h"

#include <array>
#include <cstdint>

class NODELIST;
struct SIGHTSET;
struct PARTY;
class QUEST;
struct HERO;
struct ENEMY;
struct TILE;

// What the grid reads besides its records and the item table: the game's tile
// table and the battle's choices of the moment.
struct GRIDCONTEXT {
    const TILE* tiles = nullptr; // tile table, indexed by tile id
    int tileCount = 0;
    std::int16_t selectedSpell = 0;     // the spell the hero chose in the Magic dialog
    const ENEMY* actingEnemy = nullptr; // the enemy whose turn it is, or null
};

class MOVES {
  public:
    // hero or enemy may be null (one of them names the acting unit); tiles are
    // the 1200 tile ids of the battle map, read once: what each cell's tile
    // allows is kept for the grid's life. None of them is owned.
    MOVES(PARTY* party, QUEST* quest, HERO* hero, ENEMY* enemy, const std::uint16_t* tiles,
          const GRIDCONTEXT& context);
    MOVES(const MOVES&) = delete;
    MOVES& operator=(const MOVES&) = delete;
    ~MOVES();

    // Cell access in cell coordinates.
    std::int16_t GetA(int x, int y) const;
    void SetA(int x, int y, std::int16_t v);
    std::uint16_t GetB(int x, int y) const;
    void SetB(int x, int y, std::uint16_t v);
    std::int16_t GetC(int x, int y) const;
    void SetC(int x, int y, std::int16_t v);
    std::int16_t GetD(int x, int y) const;
    void SetD(int x, int y, std::int16_t v);
    std::int16_t GetAAt(int i) const { return InMap(i) ? aMoves[i] : 0; }
    std::uint16_t GetBAt(int i) const { return InMap(i) ? bMoves[i] : 0; }
    std::int16_t GetCAt(int i) const { return InMap(i) ? cMoves[i] : 0; }
    std::int16_t GetDAt(int i) const { return InMap(i) ? dMoves[i] : 0; }
    void ClearC(std::uint8_t byte);
    void FillD(std::uint8_t byte);
    // Every layer back to 0, as a new grid's: one grid can serve one question
    // after another.
    void Clear();
    void AddScore(int x, int y, std::int32_t v);
    std::int32_t GetScore(int x, int y) const;

    // Terrain passes.
    void InitMoves();       // aMoves := move class of each tile (0 to 3)
    void OpenAllPassable(); // aMoves := 15 where the move class is not 0

    // Blocking passes: aMoves := 0 under the things named.
    void BlockHeroes();          // living heroes
    void BlockBoxesAndGoal();    // every box, opened or not; goal object of kinds 1, 9
    void BlockObjects();         // living enemies, every box, goal object of kinds 1, 2, 9
    void BlockAdjacentObjects(); // as BlockObjects, only beside the grid's enemy

    // Occupant passes (bMoves).
    void MarkHeroIds();  // living hero n: n + 1
    void MarkEnemyIds(); // living enemy n: n + 1; unopened boxes 0; goal 255 (kind 2) or 0
    void MarkBoxIds();   // living enemies 0; unopened box n: n + 1; goal 255 (kinds 1, 9) or 0

    // Movement floods. FloodMoves enters cells of aMoves 1 and marks them 2,
    // FloodReachable enters 2 and marks 15 and returns how many it marked.
    // Neither marks its start cell.
    void FloodMoves(int x, int y, int limit);
    void MarkHeroMoves();
    void MarkEnemyMoves();
    void MarkEnemyMovesFromPost();
    int FloodReachable(std::uint32_t pixelPos);
    // The cells a walk from `cell` (cell coordinates) reaches in orthogonal
    // steps over walkable cells (aMoves 15), with no limit: they get `mark`
    // in aMoves (a value no prepared map holds). Not the start cell.
    void MarkWalkableFrom(std::uint32_t cell, std::int16_t mark);

    // Compositions.
    void SetupMove();
    void ComputeMoveRange();
    void ComputeRangeForAI();
    void PrepareTerrainMap();
    void PrepareMapNearObstacles();
    void PrepareMapAllObstacles();

    // Lists, appended in row order with pixel positions.
    int ListReachable(NODELIST* list);
    // Cells with cMoves 2 and aMoves 15: value factor x distance, steps type.
    // Counts on from the list's count; stores and returns the total.
    int ListAttackCells(NODELIST* list, std::int32_t factor, std::int16_t type);
    // The same with the cells of a marked range (sight_sets.h) for those of
    // cMoves 2, whatever cMoves and dMoves hold.
    int ListAttackCells(NODELIST* list, const SIGHTSET& seen, std::int32_t factor,
                        std::int16_t type);
    // Folds one node per (hero, cell) into one scored node per cell.
    void MergeCandidates(NODELIST* list);
    // Cuts the path at its first cell whose aMoves is not 15; *out := the last
    // kept position. Leaves the list's count; writes nothing when it cuts nothing.
    void TrimPath(NODELIST* path, std::uint32_t* out);

    // Range and line of sight (see sight.h for the marking itself).
    void InitSight();         // cMoves := 1 where move class != 0 or see-through, else 0
    void InitSightPassable(); // cMoves := 1 where move class != 0, else 0
    // What InitSight (walkedOnly false) or InitSightPassable would write, into
    // a layer of the caller's.
    void InitialSight(std::int16_t* layer, bool walkedOnly) const;
    void MarkRange(std::uint32_t centreCell, int n);
    void MarkRangeAt(std::uint32_t pixelPos, int n);
    void MarkHeroMelee();
    void MarkHeroAdjacent();
    void MarkHeroAdjacent2() { MarkHeroAdjacent(); }
    void MarkHeroRange();
    void MarkSpellRange();
    void MarkAreaAt(std::uint32_t pixelPos);
    void MarkRangeAroundHero(int i, int mode); // mode 1 Range, 0 spell range
    void MarkEnemyRangeAt(std::uint32_t pixelPos);
    void MarkEnemyRange();
    void MarkEnemySpellRangeAt(std::uint32_t pixelPos);
    void MarkEnemySpellRangeSelf();
    void MarkEnemyAreaAt(std::uint32_t pixelPos);

    // Set-ups built on the marking.
    void SetupAttack();
    void SetupOpen();
    void SetupResurrect();
    void SetupUseItem();
    void SetupGiveItem();
    void MarkSpellTargets();
    void MarkAreaTargets(std::uint32_t pixelPos);
    void SetupEnemyAttackRange();
    void SetupEnemySpellRange();
    void AreaAround(std::uint32_t pixelPos);
    void PhysicalRangeFrom(std::uint32_t pixelPos);
    void MagicRangeFrom(std::uint32_t pixelPos);
    void PhysicalRangeAroundHero(int i);
    void MagicRangeAroundHero(int i);
    void SearchAreaAround(std::uint32_t pixelPos, int n);

    // Queries over the marked range.
    int CountTargetsInRange() const;
    // Free cells in range; *out := the last in row order, in cells (not written
    // when there is none).
    int CountFreeCellsInRange(std::uint32_t* out) const;
    int ListInRange(NODELIST* list) const;

    // The move class and see-through bit of the tile under a cell. Tile ids
    // outside the table read as impassable and opaque.
    int MoveClassAt(int i) const {
        return InMap(i) ? cellFlags[std::size_t(i)] & kMoveClassBits : 0;
    }
    bool SeeThroughAt(int i) const {
        return InMap(i) && (cellFlags[std::size_t(i)] & kSeeThroughBit) != 0;
    }

    // The movement and sight layers whole, index x + 40y, for the path search.
    const std::int16_t* MoveLayer() const { return aMoves; }
    void SetMoveLayer(const std::int16_t* layer);
    std::int16_t* SightLayer() { return cMoves; }

    // What each cell's tile allows, as the passes read it: grids whose flags
    // are equal stand on the same terrain.
    const std::array<std::uint8_t, kMapCells>& CellFlags() const { return cellFlags; }

    HERO* GetHero() const { return hero; }
    ENEMY* GetEnemy() const { return enemy; }

  private:
    static bool InMap(int i) { return i >= 0 && i < kMapCells; }
    // The cell index under a pixel position, or -1 off the map.
    static int CellAt(std::uint32_t pixelPos);
    static std::uint32_t CellPos(std::uint32_t pixelPos);
    void SetAAtPixel(std::uint32_t pixelPos, std::int16_t v);
    void SetBAtPixel(std::uint32_t pixelPos, std::uint16_t v);

    // The records, read through one place each.
    int HeroCount() const;
    const HERO& Hero(int i) const;
    int EnemyCount() const;
    const ENEMY& Enemy(int i) const;
    int BoxCount() const;
    std::uint32_t BoxPos(int i) const;
    bool BoxUnopened(int i) const;
    int GoalKind() const;
    std::uint32_t GoalPos() const;
    const ENEMY* ActingEnemy() const;

    void BlockObjectsWhere(bool onlyBesideEnemy);
    int FloodFrom(std::uint32_t cell, int limit, std::int16_t enter, std::int16_t mark);
    void MarkRangeAroundCell(std::uint32_t pixelPos, int n);
    void MarkOwnCell(std::int16_t v);

    std::int16_t* aMoves;
    std::uint16_t* bMoves;
    std::int16_t* cMoves;
    std::int16_t* dMoves;
    std::int32_t* scores;
    PARTY* party;
    QUEST* quest;
    HERO* hero;
    ENEMY* enemy;
    const std::uint16_t* tiles;
    GRIDCONTEXT context;
    // Each cell's move class (bits 0-1) and see-through bit (bit 2), 0 for a
    // tile id past the table; every pass over the map reads them.
    static constexpr std::uint8_t kMoveClassBits = 0x03;
    static constexpr std::uint8_t kSeeThroughBit = 0x04;
    std::array<std::uint8_t, kMapCells> cellFlags{};
};
