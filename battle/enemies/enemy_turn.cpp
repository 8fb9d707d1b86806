/*
 * Runs the enemies' side of a battle as a small state machine, one step for each call of
 * EnemyTurn. The phase, kept in a game flag, goes from planning to acting, path finding and
 * walking, then back to acting on arrival. Beside it the acting enemy's own action state tells
 * whether it has yet to act, has moved, is on its second move or is done. Once it is done,
 * ActionCompleteEn passes the turn to the next enemy, to the goal's enemy or to the heroes.
 * BeginEnemyTurn must have set pActingEnemy first, as a null pointer means that the heroes have
 * the turn.
 */
#include "battle/enemies/enemy_turn.h"

#include "battle/screen/battle.h"
#include "battle/enemies/enemy_ai.h"
#include "battle/enemies/enemy_turn_grid.h"
#include "battle/grid/moves.h"
#include "battle/grid/node_list.h"
#include "battle/screen/panel_buttons.h"
#include "battle/turn/turn_engine.h"
#include "battle/screen/battle_words.h"
#include "data/fatal.h"
#include "data/game_flags.h"
#include "data/goal.h"
#include "shell/command_ids.h"
#include "shell/process.h"

#include "w32.h"

using namespace w32;

namespace {

int Phase() {
    return GameFlags.Get(flags::CommandMode);
}
void SetPhase(int phase) {
    GameFlags.Set(flags::CommandMode, phase);
}

// An index past the quest's list stands for the goal's enemy. With 3 enemies, NextLivingEnemy ends
// at 3 and BeginEnemyTurn may set 4; both count.
bool ActsAsGoalEnemy(BATTLE& battle) {
    return battle.GetActingEnemyIndex() >= battle.GetQuest()->GetEnemyCount();
}

// The goal's enemy takes the turn where the goal object stands.
void ActAsGoalEnemy(BATTLE& battle) {
    pActingEnemy = battle.GetGoalEnemy();
    pActingEnemy->creature.SetLocation(battle.GetQuest()->GetGoal()->GetLocation());
}

void ShowActor(BATTLE& battle) {
    const std::uint32_t pos = pActingEnemy->creature.GetLocation();
    battle.CenterOn(pos);
    BracketCell(battle, pos);
}

void DrawEnemyTurn(BATTLE& battle, HWND window, const char* label) {
    RedrawBattle(battle, window, label);
}

void GiveTurnToHeroes(BATTLE& battle, HWND window) {
    // The null pointer is what makes ActionCompleteEn, and so EnemyTurn, leave the battle alone
    // during the heroes' turn.
    pActingEnemy = nullptr;
    ResetHeroActions(battle);
    battle.GetTurnState()->ListHeroesToAct(battle.GetCellList());
    UpdatePanelButtons();
    PARTY& party = *battle.GetParty();
    if (!battle.GetHero(battle.GetSelectedHero())->IsAlive())
        for (int i = 0; i < party.MemberCount(); ++i)
            if (party.member[i].IsAlive()) {
                // The selected hero may have died in the enemy turn; the first living one in party
                // order takes over before the view is centred.
                battle.SetSelectedHero(std::int16_t(i));
                break;
            }
    battle.CenterOn(battle.GetHero(battle.GetSelectedHero())->creature.GetLocation());
    HighlightCells(battle);
    DrawEnemyTurn(battle, window, "ActionCompleteEn 3");
}

void PlanActingEnemy(BATTLE& battle) {
    nHoldFlag = 1;
    SetPhase(kEnemyAct);
    nTickCounter = 0;
    // The goal enemy flag has to be settled before this, since the index then lies past the
    // quest's list and must not be used with GetEnemy.
    if (battle.GetGoalEnemyActs())
        ActAsGoalEnemy(battle);
    else
        pActingEnemy = battle.GetQuest()->GetEnemy(std::uint16_t(battle.GetActingEnemyIndex()));
    battle.FreeEnemyPlan();
    ENEMYAI* plan = new ENEMYAI(pActingEnemy, battle.GetParty(), PlanGroundOf(battle));
    AssertPointer(plan);
    battle.SetEnemyPlan(plan);
    plan->Plan();
    nHoldFlag = 0;
}

// The done state makes the next EnemyTurn call move on to another enemy; the phase is put back to
// planning for that one.
void EndEnemy(bool wait) {
    pActingEnemy->SetActionState(kEnemyDone);
    nHoldFlag = 0;
    SetPhase(kEnemyPlan);
    if (wait) bEnemyWait = 1;
}

// Called before the walk and again after it. The first call lists the reachable cells and returns,
// leaving the phase at path finding, so the next EnemyTurn call starts the walk. With nowhere to
// go the enemy counts as moved and attacks from its place in the same call.
void Act(BATTLE& battle, HWND window) {
    SetPhase(kEnemyFindPath);
    nHoldFlag = 1;
    ENEMY& enemy = *pActingEnemy;
    if (enemy.creature.GetActionState() == kEnemyToAct) {
        if (MoveEnemy(battle, window)) {
            enemy.SetActionState(kEnemyMoved);
            nHoldFlag = 0;
            return;
        }
        enemy.SetActionState(kEnemyMoved);
    }
    const std::int16_t type = battle.GetEnemyPlan()->GetAttackType();
    if (type == kAttackMagic && UseEnemyMagic(battle, window)) return;
    if (type == kAttackPhysical && UseEnemyAttack(battle, window)) return;
    // An enemy that has made its planned move and did not attack ends here. One on its second move
    // goes on instead: its plan had no attack, but the walk may have brought a hero into reach, so
    // its spell and then its blow are tried.
    if (enemy.creature.GetActionState() == kEnemyMoved) {
        EndEnemy(true);
        return;
    }
    if (enemy.spell != kNoSpell && UseEnemyMagic(battle, window)) return;
    if (UseEnemyAttack(battle, window)) return;
    EndEnemy(false);
}

void FindPath(BATTLE& battle) {
    SetPhase(kEnemyWalk);
    ENEMY& enemy = *pActingEnemy;
    const ENEMYAI& plan = *battle.GetEnemyPlan();
    std::uint32_t target = 0;
    plan.GetStart(&target);
    const std::uint32_t at = enemy.creature.GetLocation();
    // An aggressive enemy without an attack, already at its planned destination, heads for the
    // approach cell instead. The changed action state keeps this from happening twice and lets Act
    // try an attack on arrival.
    if (enemy.behavior == kBehaviorAggressive && plan.GetAttackType() == kAttackNone &&
        at == target && enemy.creature.GetActionState() == kEnemyMoved) {
        plan.GetEnd(&target);
        enemy.SetActionState(kEnemySecondMove);
    }
    battle.SetWalkTarget(target);
    NODELIST* path = battle.NewPathList();
    MOVES* grid = battle.GetMoves();
    AssertPointer(grid);
    // Packed positions are map pixels while the path finder takes cells, hence the divisions.
    battle.GetPathFinder()->FindPathToList(PosX(at) / kCellPixels, PosY(at) / kCellPixels,
                                           PosX(target) / kCellPixels, PosY(target) / kCellPixels,
                                           path, grid, 1);
}

int PathNodes(const NODELIST& path) {
    int n = 0;
    for (const NODE& node : path) {
        (void)node;
        ++n;
    }
    return n;
}

void Arrive() {
    SetPhase(kEnemyAct);
    bEnemyWait = 1;
}

// Takes one cell off the path at each call, so that every step is drawn. The walk ends at the
// target or when the list runs out.
void Walk(BATTLE& battle, HWND window) {
    ENEMY& enemy = *pActingEnemy;
    NODELIST* path = battle.GetPath();
    if (enemy.behavior == kBehaviorDefensive && path && PathNodes(*path) == 1) {
        Arrive();
        return;
    }
    std::uint32_t cell = 0;
    if (!path || !path->GetFirstPos(&cell)) { // no path reaches the target: stop here
        Arrive();
        return;
    }
    path->PopFront();
    enemy.creature.SetLocation(cell);
    // ActAsGoalEnemy places the goal's enemy where the goal object stands, so the object has to
    // follow each step or the enemy would be set back to its old cell.
    if (battle.GetGoalEnemyActs()) battle.GetQuest()->GetGoal()->SetLocation(cell);
    battle.CenterOn(cell);
    BracketCell(battle, cell);
    DrawEnemyTurn(battle, window, "EnemyTurn");
    // A path that stops short of the target does not match here; the next call finds the list
    // empty and ends the walk.
    if (cell == battle.GetWalkTarget())
        Arrive();
    else
        nPauseCounter = 1;
}

void BeginEnemyTurnHere(BATTLE& battle) {
    BeginEnemyTurn(battle);
}

} // namespace

