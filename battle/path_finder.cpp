/*
 * Searches the walkable cells best first, by steps taken plus squared distance to the goal, and
 * prepends the walk found to a list as pixel points. FindPath alternates between taking the best
 * waiting node and offering its neighbours; a cheaper way to a known node goes through SetG and,
 * if that node was expanded, PropagateDown. Nodes are named by their index in nodes, and byCell
 * finds them by cell. OPEN is either buckets by f or one linked list, both threaded through the
 * nodes' next.
 */
#include "battle/path_finder.h"

#include "battle/map_cells.h"
#include "battle/moves.h"
#include "battle/node_list.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::int16_t kWalkable = 15;
// Diagonal steps cost the same as straight ones. The estimate can exceed the steps left (9 for a
// goal three cells along a row), so the first walk to reach the goal need not be the shortest.
constexpr std::int32_t kStepCost = 1;

struct STEP {
    std::int8_t dx, dy;
};
constexpr STEP kEight[8] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
constexpr STEP kFour[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// The squared distance; a goal absurdly far off the map is held at a size
// that g can still be added to.
std::int32_t Estimate(int x, int y, int gx, int gy) {
    constexpr std::int64_t kFar = 1 << 16; // past this the estimate is held anyway
    const std::int64_t dx = std::clamp<std::int64_t>(std::int64_t(x) - gx, -kFar, kFar);
    const std::int64_t dy = std::clamp<std::int64_t>(std::int64_t(y) - gy, -kFar, kFar);
    return std::int32_t(std::min<std::int64_t>(dx * dx + dy * dy, std::int64_t(1) << 30));
}

} // namespace

PATHFINDER::PATHFINDER() : top(kBuckets, kNone), bottom(kBuckets, kNone), byCell(kMapCells, kNone) {
    nodes.reserve(kMapCells);
}

void PATHFINDER::FindPathToList(int startX, int startY, int goalX, int goalY, NODELIST* path,
                                MOVES* movesGrid, int eightNeighbours) {
    walkLayer = movesGrid->MoveLayer();
    seenLayer = movesGrid->SightLayer();
    eight = eightNeighbours;
    const int goal = FindPath(startX, startY, goalX, goalY);
    if (goal == kNone) {
        path->PrependPoint(std::int16_t(startX * kCellPixels), std::int16_t(startY * kCellPixels));
    } else {
        // Every parent has a g one below its child's, so the chain ends at the start.
        for (int n = goal; n != kNone; n = nodes[n].parent)
            path->PrependPoint(std::int16_t(nodes[n].x * kCellPixels),
                               std::int16_t(nodes[n].y * kCellPixels));
    }
    // Only the cells this search met are reset, so this has to run before nodes is emptied.
    for (const SEARCHNODE& n : nodes)
        byCell[CellIndex(n.x, n.y)] = kNone;
    nodes.clear();
    stack.clear();
    ClearOpen();
}

// A goal off the map matches no node, so the search then runs until OPEN is empty and gives kNone.
// The start is inserted without a check that it is walkable.
int PATHFINDER::FindPath(int sx, int sy, int gx, int gy) {
    ClearOpen();
    if (!CellOnMap(sx, sy)) return kNone;
    Insert(NewNode(kNone, sx, sy, 0, gx, gy));
    for (;;) {
        const int best = ReturnBestNode();
        if (best == kNone) return kNone;
        if (nodes[best].x == gx && nodes[best].y == gy) return best;
        GenerateSuccessors(best, gx, gy);
    }
}

// Besides testing the cell, this marks it as examined in the sight layer, even when it already has
// a node.
bool PATHFINDER::IsFree(int x, int y) {
    if (!CellOnMap(x, y) || walkLayer[CellIndex(x, y)] != kWalkable) return false;
    seenLayer[CellIndex(x, y)] = kWalkable;
    return true;
}

// Takes the waiting node at the front of OPEN: in bucket form the newest of the lowest f, in list
// form the head, whatever its f.
int PATHFINDER::ReturnBestNode() {
    int best = kNone;
    if (bucketed) {
        for (std::size_t w = firstWord; w < filled.size() && best == kNone; ++w) {
            if (!filled[w]) {
                firstWord = w + 1;
                continue;
            }
            const int f = int(w * 64) + std::countr_zero(filled[w]);
            best = top[f];
            top[f] = nodes[best].next;
            if (top[f] == kNone) {
                bottom[f] = kNone;
                filled[w] &= filled[w] - 1;
            }
        }
    } else if (openHead != kNone) {
        best = openHead;
        openHead = nodes[best].next;
        // Removing the head removes its pair with the next node. When that was the last descent,
        // the list is sorted again and can go back into buckets.
        if (openHead != kNone && Descent(best, openHead) && --descents == 0 && bucketable)
            ListToBuckets();
    }
    if (best != kNone) nodes[best].closed = true;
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

// A known neighbour is recorded as a child even when it gains nothing now, because a later drop in
// the parent's g may still improve it. A node is expanded once at most, so it gets no more than
// eight children.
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
    if (g < nodes[known].g) {
        nodes[known].parent = std::int16_t(parent);
        SetG(known, g);
        // A waiting node has no children yet, so only an expanded one has anything to pass on.
        if (nodes[known].closed) PropagateDown(known);
    }
}

int PATHFINDER::NewNode(int parent, int x, int y, int g, int gx, int gy) {
    SEARCHNODE& n = nodes.emplace_back();
    n.h = Estimate(x, y, gx, gy);
    n.g = g;
    n.f = g + n.h;
    n.x = std::int16_t(x);
    n.y = std::int16_t(y);
    n.parent = std::int16_t(parent);
    n.next = kNone;
    const int index = int(nodes.size()) - 1;
    byCell[CellIndex(x, y)] = std::int16_t(index);
    return index;
}

