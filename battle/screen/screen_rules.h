// The battle screen's rules that need no window: what a timer tick does, the
// edge-scroll code of a mouse point, where a left or right click goes, what
// the end of a battle shows and does, and the training arena with its
// opponent's cell. The screen (play_wnd_proc.cpp, screen_input.cpp,
// battle_start.cpp, battle_end.cpp) acts on their answers.
#pragma once

#include "w32/base.h"

#include <cstdint>

class RANDOM;

// --- The timer tick ----------------------------------------------------------

enum class TICKSTEP {
    Nothing,    // a result is pending: not even counted
    Held,       // the hold flag is set: counted only
    Paused,     // the pause counter was 1 and now holds 2
    WalkHero,   // the heroes' side with a walk under way: MoveHero
    Scroll,     // the heroes' side otherwise: the edge scroll, then a redraw if it moved
    EnemyWaits, // the enemies' side while the wait flag holds and fewer than 3 ticks passed
    EnemyStep,  // the enemies' side: the wait flag := 0 and one EnemyTurn step
};

// The words a tick reads; DecideTick counts the tick and moves the pause
// counter in place, as the tick itself does.
struct TICKWORDS {
    int result = 0; // the battle result of the game flags
    int hold = 0;
    int pause = 0;
    int side = 0;
    int walking = 0;
    int wait = 0;
    std::int32_t counter = 0;
};
TICKSTEP DecideTick(TICKWORDS& words);

// --- The mouse -----------------------------------------------------------------

// The edge-scroll code of a window point: 1 right of the view (x > 784), 2
// left of it (x < 16), plus 30 below (y > 584) or 40 above (y < 16).
std::int16_t EdgeScrollCode(int x, int y);

enum class LEFTCLICK {
    Ignore,
    Minimap,    // strictly inside the minimap: CheckCenterWithMap centres the view
    ChooseHero, // no command: the object under the click is asked for a hero still to act
    MoveStep,   // mode 9
    OpenStep,   // mode 11
    ItemStep,   // mode 12
    AttackStep, // mode 14
    MagicStep,  // mode 15
};
// Where a left click at window point p goes. Nothing on the enemies' side or
// while the edge-scroll code is set; the map takes 128 <= x <= 784 and
// 16 <= y <= 583.
LEFTCLICK RouteLeftClick(w32::POINT p, int side, int scrollCode, int mode, int walking);

// Whether a right click at p asks the map for an information dialog: not on
// the enemies' side; the map takes 128 <= x <= 784 and 16 <= y <= 584.
bool RightClickAsksMap(w32::POINT p, int side);
// The information dialog for what ObjectAt found: 39 for an enemy or a goal
// enemy (the goal with index 2), 38 for a hero, 0 for anything else.
int InfoDialogFor(std::uint16_t object, int index);

// --- The end of a battle -------------------------------------------------------

// What the end of a battle is given.
struct BATTLEEND {
    int result = 0;      // 1 won, 2 lost, 0 (the training's Exit)
    int goalKind = 0;    // K
    int goalState = 0;   // 32 once the goal object is found
    int openObjects = 0; // after CountRemaining
    int training = 0;
    int counter = 1; // the battle counter, 1 to 11
    int quest = 0;
    int exitKind = 0; // as the game flags hold it before the end
};

enum class ENDNOTICE {
    None,
    Training,     // 717 "You have won the training session."
    Victory,      // 650 "You have defeated all the enemies."
    VictoryGenie, // 840 ... "Now,\nyou will meet with the genie."
    QuestEnd,     // dialog 40
    QuestEndLate, // dialog 61
    TreasureDone, // dialog 48
    Defeat,       // 614 "Your party was defeated. Try again."
};

struct BATTLEENDPLAN {
    ENDNOTICE notice = ENDNOTICE::None;
    // The battle goes on: 650, dialog 47, result 0, goal kind + 8, and the
    // label of the redraw (1: boxes left at the first test, 2: at the second).
    int goesOn = 0;
    int exitKind = 0; // after the notice
    bool copyPartyOut = false;
    bool nextBattle = false;     // PROGRESS::NextBattle
    bool servicesFollow = false; // the quest re-read and dialog 19 (exit kind not 0)
};
BATTLEENDPLAN DecideBattleEnd(const BATTLEEND& in);

// The command that follows the genie's answer after a battle: 174 for 248,
// 142 for 209, else 111 (the main menu).
int CommandAfterServices(int answer);

// --- The training arena -------------------------------------------------------

// The arena's 1200 tiles, row by row: a walled checkerboard in columns 14
// to 25 and rows 9 to 20 on plain ground.
void BuildTrainingArena(std::uint16_t cells[1200]);
// The opponent's map position from two draws: column 15 to 24, then row 10
// to 16.
std::uint32_t DrawTrainingOpponentCell(RANDOM& random);