void InstallEnemyTurn() {
    SetEnemyTurnStarter(BeginEnemyTurnHere);
}

void BeginEnemyTurn(BATTLE& battle) {
    QUEST& quest = *battle.GetQuest();
    const int count = quest.GetEnemyCount();
    battle.GetSightSets()->Drop(); // the last turn's ranges: memory only
    battle.SetActingEnemyIndex(0);
    // The living enemies are all readied before the first is chosen, because ActionCompleteEn
    // later goes by these states to see who is left.
    for (int i = 0; i < count; ++i)
        if (quest.GetEnemy(std::uint16_t(i))->IsAlive())
            quest.GetEnemy(std::uint16_t(i))->SetActionState(kEnemyToAct);
    if (quest.GetGoal()->GetKind() == GOAL_DEFEAT_GOAL_ENEMY && battle.GetGoalEnemy()->IsAlive())
        battle.GetGoalEnemy()->SetActionState(kEnemyToAct);
    bEnemyWait = 0;
    for (int i = 0; i < count; ++i)
        if (quest.GetEnemy(std::uint16_t(i))->IsAlive()) {
            battle.SetActingEnemyIndex(std::int16_t(i));
            pActingEnemy = quest.GetEnemy(std::uint16_t(i));
            ShowActor(battle);
            return;
        }
    // No listed enemy lives, so the index is put past the list, where ActsAsGoalEnemy holds.
    battle.SetActingEnemyIndex(std::int16_t(count + 1));
    ActAsGoalEnemy(battle);
    ShowActor(battle);
}

