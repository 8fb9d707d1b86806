// The path search exactly as the rules read, with linked OPEN and CLOSED
// lists searched from the front: slow, plain, and the measure the battle's
// own search is compared with on many maps.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// Searches a 40 by 30 map for a path, taking the front node of the open list, moving it to the
// closed list and adding its free neighbours. Every node comes from Make and lives until the
// destructor, so the lists, parents and children can share plain pointers. Set walkable before
// calling Find, and use a new object for each search, since closed nodes and examined cells are
// not cleared.
struct LiteralPathSearch {
    struct Node {
        int f = 0, h = 0, g = 0, x = 0, y = 0, tile = 0;
        Node* parent = nullptr;
        // Filled from the front, so the first null ends the children. Eight are enough because a
        // node is expanded once, with at most eight steps.
        Node* child[8] = {};
        Node* next = nullptr;
    };

    // walkable(x, y): aMoves is 15 and the cell is on the map.
    std::function<bool(int, int)> walkable;
    bool eight = true;
    // Both are list heads that stand for no cell; only their next pointer is used.
    Node open, closed;
    std::vector<Node*> stack;
    std::vector<Node*> all;
    std::vector<std::pair<int, int>> examined; // cells IsFree accepted

    ~LiteralPathSearch() {
        for (Node* n : all)
            delete n;
    }

    Node* Make() {
        all.push_back(new Node);
        return all.back();
    }
    bool IsFree(int x, int y) {
        // The bounds come first, so walkable is never asked about a cell off the map.
        if (x < 0 || x >= 40 || y < 0 || y >= 30 || !walkable(x, y)) return false;
        // A cell is recorded each time it is accepted, so it can appear more than once.
        examined.push_back({x, y});
        return true;
    }
    Node* Check(Node& head, int tile) {
        for (Node* n = head.next; n; n = n->next)
            if (n->tile == tile) return n;
        return nullptr;
    }
    void Insert(Node* node) {
        Node* before = &open;
        Node* n = open.next;
        // The strict comparison puts a new node ahead of those with equal f: 5 added to 3, 5, 7
        // goes right after the 3. This decides which of several equal paths is found.
        while (n && n->f < node->f) {
            before = n;
            n = n->next;
        }
        node->next = n;
        before->next = node;
    }
    static void Link(Node* parent, Node* child) {
        for (Node*& c : parent->child)
            if (!c) {
                c = child;
                return;
            }
    }
    // Passes a lowered g on to the descendants. If old drops from 5 to 3, a child at 6 becomes 4
    // and is stacked so that its own children are checked. Only a smaller g is stacked, so the
    // loop ends.
    void PropagateDown(Node* old) {
        for (Node* c : old->child) {
            if (!c) break;
            if (old->g + 1 < c->g) {
                c->g = old->g + 1;
                c->f = c->g + c->h;
                c->parent = old;
                stack.push_back(c);
            }
        }
        while (!stack.empty()) {
            Node* p = stack.back();
            stack.pop_back();
            for (Node* c : p->child) {
                if (!c) break;
                if (p->g + 1 < c->g) {
                    c->g = p->g + 1;
                    c->f = c->g + c->h;
                    c->parent = p;
                    stack.push_back(c);
                }
            }
        }
    }
    void AddSuccessor(Node* parent, int x, int y, int gx, int gy) {
        const int g = parent->g + 1;
        const int tile = x + 40 * y;
        if (Node* waiting = Check(open, tile)) {
            Link(parent, waiting);
            // The waiting node is updated where it stands; it is not inserted again, so its place
            // in the list stays the same.
            if (g < waiting->g) {
                waiting->parent = parent;
                waiting->g = g;
                waiting->f = g + waiting->h;
            }
        } else if (Node* expanded = Check(closed, tile)) {
            Link(parent, expanded);
            if (g < expanded->g) {
                expanded->parent = parent;
                expanded->g = g;
                expanded->f = g + expanded->h;
                PropagateDown(expanded);
            }
        } else {
            Node* n = Make();
            n->parent = parent;
            n->g = g;
            // The squared distance, not a count of steps: 3 across and 4 down gives 25. It can
            // outweigh g, so the path found need not be the shortest.
            n->h = (x - gx) * (x - gx) + (y - gy) * (y - gy);
            n->f = g + n->h;
            n->x = x;
            n->y = y;
            n->tile = tile;
            Insert(n);
            Link(parent, n);
        }
    }
    // The cells from start to goal; the start alone when there is no path.
    std::vector<std::pair<int, int>> Find(int sx, int sy, int gx, int gy) {
        Node* start = Make();
        start->h = start->f = (sx - gx) * (sx - gx) + (sy - gy) * (sy - gy);
        start->x = sx;
        start->y = sy;
        start->tile = sx + 40 * sy;
        open.next = start;
        const int goalTile = gx + 40 * gy;
        // The order matters: among new neighbours with equal f, the one tried last is at the
        // front.
        static const int eightSteps[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0},
                                             {1, 1},   {0, 1},  {-1, 1}, {-1, 0}};
        static const int fourSteps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        for (;;) {
            Node* best = open.next;
            if (!best) return {{sx, sy}};
            open.next = best->next;
            best->next = closed.next;
            closed.next = best;
            if (best->tile == goalTile) {
                std::vector<std::pair<int, int>> path;
                // The parents lead from the goal back to the start, whose parent is null;
                // inserting at the front turns the order round.
                for (Node* n = best; n; n = n->parent)
                    path.insert(path.begin(), {n->x, n->y});
                return path;
            }
            const int count = eight ? 8 : 4;
            for (int i = 0; i < count; ++i) {
                const int* d = eight ? eightSteps[i] : fourSteps[i];
                if (IsFree(best->x + d[0], best->y + d[1]))
                    AddSuccessor(best, best->x + d[0], best->y + d[1], gx, gy);
            }
        }
    }
};
