/*
 * Judges a battle record against its tile map and adds an error to the Diagnostics for each rule
 * it breaks. CheckBattle first compares the record's own numbers and flags, then turns enemies,
 * boxes and the goal into one list of things on map cells. CheckPlacement looks at where each
 * thing stands, while CheckReach floods the map from the heroes' start cells and from each enemy.
 * No check stops the ones after it, so one run reports all their errors together. Grids are
 * indexed row first, [y][x], while a Cell is written {x, y}.
 */
#include "tools/om2-data/battle_checks.h"

#include "data/goal.h"
#include "data/quest.h"
#include "tools/om2-data/enemies.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace content {

namespace {

using Grid = std::array<std::array<int, kMapWidth>, kMapHeight>;

// Up, down, left and right as {x, y}. There are no diagonals, so two cells that touch only at a
// corner are two steps apart, and a hero at a box's corner is not beside it.
constexpr std::array<Cell, 4> kSteps{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

bool OnMap(Cell c) {
    return c.x >= 0 && c.x < kMapWidth && c.y >= 0 && c.y < kMapHeight;
}

std::string CellText(Cell c) {
    return std::to_string(c.x) + "," + std::to_string(c.y);
}

struct Ground {
    const BattleSource& battle;
    std::span<const TILE> tiles;

    // The map cell holds a tile number that indexes tiles directly, so the span must reach past
    // the largest number the map uses, and c must be on the map.
    const TILE& TileAt(Cell c) const { return tiles[battle.record.quest.cells[c.y][c.x]]; }
    bool Walkable(Cell c) const { return TileAt(c).GetMoveClass() == 1; }
    // Wider than Walkable: a tile of any move class but 0 lets a shot pass, and so does a class 0
    // tile marked see-through. A class 2 tile, for example, stops walkers but not arrows.
    bool SightOpen(Cell c) const {
        return TileAt(c).GetMoveClass() != 0 || TileAt(c).IsSeeThrough() != 0;
    }
};

// What stands on the map at the start: enemies walk; boxes and the goal
// object stay, block the way, and are opened from a cell beside them.
struct Thing {
    Where where;
    Cell cell;
    bool opened; // a box or the goal object
    const char* what;
};

// Turns a pixel position into the cell that contains it, by whole division: x = kCellPixels - 1 is
// still column 0, x = kCellPixels is column 1. Positions must lie on the map, because the grids
// are indexed with the result.
Cell CellOf(std::int16_t x, std::int16_t y) {
    return {x / kCellPixels, y / kCellPixels};
}

std::vector<Thing> ThingsOf(const BattleSource& b) {
    std::vector<Thing> out;
    // enemyLines and boxLines run parallel to the record's vectors: entry i is the source line of
    // enemy or box i, and errors about that thing point there.
    for (std::size_t i = 0; i < b.record.enemies.size(); ++i) {
        const CREATURE& c = b.record.enemies[i].creature;
        out.push_back({b.enemyLines[i], CellOf(c.x, c.y), false, "enemy"});
    }
    for (std::size_t i = 0; i < b.record.boxes.size(); ++i)
        out.push_back({b.boxLines[i], CellOf(b.record.boxes[i].x, b.record.boxes[i].y), true,
                       "treasure box"});
    // Only these two goal kinds put something on the map; with any other kind the goal's x and y
    // are not looked at.
    const GOAL& g = b.record.quest.goal;
    if (g.kind == GOAL_FIND_ITEM)
        out.push_back({b.goalLine, CellOf(g.x, g.y), true, "goal object"});
    if (g.kind == GOAL_DEFEAT_GOAL_ENEMY)
        out.push_back({b.goalEnemyLine, CellOf(g.x, g.y), false, "goal enemy"});
    return out;
}

// Every cell reached from the sources over walkable cells that no box or
// goal object blocks (enemies move, so they block nothing here).
Grid Flood(const Ground& ground, const Grid& blocked, const std::vector<Cell>& from) {
    Grid seen{};
    std::deque<Cell> queue;
    // Sources are tested for walkable ground but not against blocked. A source on a forbidden tile
    // adds nothing, so the grid stays empty if there is no other.
    for (Cell c : from)
        if (ground.Walkable(c) && !seen[c.y][c.x]) {
            seen[c.y][c.x] = 1;
            queue.push_back(c);
        }
    while (!queue.empty()) {
        Cell c = queue.front();
        queue.pop_front();
        for (Cell s : kSteps) {
            Cell n{c.x + s.x, c.y + s.y};
            if (!OnMap(n) || seen[n.y][n.x] || blocked[n.y][n.x] || !ground.Walkable(n)) continue;
            // Marked when queued, not when taken out, so a cell enters the queue once even if
            // several neighbours lead to it.
            seen[n.y][n.x] = 1;
            queue.push_back(n);
        }
    }
    return seen;
}

// Cells within kShotReach steps of the heroes' ground over open sight.
Grid ShotReach(const Ground& ground, const Grid& heroes) {
    Grid dist;
    // -1 means not reached, since 0 is already the distance of the heroes' own ground.
    for (auto& row : dist)
        row.fill(-1);
    std::deque<Cell> queue;
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x)
            if (heroes[y][x]) {
                dist[y][x] = 0;
                queue.push_back({x, y});
            }
    while (!queue.empty()) {
        Cell c = queue.front();
        queue.pop_front();
        // Cells at the limit are kept but not expanded. If the heroes' ground ends at column 2
        // with open water to the right, column 9 of that row gets distance 7 and column 10 stays
        // -1. All sources start in the queue at 0, so the first distance a cell gets is its
        // shortest.
        if (dist[c.y][c.x] == kShotReach) continue;
        for (Cell s : kSteps) {
            Cell n{c.x + s.x, c.y + s.y};
            if (!OnMap(n) || dist[n.y][n.x] >= 0 || !ground.SightOpen(n)) continue;
            dist[n.y][n.x] = dist[c.y][c.x] + 1;
            queue.push_back(n);
        }
    }
    return dist;
}

// Needs a grid from Flood, where 0 means not reached; the -1 of a ShotReach grid would count as
// true. The cell c itself is not looked at, because a box blocks its own cell.
bool NextTo(const Grid& reach, Cell c) {
    for (Cell s : kSteps) {
        Cell n{c.x + s.x, c.y + s.y};
        if (OnMap(n) && reach[n.y][n.x]) return true;
    }
    return false;
}

void CheckPlacement(const Ground& ground, const std::vector<Thing>& things,
                    const StartCells& starts, const BattleSource& b, Diagnostics& diag) {
    for (std::size_t i = 0; i < things.size(); ++i) {
        const Thing& t = things[i];
        if (!ground.Walkable(t.cell))
            diag.Error(t.where, std::string("the ") + t.what + " at " + CellText(t.cell) +
                                    " stands on a tile nobody may walk on");
        for (std::size_t s = 0; s < starts.size(); ++s)
            if (starts[s] == t.cell)
                diag.Error(t.where, std::string("the ") + t.what + " at " + CellText(t.cell) +
                                        " stands on the start cell of hero " + std::to_string(s));
        // Comparing only with earlier things reports each pair once, on the line of the later one.
        // Three things in one cell give three errors: one for the second thing and two for the
        // third.
        for (std::size_t j = 0; j < i; ++j)
            if (things[j].cell == t.cell)
                diag.Error(t.where, std::string("the ") + t.what + " at " + CellText(t.cell) +
                                        " shares its cell with the " + things[j].what +
                                        " of line " + std::to_string(things[j].where.line));
    }
    for (std::size_t s = 0; s < starts.size(); ++s)
        if (!ground.Walkable(starts[s]))
            diag.Error(b.mapLine, "hero " + std::to_string(s) + " starts at " +
                                      CellText(starts[s]) + ", a tile nobody may walk on");
}

void CheckReach(const Ground& ground, const std::vector<Thing>& things, const StartCells& starts,
                Diagnostics& diag) {
    Grid blocked{};
    for (const Thing& t : things)
        if (t.opened) blocked[t.cell.y][t.cell.x] = 1;
    // One flood from all start cells together, so a box passes when any one of the heroes can get
    // beside it.
    Grid heroes = Flood(ground, blocked, {starts.begin(), starts.end()});
    Grid shots = ShotReach(ground, heroes);
    for (const Thing& t : things) {
        if (t.opened) {
            if (!NextTo(heroes, t.cell))
                diag.Error(t.where, std::string("no hero can stand beside the ") + t.what + " at " +
                                        CellText(t.cell) + " to open it");
            continue;
        }
        // The enemy may walk before it is met, so its whole ground is compared with the heroes'
        // ground and shot range, not just its first cell. An enemy placed on a forbidden tile has
        // no ground at all and is reported here as well as by CheckPlacement.
        Grid enemyGround = Flood(ground, blocked, {t.cell});
        bool met = false;
        for (int y = 0; y < kMapHeight && !met; ++y)
            for (int x = 0; x < kMapWidth && !met; ++x)
                met = enemyGround[y][x] && (heroes[y][x] || shots[y][x] >= 0);
        if (!met)
            diag.Error(t.where, std::string("the ") + t.what + " at " + CellText(t.cell) +
                                    " can neither reach the heroes nor be reached by them");
    }
}

} // namespace