// The search starts after the present index and stores its result even when nobody is left. With 4
// enemies and number 2 dead, index 1 leads to 3, and 3 leads to 4, the goal enemy's place.
std::int16_t NextLivingEnemy(BATTLE& battle) {
    QUEST& quest = *battle.GetQuest();
    const int count = quest.GetEnemyCount();
    int i = battle.GetActingEnemyIndex() + 1;
    while (i < count && !quest.GetEnemy(std::uint16_t(i))->IsAlive())
        ++i;
    battle.SetActingEnemyIndex(std::int16_t(i));
    return std::int16_t(i);
}

// Returns 1 when EnemyTurn has nothing more to do in this call, and 0 when it may go on with the
// current phase.
int ActionCompleteEn(BATTLE& battle, HWND window) {
    if (!pActingEnemy) return 1; // the heroes have the turn
    if (pActingEnemy->creature.GetActionState() < kEnemyDone) return 0;
    // For a listed enemy only the index moves on here; pActingEnemy follows in PlanActingEnemy.
    NextLivingEnemy(battle);
    SetPhase(kEnemyPlan);
    battle.NewCellList();
    HighlightCells(battle);
    DrawEnemyTurn(battle, window, "ActionCompleteEn");
    battle.SetGoalEnemyActs(0);
    TURNSTATE& turn = *battle.GetTurnState();
    // Tested before the enemies still to act, so that a lost battle does not hand the turn to a
    // party with nobody alive.
    if (turn.CountLivingHeroes() == 0) {
        GameFlags.Set(flags::BattleResult, flags::ResultLost);
        PostMessageA(window, WM_COMMAND, cmd::EndOfBattle, 0);
        DrawEnemyTurn(battle, window, "ActionCompleteEn 2");
        return 1;
    }
    if (turn.ListEnemiesToAct(battle.GetCellList()) == 0) {
        GiveTurnToHeroes(battle, window);
        return 1;
    }
    if (ActsAsGoalEnemy(battle)) ActAsGoalEnemy(battle);
    ShowActor(battle);
    DrawEnemyTurn(battle, window, "ActionCompleteEn 4");
    return 0;
}

int EnemyTurn(BATTLE& battle, HWND window) {
    if (ActionCompleteEn(battle, window)) return 0;
    if (ActsAsGoalEnemy(battle) &&
        battle.GetQuest()->GetGoal()->GetKind() == GOAL_DEFEAT_GOAL_ENEMY)
        battle.SetGoalEnemyActs(1);
    // The index is past the list but the goal has no enemy to fight, so no phase may run:
    // PlanActingEnemy would ask for an enemy that does not exist.
    if (ActsAsGoalEnemy(battle) && !battle.GetGoalEnemyActs()) return 0;
    switch (Phase()) {
    case kEnemyPlan:
        // Planning and the first Act share one call, so the phase PlanActingEnemy sets is replaced
        // at once by Act.
        PlanActingEnemy(battle);
        Act(battle, window);
        break;
    case kEnemyAct:
        Act(battle, window);
        break;
    case kEnemyFindPath:
        FindPath(battle);
        Walk(battle, window);
        break;
    case kEnemyWalk:
        Walk(battle, window);
        break;
    default:
        break;
    }
    return 0;
}

int EnemyTurn() {
    return EnemyTurn(Battle, hWndMain);
}

// Drops the last enemy's cells, grid and path before building its own. Returns 0 when no cell can
// be reached, and Act then skips the walk.
int MoveEnemy(BATTLE& battle, HWND window) {
    battle.FreeCellList();
    battle.FreeMoves();
    battle.NewPathList();
    MOVES* grid = NewEnemyGrid(battle);
    grid->ComputeMoveRange();
    if (grid->FloodReachable(pActingEnemy->creature.GetLocation()) < 1) return 0;
    grid->ListReachable(battle.NewCellList());
    DrawEnemyTurn(battle, window, "MoveEnemy");
    return 1;
}
