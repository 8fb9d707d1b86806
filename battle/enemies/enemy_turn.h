// The enemies' side of a battle: every living enemy in the order of the
// battle record, then the goal's enemy (goal kind 2), plans, walks one cell a
// step along its path and strikes or casts with the heroes' resolution and
// scene. The battle screen's timer calls EnemyTurn once a tick on the
// enemies' side; everything here runs on the window thread and draws on
// `window` (the main window in the game).
//
// The step reached is kept in the command mode of the game flags:
// kEnemyPlan, then kEnemyAct, kEnemyFindPath and kEnemyWalk.
#pragma once

#include "battle/screen/battle_words.h"
#include "w32/base.h"

#include <cstdint>

class BATTLE;
struct ENEMY;

constexpr int kEnemyPlan = 0;
constexpr int kEnemyAct = 10;
constexpr int kEnemyFindPath = 9;
constexpr int kEnemyWalk = 8;

// Action states of an enemy within the enemies' side.
constexpr std::int16_t kEnemyToAct = 0;
constexpr std::int16_t kEnemyMoved = 1;
constexpr std::int16_t kEnemySecondMove = 2;
constexpr std::int16_t kEnemyDone = 3;

// Makes BeginEnemyTurn what the turn engine calls after the hand-over.
void InstallEnemyTurn();

// The first living enemy (or the goal's enemy when none lives) is made the
// acting enemy, every living one gets action state 0, the view centres on it.
void BeginEnemyTurn(BATTLE& battle);
// The acting enemy index moves on past the dead; at or above the enemy count
// it stands for the goal's enemy. Returns the new index.
std::int16_t NextLivingEnemy(BATTLE& battle);
// Once the acting enemy is done: the next one is shown, or the battle is
// lost (result 2, WM_COMMAND 150) or the turn goes back to the heroes; 1 when
// the enemies' side has ended, else 0.
int ActionCompleteEn(BATTLE& battle, w32::HWND window);
// One step of the enemies' side. Returns 0.
int EnemyTurn(BATTLE& battle, w32::HWND window);
int EnemyTurn();
// The acting enemy's move range into the battle's grid and cell list; 1 when
// it has a cell to move to besides its own.
int MoveEnemy(BATTLE& battle, w32::HWND window);

// The cell list := the cells within the acting enemy's blow (spell) range;
// 1 when a hero stands in it. The spell list also needs a spell and the MP.
int ListEnemyAttackTargets(BATTLE& battle);
int ListEnemyMagicTargets(BATTLE& battle);
// The acting enemy strikes (casts at) the hero its plan rates best among
// those in range, with the scene; 1 when it did.
int UseEnemyAttack(BATTLE& battle, w32::HWND window);
int UseEnemyMagic(BATTLE& battle, w32::HWND window);
// The further units of an enemy's area spell around a map position: one
// scene for each other hero inside the area, half a second apart.
int AreaEffectE(BATTLE& battle, w32::HWND window, std::uint32_t pos);
