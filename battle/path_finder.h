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
    void FindPathToList(int startX, int startY, int goalX, int goalY, NODELIST* path, MOVES* grid,
                        int eightNeighbours);

  private:
    struct SEARCHNODE {
        std::int32_t f, h, g;
        std::int16_t x, y;
        std::int16_t parent;
        std::int16_t next; // link within OPEN
        std::int16_t child[8];
        std::uint8_t childCount;
        bool closed;
    };
    static constexpr std::int16_t kNone = -1;

    int FindPath(int sx, int sy, int gx, int gy); // the goal node, or kNone
    bool IsFree(int x, int y);
    int ReturnBestNode();
    void GenerateSuccessors(int node, int gx, int gy);
    void AddSuccessor(int parent, int x, int y, int gx, int gy);
    int NewNode(int parent, int x, int y, int g, int gx, int gy);
    void Insert(int node);
    void SetG(int node, std::int32_t g);
    void PropagateDown(int node);
    bool Lower(int node, int child);

    // OPEN is one list in f order. While it is sorted (it is, until a waiting
    // node's f is lowered in place) it is kept as one stack per f value, the
    // newest on top, which gives the same order without walking the list.
    void ClearOpen();
    void BucketsToList();
    void ListToBuckets();
    void PushBucket(int node);
    bool Descent(int a, int b) const; // a directly before b, with a's f above b's

    static constexpr int kBuckets = 4096;    // f values a 40x30 search can reach
    const std::int16_t* walkLayer = nullptr; // the grid's aMoves
    std::int16_t* seenLayer = nullptr;       // the grid's cMoves
    int eight = 1;
    bool bucketed = true;   // OPEN is held in the buckets
    bool bucketable = true; // every f of this search fits the buckets
    int descents = 0;       // in list form: neighbours out of f order
    std::int16_t openHead = kNone;
    std::vector<std::int16_t> top, bottom; // each bucket's newest and oldest node
    std::array<std::uint64_t, kBuckets / 64> filled{};
    std::size_t firstWord = 0;        // no bucket below this word of `filled` holds a node
    std::vector<SEARCHNODE> nodes;    // every node of the current search
    std::vector<std::int16_t> byCell; // node of each cell, or kNone
    std::vector<std::int16_t> stack;  // the propagation stack
};
