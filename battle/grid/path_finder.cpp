/*
 * Turns a search over the grid's move and sight layers into a path list, following parent links
 * back from the goal and prepending each cell, so the list runs from start to goal.
 */
#include "battle/grid/path_finder.h"

#include "battle/grid/map_cells.h"
#include "battle/grid/moves.h"
#include "battle/grid/node_list.h"
#include "battle/grid/path_search.h"

// Defined here because unique_ptr needs the complete PATHSEARCH to delete it, and the header only
// declares it.
PATHFINDER::PATHFINDER() = default;
PATHFINDER::~PATHFINDER() = default;

void PATHFINDER::FindPathToList(int startX, int startY, int gx, int gy, NODELIST* path,
                                MOVES* movesGrid, int eightNeighbours) {
    if (!search) search = std::make_unique<PATHSEARCH>();
    const int goal = search->Find(movesGrid->MoveLayer(), movesGrid->SightLayer(), startX, startY,
                                  gx, gy, eightNeighbours != 0);
    if (goal == PATHSEARCH::kNone) {
        path->PrependPoint(std::int16_t(startX * kCellPixels), std::int16_t(startY * kCellPixels));
        return;
    }
    // Every parent has a g one below its child's, so the chain ends at the start.
    for (int c = goal; c != PATHSEARCH::kNone; c = search->Parent(c))
        path->PrependPoint(std::int16_t(c % kMapCols * kCellPixels),
                           std::int16_t(c / kMapCols * kCellPixels));
}
