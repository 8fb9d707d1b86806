// PATHFINDER: best-first path search over the walkable cells of a MOVES grid.
//
// A cell is walkable when its aMoves is 15 (the start need not be). The
// estimate is the squared straight-line distance to the goal, which
// overestimates: the search heads straight for the goal and its path is not
// always a shortest one. The path it gives is decided exactly by these rules:
//  - OPEN hands out nodes by lowest f = g + h; a new node goes in front of the
//    waiting nodes of equal f, so among equal f the newest is taken first;
//  - a node whose g is lowered keeps its place in OPEN;
//  - neighbours are offered NW, N, NE, E, SE, S, SW, W (eight) or N, E, S, W
//    (four); a diagonal step costs 1 and may pass between two blocked cells;
//  - a cheaper route to an expanded node is passed on to the nodes reached
//    from it, depth first through a stack;
//  - the goal is tested when a node is taken from OPEN.
// Each cell the search examines and finds walkable gets 15 in cMoves.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class MOVES;
class NODELIST;

class PATHFINDER {
  public:
    PATHFINDER();

    // Fills path (normally new and empty) with pixel positions from the start
    // to the goal, one PrependPoint per node; without a path it holds the
    // start alone. Cells are given in cell coordinates.
    void FindPathToList(int startX, int startY, int gx, int gy, NODELIST* path, MOVES* grid,
                        int eightNeighbours);

  private:
    struct SEARCHNODE {
        std::int32_t f, h, g;
        std::int16_t cell;
        std::int16_t parent;
        std::int16_t next; // link within OPEN
        std::int16_t rank; // the run of OPEN it is in
        std::int16_t child[8];
        std::uint8_t childCount;
        bool closed;
    };
    static constexpr std::int16_t kNone = -1;

    int FindPath(int sx, int sy); // the goal node, or kNone
    int ReturnBestNode();
    void GenerateSuccessors(int node);
    void Improve(int parent, int known, std::int32_t g);
    int NewNode(int parent, int cell, std::int32_t g);
    std::int32_t Estimate(int x, int y) const;
    std::int32_t EstimateFar(int x, int y) const;
    void Insert(int node);
    void SetG(int node, std::int32_t g);
    void PropagateDown(int node);

    // OPEN is one list: a new node goes in front of the first waiting node
    // whose f is not below its own, a node whose g is lowered keeps its place,
    // the first node is taken. It is held as runs, one for each value the
    // highest f so far takes along the list (a node's rank), each run in list
    // order. The first node of a run has the run's f and the others no more,
    // so a new node of f goes in front of run f or starts it (it belongs
    // before every higher run and after every lower one), and only taking or
    // lowering a run's first node splits that run. A search whose f outgrow
    // the runs (a goal far off the map) holds OPEN as the plain list.
    void ClearOpen();
    void RunsToList();
    void InsertInList(int node);
    void Append(int rank, int node);
    int PopFront(int rank);
    void Resplit(int rank, int highest);
    void MarkRank(int rank);
    void UnmarkRank(int rank);
    int FirstRank() const;
    int RankBelow(int rank) const;

    static constexpr int kRanks = 4096;      // f values a 40x30 search can reach
    const std::int16_t* walkLayer = nullptr; // the grid's aMoves
    std::int16_t* seenLayer = nullptr;       // the grid's cMoves
    int eight = 1;
    int goalX = 0, goalY = 0;
    int goalCell = -1;    // -1 off the map
    bool goalNear = true; // the goal is close enough for the plain squared distance
    bool ranked = true;   // OPEN is held in runs
    std::int16_t openHead = kNone;
    std::vector<std::int16_t> top, bottom;           // each run's first and last node
    std::array<std::uint64_t, kRanks / 64> filled{}; // the ranks that have a run
    std::uint64_t filledWords = 0;                   // the words of `filled` not 0
    std::vector<SEARCHNODE> nodes;                   // room for a node on every cell
    int nodeCount = 0;                               // the nodes of the current search
    std::vector<std::int16_t> byCell;                // node of each cell, or kNone
    std::vector<std::int16_t> stack;                 // the propagation stack
};
