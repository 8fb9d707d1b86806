// What a player sees of a battle, and nothing more: the map's cells, where
// every figure stands and whether it stands, the HP the information dialogs
// show, which boxes are still shut, where the goal is, the cells the game
// lights up for the command in hand, and the party's packs and gold. Never
// the random numbers, the enemies' plans or anything else the screen hides.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace autoplay {

struct CELL {
    int x = 0, y = 0;
    bool operator==(const CELL&) const = default;
};

// Steps between two cells when a figure may step along the diagonals.
int Steps(CELL a, CELL b);
// How far apart two cells are for a blow, a spell, a potion or an opening:
// a step along a diagonal counts two, as the lit cells show (a Range of 1
// reaches left, right, up and down only).
int Reach(CELL a, CELL b);

// A scroll in a hero's pack as the spell list and its effect line show it:
// "MP Req: 10  HP Eff: -25  Range: 5  Area: N/A".
enum class SPELLKIND { Attack, Heal, SelfHeal, Other };
struct SEENSPELL {
    std::string name; // its line in the spell list
    SPELLKIND kind = SPELLKIND::Other;
    int mpCost = 0, hp = 0, range = 0;
    int area = 1;        // 1: one figure; n: the figures within n - 1 of the target
    bool learned = true; // the hero's Intelligence and Mana are enough for it
};

struct SEENFIGURE {
    CELL cell;
    bool alive = false;
    bool acted = false; // a hero that has had its action this turn
    int hp = 0, maxHp = 0;
    int mp = 0, maxMp = 0;
    int range = 1; // a hero's own sheet shows it
    // The sheets' AP, Hit % (a hero's), DP and Resist (an enemy's).
    int ap = 0, hitPercent = 100, dp = 0, resist = 0;
    int potions = 0;    // a hero's pack: items that heal
    std::string potion; // the first of them, as the items list names it
    std::vector<SEENSPELL> spells;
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
