#include "battle/path_finder.h"

#include "battle/map_cells.h"
#include "battle/moves.h"
#include "battle/node_list.h"

namespace {

constexpr std::int16_t kWalkable = 15;
constexpr std::int32_t kStepCost = 1;

struct STEP {
    std::int8_t dx, dy;
};
constexpr STEP kEight[8] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
constexpr STEP kFour[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

std::int32_t Estimate(int x, int y, int gx, int gy) {
    return (x - gx) * (x - gx) + (y - gy) * (y - gy);
}

} // namespace

PATHFINDER::PATHFINDER() : byCell(kMapCells, kNone) {
    nodes.reserve(kMapCells);
}

void PATHFINDER::FindPathToList(int startX, int startY, int goalX, int goalY, NODELIST* path,
                                MOVES* movesGrid, int eightNeighbours) {
    grid = movesGrid;
    eight = eightNeighbours;
    const int goal = FindPath(startX, startY, goalX, goalY);
    if (goal == kNone) {
        path->PrependPoint(std::int16_t(startX * kCellPixels), std::int16_t(startY * kCellPixels));
    } else {
        for (int n = goal; n != kNone; n = nodes[n].parent)
            path->PrependPoint(std::int16_t(nodes[n].x * kCellPixels),
                               std::int16_t(nodes[n].y * kCellPixels));
    }
    for (const SEARCHNODE& n : nodes)
        byCell[CellIndex(n.x, n.y)] = kNone;
    nodes.clear();
    stack.clear();
}

int PATHFINDER::FindPath(int sx, int sy, int gx, int gy) {
    openHead = kNone;
    if (!CellOnMap(sx, sy)) return kNone;
    Insert(NewNode(kNone, sx, sy, 0, gx, gy));
    for (;;) {
        const int best = ReturnBestNode();
        if (best == kNone) return kNone;
        if (nodes[best].x == gx && nodes[best].y == gy) return best;
        GenerateSuccessors(best, gx, gy);
    }
}

bool PATHFINDER::IsFree(int x, int y) {
    if (!CellOnMap(x, y) || grid->GetA(x, y) != kWalkable) return false;
    grid->SetC(x, y, kWalkable);
    return true;
}

int PATHFINDER::ReturnBestNode() {
    const int best = openHead;
    if (best != kNone) {
        openHead = nodes[best].next;
        nodes[best].closed = true;
    }
    return best;
}

void PATHFINDER::GenerateSuccessors(int node, int gx, int gy) {
    const int x = nodes[node].x;
    const int y = nodes[node].y;
    const STEP* steps = eight ? kEight : kFour;
    const int count = eight ? 8 : 4;
    for (int i = 0; i < count; ++i)
        if (IsFree(x + steps[i].dx, y + steps[i].dy))
            AddSuccessor(node, x + steps[i].dx, y + steps[i].dy, gx, gy);
}

void PATHFINDER::AddSuccessor(int parent, int x, int y, int gx, int gy) {
    const std::int32_t g = nodes[parent].g + kStepCost;
    const int known = byCell[CellIndex(x, y)];
    if (known == kNone) {
        const int node = NewNode(parent, x, y, g, gx, gy);
        Insert(node);
        nodes[parent].child[nodes[parent].childCount++] = std::int16_t(node);
        return;
    }
    nodes[parent].child[nodes[parent].childCount++] = std::int16_t(known);
    SEARCHNODE& k = nodes[known];
    if (g < k.g) {
        k.parent = std::int16_t(parent);
        k.g = g;
        k.f = g + k.h;
        if (k.closed) PropagateDown(known);
    }
}

int PATHFINDER::NewNode(int parent, int x, int y, int g, int gx, int gy) {
    SEARCHNODE n{};
    n.h = Estimate(x, y, gx, gy);
    n.g = g;
    n.f = g + n.h;
    n.x = std::int16_t(x);
    n.y = std::int16_t(y);
    n.parent = std::int16_t(parent);
    n.next = kNone;
    nodes.push_back(n);
    const int index = int(nodes.size()) - 1;
    byCell[CellIndex(x, y)] = std::int16_t(index);
    return index;
}

void PATHFINDER::Insert(int node) {
    const std::int32_t f = nodes[node].f;
    std::int16_t* link = &openHead;
    while (*link != kNone && nodes[*link].f < f)
        link = &nodes[*link].next;
    nodes[node].next = *link;
    *link = std::int16_t(node);
}

// Passes node's g on to child; true when the child improved.
bool PATHFINDER::Lower(int node, int child) {
    SEARCHNODE& c = nodes[child];
    const std::int32_t g = nodes[node].g + kStepCost;
    if (g >= c.g) return false;
    c.g = g;
    c.f = g + c.h;
    c.parent = std::int16_t(node);
    return true;
}

void PATHFINDER::PropagateDown(int node) {
    for (int i = 0; i < nodes[node].childCount; ++i)
        if (Lower(node, nodes[node].child[i])) stack.push_back(nodes[node].child[i]);
    while (!stack.empty()) {
        const int top = stack.back();
        stack.pop_back();
        for (int i = 0; i < nodes[top].childCount; ++i)
            if (Lower(top, nodes[top].child[i])) stack.push_back(nodes[top].child[i]);
    }
}