// A new node goes before the first waiting node whose f is not less than its
// own. That keeps the number of descents as it was.
void PATHFINDER::Insert(int node) {
    const std::int32_t f = nodes[node].f;
    // One f outside the buckets keeps OPEN a list for the rest of the search; ClearOpen allows
    // buckets again.
    if (f < 0 || f >= kBuckets) {
        if (bucketed) BucketsToList();
        bucketable = false;
    }
    if (bucketed) {
        PushBucket(node);
        return;
    }
    // With waiting f of 5, 9, 6, a new 7 goes before the 9, giving 5, 7, 9, 6: still one descent.
    // Among equals the newest comes first, as in PushBucket.
    std::int16_t* link = &openHead;
    while (*link != kNone && nodes[*link].f < f)
        link = &nodes[*link].next;
    nodes[node].next = *link;
    *link = std::int16_t(node);
}

// A waiting node whose g is lowered keeps its place in OPEN: OPEN turns into
// its list form, which may now be out of f order around the node.
void PATHFINDER::SetG(int node, std::int32_t g) {
    SEARCHNODE& n = nodes[node];
    if (n.closed) {
        n.g = g;
        n.f = g + n.h;
        return;
    }
    // The walk below starts at openHead, which reaches the waiting nodes only in list form.
    if (bucketed) BucketsToList();
    int prev = kNone;
    for (int i = openHead; i != node; i = nodes[i].next)
        prev = i;
    const int next = n.next;
    // Only the pairs on either side of the node can change, so they are counted out with the old f
    // and back in with the new. Lowering the 8 in 5, 8, 9 to 4 makes one descent, which goes when
    // the 5 is taken.
    descents -= (prev != kNone && Descent(prev, node)) + (next != kNone && Descent(node, next));
    n.g = g;
    n.f = g + n.h;
    descents += (prev != kNone && Descent(prev, node)) + (next != kNone && Descent(node, next));
    if (descents == 0 && bucketable) ListToBuckets();
}

bool PATHFINDER::Descent(int a, int b) const {
    return nodes[a].f > nodes[b].f;
}

void PATHFINDER::ClearOpen() {
    for (std::size_t w = 0; w < filled.size(); ++w)
        for (std::uint64_t bits = filled[w]; bits; bits &= bits - 1) {
            const int f = int(w * 64) + std::countr_zero(bits);
            top[f] = bottom[f] = kNone;
        }
    filled.fill(0);
    // Past the last word means no bucket is filled; PushBucket and ListToBuckets pull it back with
    // min.
    firstWord = filled.size();
    openHead = kNone;
    bucketed = bucketable = true;
    descents = 0;
}

void PATHFINDER::PushBucket(int node) {
    const int f = nodes[node].f;
    nodes[node].next = top[f];
    top[f] = std::int16_t(node);
    if (bottom[f] == kNone) bottom[f] = std::int16_t(node);
    // An f of 130 is bit 2 of word 2.
    filled[f / 64] |= std::uint64_t(1) << (f % 64);
    firstWord = std::min<std::size_t>(firstWord, f / 64);
}

// The buckets in f order, each from its newest node, are the list.
void PATHFINDER::BucketsToList() {
    std::int16_t* link = &openHead;
    for (std::size_t w = 0; w < filled.size(); ++w)
        for (std::uint64_t bits = filled[w]; bits; bits &= bits - 1) {
            const int f = int(w * 64) + std::countr_zero(bits);
            *link = top[f];
            // The bottom node's next is where the following bucket's top gets linked, so the
            // joining needs no walk through the nodes.
            link = &nodes[bottom[f]].next;
            top[f] = bottom[f] = kNone;
        }
    *link = kNone;
    filled.fill(0);
    firstWord = filled.size();
    bucketed = false;
    descents = 0;
}

// A sorted list back into buckets, keeping the order within each f.
void PATHFINDER::ListToBuckets() {
    // Needs a list without descents and each f within the buckets. Nodes are added at the bottom,
    // since pushing them on top would reverse those of equal f.
    for (int i = openHead; i != kNone;) {
        const int next = nodes[i].next;
        const int f = nodes[i].f;
        nodes[i].next = kNone;
        if (bottom[f] == kNone)
            top[f] = std::int16_t(i);
        else
            nodes[bottom[f]].next = std::int16_t(i);
        bottom[f] = std::int16_t(i);
        filled[f / 64] |= std::uint64_t(1) << (f % 64);
        firstWord = std::min<std::size_t>(firstWord, f / 64);
        i = next;
    }
    openHead = kNone;
    bucketed = true;
}

// Passes node's g on to child; true when the child improved.
bool PATHFINDER::Lower(int node, int child) {
    const std::int32_t g = nodes[node].g + kStepCost;
    // The strict test also ends the passing on: children can point back at each other, but each
    // round must lower a g.
    if (g >= nodes[child].g) return false;
    SetG(child, g);
    nodes[child].parent = std::int16_t(node);
    return true;
}

void PATHFINDER::PropagateDown(int node) {
    for (int i = 0; i < nodes[node].childCount; ++i)
        if (Lower(node, nodes[node].child[i])) stack.push_back(nodes[node].child[i]);
    while (!stack.empty()) {
        // This top is a node index and hides the bucket array of the same name.
        const int top = stack.back();
        stack.pop_back();
        for (int i = 0; i < nodes[top].childCount; ++i)
            if (Lower(top, nodes[top].child[i])) stack.push_back(nodes[top].child[i]);
    }
}
