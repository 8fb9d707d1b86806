// What a player sees of a battle, and nothing more: the map's cells, where
// every figure stands and whether it stands, the HP the information dialogs
// show, which boxes are still shut, where the goal is, the cells the game
// lights up for the command in hand, and the party's packs and gold. Never
// the random numbers, the enemies' plans or anything else the screen hides.
#pragma once

#include <cstdint>
#include <vector>

namespace autoplay {

struct CELL {
    int x = 0, y = 0;
    bool operator==(const CELL&) const = default;
};

// Steps between two cells when a figure may step along the diagonals.
int Steps(CELL a, CELL b);

struct SEENFIGURE {
    CELL cell;
    bool alive = false;
    bool acted = false; // a hero that has had its action this turn
    int hp = 0, maxHp = 0;
    int range = 1;   // a hero's own sheet shows it
    int potions = 0; // a hero's pack: items that heal
};

struct SEENBOX {
    CELL cell;
    bool shut = false;
};

constexpr int kSeenWidth = 40, kSeenHeight = 30;

struct SEENBATTLE {
    // The ground a figure may stand on, row by row (the map's terrain; the
    // figures and boxes on it are in the lists below). Empty: all open.
    std::vector<bool> open;
    std::vector<SEENFIGURE> heroes, enemies;
    std::vector<SEENBOX> boxes;
    int goalKind = 0; // the quest's story names the goal
    CELL goal;
    std::vector<CELL> lit; // the cells the game lights up for the command in hand
    long gold = 0;
};

// Steps along open ground from `from` to every cell (8 neighbours; -1 where
// the ground does not reach), figures and shut boxes counted as in the way
// except at `from` itself and the walker's own cell.
std::vector<int> WalkingSteps(const SEENBATTLE& seen, CELL from, CELL walker);

// Looks at the battle on the screen (the game's Battle).
SEENBATTLE LookAtBattle();

} // namespace autoplay
