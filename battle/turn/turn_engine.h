// The heroes' side of a turn: the bookkeeping after each hero's action, the
// End Turn button, an abandoned command, a hero's walk, and the two questions
// the resurrect spell asks. Each operation works on a battle object and draws
// on `window` (the main window in the game); the plain forms use the global
// Battle and hWndMain. Window thread only.
#pragma once

#include "w32/base.h"

#include <cstdint>

class BATTLE;

// A hero has finished its action: it is marked as acted, the highlights go,
// and then victory is declared (the result set, WM_COMMAND 150 posted), the
// heroes still to act are bracketed, or the turn goes to the enemies.
void ActionComplete(BATTLE& battle, w32::HWND window);
void ActionComplete();
// The player gives up the rest of the heroes' side: every living hero counts
// as acted and the turn goes to the enemies. No victory test runs.
void EndTurn(BATTLE& battle, w32::HWND window);
void EndTurn();
// A command was abandoned: the heroes still to act are listed and bracketed.
void TurnCanceled(BATTLE& battle, w32::HWND window);
void TurnCanceled();
// One step of a hero's walk: the current member takes the first cell of the
// walk path (its own cell comes first) and the timer skips the next tick. At
// the walk target, or when the path is used up, the walk ends and
// WM_COMMAND 171 reopens the command menu.
void MoveHero(BATTLE& battle, w32::HWND window);
void MoveHero(w32::HWND window);

// Every living member: action state 0; nCommandStep := 0. Dead members keep
// their state.
void ResetHeroActions(BATTLE& battle);
// The highlight list := a copy of the cell list (none when there is no list).
void HighlightCells(BATTLE& battle);
int CountDeadHeroes(BATTLE& battle);

// The dead members, in party order, that the resurrect choice offers.
struct DEADHEROES {
    std::int16_t index[5];
    std::int16_t count; // all the dead, even beyond the five listed
};
DEADHEROES ListDeadHeroes(BATTLE& battle);
// The table dialog that offers n dead heroes (28 for two ... 25 for five), or
// -1 when no dialog serves n.
int ResurrectDialogFor(int n);
// The party index of the member to revive, or -1: one dead member is asked
// about by name (Yes revives it); two to five are offered by the resurrect
// dialog that the battle dialogs install; any other number gives -1.
int ChooseResurrectTarget(BATTLE& battle);

// What the enemies' side does first after the hand-over (it selects the first
// enemy); the enemy turn's, installed by InstallBattleScreen.
using ENEMYTURNSTARTER = void (*)(BATTLE& battle);
// Absent: nothing is done after the hand-over.
void SetEnemyTurnStarter(ENEMYTURNSTARTER begin);
// Runs the resurrect choice and answers the chosen party index; the battle
// dialogs', installed by InstallGameSeams.
using RESURRECTCHOOSER = int (*)(w32::HWND parent, int dialogIndex, const DEADHEROES& dead);
// Absent: two or more dead give -1.
void SetResurrectChooser(RESURRECTCHOOSER choose);
