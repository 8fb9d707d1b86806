// The battle screen's shared words: the state that the screen's timer, the
// turn engine, the hero commands and the enemy turn read and write between
// two window messages. All 0 when the program starts and again at every
// battle start (ResetBattleWords); window thread only.
#pragma once

#include "w32/base.h"

#include <cstdint>

struct ENEMY;

// While set the timer does nothing: the main window has lost the focus to a
// dialog, or the enemy turn is planning or acting.
extern std::int16_t nHoldFlag;
// Counted by every tick while no result is pending; the enemy turn sets it to
// 0 when an enemy starts to plan.
extern std::int32_t nTickCounter;
// After a step that sets it, the next enemy step waits until the tick
// counter has reached 3.
extern std::int32_t bEnemyWait;
// Set to 1 it makes the timer let exactly one tick pass, after which it
// holds 2.
extern std::int16_t nPauseCounter;
// The next paint of the battle shows "It is now your turn." and clears it.
extern std::int16_t nYourTurn;
// The enemy whose turn it is (the goal's enemy record for the goal's enemy);
// null while the heroes have the turn.
extern ENEMY* pActingEnemy;
// 1 from a walk's destination click until the hero has arrived; the timer
// walks the hero one cell every second tick while it is set.
extern std::int32_t bHeroWalking;
// The heroes' command busy word (bits in battle/commands/command_busy.h).
extern w32::WORD wCommandBusy;
// The command menu's step counter: the menu counts it up when it opens and
// when a command is chosen; giving a command up steps it back.
extern std::uint16_t nCommandStep;
enum CommandStep : std::uint16_t {
    kNoCommandStep = 0,       // no before-image held: the next hero in hand is copied afresh
    kFirstMenuStep = 1,       // the menu is up for the hero just taken in hand
    kFirstCommandStep = 2,    // a command chosen from that menu is under way
    kMenuAfterWalkStep = 3,   // the menu is up again after a walk (Move refused)
    kCommandAfterWalkStep = 4 // a command chosen from that menu is under way
};
// Items the hero in hand has given away since its last completed action.
// While it is not 0 the menu hides and refuses Move and Cancel.
extern std::uint16_t nItemsGiven;

// Every word above := 0 (a battle start, a test's fixture).
void ResetBattleWords();
