// ENEMYAI: the plan of one enemy action.
//
// Made for each enemy action, Plan() estimates for every hero what a blow and
// what the enemy's spell would do to it (at the sure and middle values of the
// resolution's rules; no dice are rolled), chooses for each hero the attack
// worth using, scores every cell from which the enemy could reach a hero this
// turn and takes the best one from which a hero really is in range and in
// sight. With no such cell a defensive enemy heads back to its post, an
// offensive one stays, and an aggressive one plans a walk towards the nearest
// hero by path length. The enemy turn then reads the destination, the
// approach cell, the attack type and each hero's scores and damage.
//
// Scores, physical and magic: -1 not estimated (dead hero, or no spell to
// cast), 0 the attack does not kill, 1 it may kill, 2 it kills. Positions are
// packed map pixels (x low 16 bits, y high).
#pragma once

#include "battle/grid/moves.h"
#include "battle/grid/path_finder.h"
#include "battle/grid/sight_sets.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

class NODELIST;
struct PARTY;
class QUEST;
struct ENEMY;

// The battle a plan is made on: the battle record, the 1200 tile ids of the
// battle map and what the grids read besides (tile table, acting enemy).
// The plans of one side may share the ranges they mark (sights); a plan with
// none marks its own.
struct PLANGROUND {
    QUEST* quest = nullptr;
    const std::uint16_t* tiles = nullptr;
    GRIDCONTEXT context;
    SIGHTSETS* sights = nullptr;
};

// Attack types.
constexpr std::int16_t kAttackNone = 0;
constexpr std::int16_t kAttackPhysical = 1;
constexpr std::int16_t kAttackMagic = 2;

// Scores.
constexpr std::int16_t kScoreNone = -1;
constexpr std::int16_t kScoreNoKill = 0;
constexpr std::int16_t kScoreMayKill = 1;
constexpr std::int16_t kScoreKills = 2;

// The path length of a hero that cannot be approached.
constexpr std::int16_t kUnreachable = 10000;

class ENEMYAI {
  public:
    static constexpr int kSlots = 6;

    ENEMYAI(ENEMY* enemy, PARTY* party, const PLANGROUND& ground);
    // On the game's battle: its record, its map and the tile table.
    ENEMYAI(ENEMY* enemy, PARTY* party);
    ENEMYAI(const ENEMYAI&) = delete;
    ENEMYAI& operator=(const ENEMYAI&) = delete;
    ~ENEMYAI();

    // The whole planning; its result means nothing.
    int Plan();

    void GetStart(std::uint32_t* out) const { *out = destination; }
    void GetEnd(std::uint32_t* out) const { *out = approachCell; }
    std::int16_t GetAttackType() const { return chosenAttackType; }
    std::int16_t GetPhysScore(int i) const { return Slot(physScore, i, kScoreNone); }
    std::int16_t GetPhysDamage(int i) const { return Slot(physDamage, i, 0); }
    std::int16_t GetMagicScore(int i) const { return Slot(magicScore, i, kScoreNone); }
    std::int16_t GetMagicDamage(int i) const { return Slot(magicDamage, i, 0); }
    std::int16_t GetTargetHero() const { return targetHero; }
    // Per hero: 1 physical, 2 magic, -1 none (dead); how many spots the
    // running count of attack spots stood at after this hero's spots.
    std::int16_t GetHeroAttackType(int i) const { return Slot(attackType, i, -1); }
    std::int16_t GetAttackLocations(int i) const { return Slot(locations, i, 0); }
    std::int16_t GetPathLength(int i) const { return Slot(pathLength, i, 0); }
    const NODELIST* GetPath() const { return path; }
    // The scored spots, one node per cell (steps: the attack type); null
    // before the spots are counted.
    const NODELIST* GetCandidates() const { return candidates; }

    // The owned lists and grid.
    void NewCandidates();
    void NewPath();
    void FreeCandidates();
    void FreeMoves();
    void FreePath();

    // The steps of Plan, in the order it runs them; the first clears every
    // hero's scores, damage, attack type and number of spots.
    void ResetEstimates();
    void EvaluatePhysical();
    void EvaluateMagic();
    void EvaluateAreaSpell(std::uint32_t heroPos, int i);
    void ChooseAttackTypes();
    void CountAttackSpots();
    void ChooseAttackSpot();
    void ApproachNearestHero();
    // The most orthogonal steps between two cells of the map: no larger radius
    // marks a new cell.
    static constexpr int kLargestRadius = kMapCols - 1 + kMapRows - 1;
    // From radius *n on, the last free cell in row order around hero i goes to
    // the approach cell (pixels); *n is left at the radius that found it.
    // 0 when no radius up to `last` finds one.
    // Reads the box numbers ApproachNearestHero marks on the grid.
    int FindFreeSpotNearHero(int i, int* n, int last = kLargestRadius);
    // The path from the enemy to the approach cell, left in the path field.
    void FindPathToSpot(std::uint32_t* out);
    void ChooseTargetHero();

    // Writes the plan to the debug log.
    void DumpPlan() const;

  private:
    static std::int16_t Slot(const std::int16_t (&a)[kSlots], int i, std::int16_t none) {
        return i >= 0 && i < kSlots ? a[i] : none;
    }
    int HeroCount() const;
    bool Living(int i) const;
    void NewMoves();
    int AttackRadius(bool magic) const;
    // The map prepared the k-th way (PrepareTheKthWay) for a walk: prepared once a
    // plan, as the prepared map depends on nothing the walks change.
    void PrepareMap(int k);
    int PathNodes() const;
    void FindReachableRegions();
    void SeekSpotNearHero(int i);
    int FirstHopefulRadius(int i) const;
    int FirstHopelessRadius(int i);
    void LeaveFailedPath();

    ENEMY* enemy;
    std::int16_t spell = 0;
    PARTY* party;
    std::uint32_t destination = 0;
    std::uint32_t approachCell = 0;
    NODELIST* candidates = nullptr;
    MOVES* grid = nullptr;
    NODELIST* path = nullptr;
    std::unique_ptr<SIGHTSETS> ownSights;
    SIGHTSETS* sights = nullptr; // the ground's or ownSights, attuned to the grid
    std::int16_t targetHero = -1;
    std::int16_t physScore[kSlots] = {};
    std::int16_t physDamage[kSlots] = {};
    std::int16_t magicScore[kSlots] = {};
    std::int16_t magicDamage[kSlots] = {};
    std::int16_t attackType[kSlots] = {};
    std::int16_t locations[kSlots] = {};
    std::int16_t chosenAttackType = kAttackNone;
    std::int16_t pathLength[kSlots] = {};
    std::int16_t heroOrder[kSlots] = {};
    std::uint32_t freeSpot[kSlots] = {};
    // Learnt once searches for the nearest hero begin to fail: for each of the
    // three ways FindPathToSpot prepares the map, the cells a walk from the
    // enemy can reach. A spot outside them cannot be walked to, so its search
    // is known to fail without being run (it would fill the whole region
    // first), and radii with no such spot are not tried at all.
    std::bitset<kMapCells> reachable[3];
    std::vector<std::int16_t> walkableSpots; // the cells of any of them but the enemy's own
    bool reachKnown = false;
    std::array<std::array<std::int16_t, kMapCells>, 3> preparedMaps;
    std::bitset<3> prepared;
    PATHFINDER pathFinder;
    PLANGROUND ground;
};

// The enemy turn's plan for the acting enemy: the battle object's old plan is
// deleted, a new one for the enemy on the battle's party takes its place and
// is made. The battle object owns it.
ENEMYAI* MakeEnemyPlan(ENEMY* enemy);
