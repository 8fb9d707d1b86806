/*
 * Carries the heroes' side from one action to the next by rebuilding the battle's cell list,
 * copying it into the highlights and redrawing. ActionComplete and EndTurn finish in
 * ListNextUnits, where a listing that comes out empty switches the side by itself. A walk advances
 * one cell per MoveHero call and closes through EndWalk. The enemy turn and the resurrect dialog
 * are reached through two function pointers that may be null.
 */
#include "battle/turn/turn_engine.h"

#include "battle/screen/battle.h"
#include "battle/grid/node_list.h"
#include "battle/screen/panel_buttons.h"
#include "battle/screen/battle_words.h"
#include "battle/commands/command_busy.h"
#include "data/fatal.h"
#include "data/game_flags.h"
#include "shell/breadcrumb.h"
#include "shell/command_ids.h"
#include "shell/hook_registry.h"
#include "shell/process.h"
#include "ui/message_box.h"
#include "ui/res_strings.h"

#include "w32.h"

#include <cstdio>
#include <string>

using namespace w32;

namespace {

ENEMYTURNSTARTER enemyTurnStarter = nullptr;
RESURRECTCHOOSER resurrectChooser = nullptr;
// Runs during static initialisation. Because of the &&, the second hook is registered only when
// the first registration succeeds.
const bool kRegistered = RegisterHook("EnemyTurnStarter", &enemyTurnStarter) &&
                         RegisterHook("ResurrectChooser", &resurrectChooser);

// Draws at once instead of waiting for WM_PAINT, so the DC taken here must be released here. The
// label is set first and is in place while Draw runs.
void Redraw(BATTLE& battle, HWND window, const char* label) {
    HDC dc = GetDC(window);
    SetStep(label);
    battle.Draw(dc);
    ReleaseDC(window, dc);
}

// What follows a hero's action or End Turn: the heroes still to act are
// bracketed, or the turn goes to the enemies (and straight back when no
// enemy can act).
void ListNextUnits(BATTLE& battle, HWND window, const char* label) {
    TURNSTATE& turn = *battle.GetTurnState();
    // The listing appends, so both callers take a new cell list first. A result of 0 means the
    // call has already announced the enemies' turn and switched the side.
    if (turn.ListHeroesToAct(battle.GetCellList()) != 0) {
        HighlightCells(battle);
    } else {
        if (enemyTurnStarter) enemyTurnStarter(battle);
        if (turn.ListEnemiesToAct(battle.GetCellList()) == 0) {
            // The empty enemy listing has switched back to the heroes, who are all still marked as
            // acted. Without this reset the next listing would find none and hand the turn over
            // again.
            ResetHeroActions(battle);
            turn.ListHeroesToAct(battle.GetCellList());
            battle.CenterOn(battle.GetHero(battle.GetSelectedHero())->creature.GetLocation());
            HighlightCells(battle);
        }
    }
    UpdatePanelButtons();
    Redraw(battle, window, label);
}

void EndWalk(HWND window) {
    bHeroWalking = 0;
    wCommandBusy = 0;
    // Posted, not sent: the command is handled after the current handler returns, when both flags
    // are already clear.
    PostMessageA(window, WM_COMMAND, cmd::HeroChosen, 0);
}

} // namespace

void ActionComplete(BATTLE& battle, HWND window) {
    // Must come before any listing, which leaves out heroes whose action state is not 0.
    if (HERO* hero = battle.GetCurrentMember()) hero->creature.MarkActed();
    battle.NewCellList();
    HighlightCells(battle);
    Redraw(battle, window, "ActionComplete 1");
    nCommandStep = kNoCommandStep;
    // Once the battle is won, a further call neither posts EndOfBattle again nor passes the turn
    // on.
    if (GameFlags.Get(flags::BattleResult) == flags::ResultWon) return;
    TURNSTATE& turn = *battle.GetTurnState();
    // CountRemaining is the first gate; IsVictory may still refuse when objects are open, and then
    // no win is recorded.
    if (turn.CountRemaining() == 0) {
        if (turn.IsVictory()) {
            GameFlags.Set(flags::BattleResult, flags::ResultWon);
            PostMessageA(window, WM_COMMAND, cmd::EndOfBattle, 0);
        }
        Redraw(battle, window, "ActionComplete 2");
        return;
    }
    ListNextUnits(battle, window, "ActionComplete 3");
}

