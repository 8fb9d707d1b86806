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

#include <memory>

class MOVES;
class NODELIST;
class PATHSEARCH;

class PATHFINDER {
  public:
    PATHFINDER();
    ~PATHFINDER();
    PATHFINDER(const PATHFINDER&) = delete;
    PATHFINDER& operator=(const PATHFINDER&) = delete;

    // Fills path (normally new and empty) with pixel positions from the start
    // to the goal, one PrependPoint per node; without a path it holds the
    // start alone. Cells are given in cell coordinates.
    void FindPathToList(int startX, int startY, int gx, int gy, NODELIST* path, MOVES* grid,
                        int eightNeighbours);

  private:
    std::unique_ptr<PATHSEARCH> search; // made by the first search, kept for the next
};