// Here counter is the number the player sees, not the stored one. The same pairs are spelled out
// in CheckBattle's error text, so the two must change together.
bool GoalEnemyAllowed(int quest, int counter) {
    switch (quest) {
    case 0:
        return counter == 9 || counter == 10;
    case 1:
        return counter == 3 || counter == 10;
    case 2:
        return counter == 3 || counter == 4 || counter == 8 || counter == 10;
    default:
        return false;
    }
}

void CheckBattle(const BattleSource& b, std::span<const TILE> tiles, int quest, int counter,
                 Diagnostics& diag) {
    const QUESTIMAGE& q = b.record.quest;
    // The record holds its battle number in stored form, so the player's counter goes through
    // StoredBattleNumber before the two are compared.
    if (q.questNumber != quest || q.battleNumber != StoredBattleNumber(counter))
        diag.Error(b.mapLine, "the record's quest and battle numbers do not match its file");
    if (q.goal.kind == GOAL_DEFEAT_GOAL_ENEMY && !GoalEnemyAllowed(quest, counter))
        diag.Error(b.goalLine, "the game has no victory text for a goal enemy in battle " +
                                   std::to_string(counter) + " of quest " + std::to_string(quest) +
                                   " (goal enemies: quest 0 battles 9, 10; quest 1 battles 3, "
                                   "10; quest 2 battles 3, 4, 8, 10)");
    for (const TBOX& box : b.record.boxes)
        if (box.frame != 0 || box.unopened != 1)
            diag.Error(b.mapLine, "a treasure box must start closed");
    if (b.record.enemies.empty() && q.goal.kind == GOAL_DEFEAT_ALL)
        diag.Error(b.mapLine, "a battle to defeat all enemies needs enemies");
    Ground ground{b, tiles};
    std::vector<Thing> things = ThingsOf(b);
    // Looked up with the record's stored battle number, not with counter.
    const StartCells& starts = HeroStartCells(quest, q.battleNumber);
    CheckPlacement(ground, things, starts, b, diag);
    CheckReach(ground, things, starts, diag);
}

} // namespace content