void EndTurn(BATTLE& battle, HWND window) {
    PARTY& party = *battle.GetParty();
    // With every living hero marked, the listing in ListNextUnits comes out empty, and that is
    // what hands the turn over.
    for (int i = 0; i < party.MemberCount(); ++i)
        if (party.member[i].IsAlive()) party.member[i].creature.MarkActed();
    GameFlags.Set(flags::CommandMode, flags::CommandNone);
    nCommandStep = kNoCommandStep;
    battle.NewCellList();
    ListNextUnits(battle, window, "EndTurn");
}

void TurnCanceled(BATTLE& battle, HWND window) {
    battle.NewCellList();
    nCommandStep = kNoCommandStep;
    // Nobody is marked as acted here, so the hero whose command was dropped is listed again if its
    // action state is still 0.
    battle.GetTurnState()->ListHeroesToAct(battle.GetCellList());
    HighlightCells(battle);
    UpdatePanelButtons();
    Redraw(battle, window, "TurnCanceled");
}

void MoveHero(BATTLE& battle, HWND window) {
    std::uint32_t cell = 0;
    NODELIST* path = battle.GetPath();
    // A missing or used-up path ends the walk and leaves the hero where it stands.
    if (!path || !path->GetFirstPos(&cell)) {
        EndWalk(window);
        return;
    }
    // The position was copied into cell above, so the node can go.
    path->PopFront();
    HERO* hero = battle.GetCurrentMember();
    AssertPointer(hero);
    hero->creature.SetLocation(cell);
    battle.CenterOn(cell);
    Redraw(battle, window, "MoveHero");
    nPauseCounter = 1;
    // Ends the walk on the arriving step itself: a path A, B, C with target C takes three calls,
    // the first putting the hero on its own cell A.
    if (cell == battle.GetWalkTarget()) EndWalk(window);
}

void ResetHeroActions(BATTLE& battle) {
    PARTY& party = *battle.GetParty();
    for (int i = 0; i < party.MemberCount(); ++i)
        if (party.member[i].IsAlive()) party.member[i].creature.ClearActed();
    nCommandStep = kNoCommandStep;
}

void HighlightCells(BATTLE& battle) {
    NODELIST* cells = battle.GetCellList();
    if (!cells) {
        battle.FreeHighlights();
        return;
    }
    // The highlights get a list of their own, so later changes to the cell list do not alter them.
    NODELIST* copy = new NODELIST(*cells);
    AssertPointer(copy);
    battle.SetHighlights(copy);
}

int CountDeadHeroes(BATTLE& battle) {
    PARTY& party = *battle.GetParty();
    int n = 0;
    for (int i = 0; i < party.MemberCount(); ++i)
        if (!party.member[i].IsAlive()) ++n;
    return n;
}

DEADHEROES ListDeadHeroes(BATTLE& battle) {
    DEADHEROES dead{};
    PARTY& party = *battle.GetParty();
    for (int i = 0; i < party.MemberCount(); ++i) {
        if (party.member[i].IsAlive()) continue;
        // The bound protects the five-entry array. With six dead, count is 6 but five are stored,
        // and ResurrectDialogFor(6) then gives -1.
        if (dead.count < 5) dead.index[dead.count] = std::int16_t(i);
        ++dead.count;
    }
    return dead;
}

int ResurrectDialogFor(int n) {
    return n >= 2 && n <= 5 ? 30 - n : -1;
}

int ChooseResurrectTarget(BATTLE& battle) {
    const DEADHEROES dead = ListDeadHeroes(battle);
    if (dead.count == 1) {
        char text[kStringSlotBytes + 40];
        // Text too long for the buffer is cut off. The temporary string lives until snprintf
        // returns, which keeps c_str valid.
        std::snprintf(text, sizeof text, LoadResString(634, 0),
                      std::string(battle.GetHero(dead.index[0])->creature.GetName()).c_str());
        const int answer = ShowMessageBox(hWndMain, text, LoadResString(637, 1), kBoxYesNo);
        return answer == IDYES ? dead.index[0] : -1;
    }
    const int dialog = ResurrectDialogFor(dead.count);
    // Also the way out when nobody is dead, since ResurrectDialogFor(0) is -1.
    if (dialog < 0 || !resurrectChooser) return -1;
    return resurrectChooser(hWndMain, dialog, dead);
}

void SetEnemyTurnStarter(ENEMYTURNSTARTER begin) {
    enemyTurnStarter = begin;
}
void SetResurrectChooser(RESURRECTCHOOSER choose) {
    resurrectChooser = choose;
}

void ActionComplete() {
    ActionComplete(Battle, hWndMain);
}
void EndTurn() {
    EndTurn(Battle, hWndMain);
}
void TurnCanceled() {
    TurnCanceled(Battle, hWndMain);
}
void MoveHero(HWND window) {
    MoveHero(Battle, window);
}
