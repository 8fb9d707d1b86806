/*
 * Closes a battle in three ways. CQM_ExitPG gathers the result, goal and progress into a
 * BATTLEEND, lets DecideBattleEnd turn it into a plan, and then either puts the player back into
 * the battle through GoOn or shows a notice and runs TearDown. LeaveBrokenTraining skips the
 * decision and hands TearDown a plan of its own. QuitBattle uses no plan at all. The next screen
 * comes from a posted WM_COMMAND, which is handled only after the current message.
 */
#include "battle/screen/battle_end.h"

#include "battle/screen/battle.h"
#include "battle/screen/battle_screen_hooks.h"
#include "battle/screen/battle_songs.h"
#include "battle/screen/battle_start.h"
#include "battle/enemies/enemy_turn_grid.h"
#include "battle/screen/panel_buttons.h"
#include "battle/screen/screen_rules.h"
#include "battle/turn/turn_engine.h"
#include "data/game_buffers.h"
#include "data/game_flags.h"
#include "data/game_records.h"
#include "data/quest_file.h"
#include "shell/command_ids.h"
#include "shell/process.h"
#include "ui/message_box.h"
#include "ui/res_strings.h"

#include "w32.h"

using namespace w32;

namespace {

constexpr int kTrainingWon = 717;
constexpr int kAllDefeated = 650;
constexpr int kAllDefeatedGenie = 840;
constexpr int kDefeated = 614;
constexpr int kDefeatCaption = 613;
constexpr int kVictoryCaption = 719;
constexpr int kGameCaption = 500;
// Each dialog index used here needs a row in kDialogHooks; RunBattleDialog shows nothing and gives
// 0 for an index it cannot find.
constexpr int kQuestEndDialog = 40;
constexpr int kQuestEndLateDialog = 61;
constexpr int kTreasureLeftDialog = 47;
constexpr int kTreasureDoneDialog = 48;

void Tell(HWND window, int text, int caption) {
    ShowMessageBox(window, LoadResString(text, 0), LoadResString(caption, 1), 0);
}

void ShowNotice(HWND window, ENDNOTICE notice) {
    switch (notice) {
    case ENDNOTICE::Training:
        Tell(window, kTrainingWon, kGameCaption);
        break;
    case ENDNOTICE::Victory:
        Tell(window, kAllDefeated, kVictoryCaption);
        break;
    case ENDNOTICE::VictoryGenie:
        Tell(window, kAllDefeatedGenie, kVictoryCaption);
        break;
    case ENDNOTICE::QuestEnd:
        RunBattleDialog(window, kQuestEndDialog);
        break;
    case ENDNOTICE::QuestEndLate:
        RunBattleDialog(window, kQuestEndLateDialog);
        break;
    case ENDNOTICE::TreasureDone:
        RunBattleDialog(window, kTreasureDoneDialog);
        break;
    case ENDNOTICE::Defeat:
        GameFlags.Set(flags::UnsavedChanges, 1);
        // The song is paused before the box and resumed after it, so PauseForDefeat and
        // ResumeAfterDefeat have to stay on either side of Tell.
        PauseForDefeat();
        Tell(window, kDefeated, kDefeatCaption);
        ResumeAfterDefeat();
        break;
    case ENDNOTICE::None:
        break;
    }
}

// Boxes (or the goal item) remain: the battle goes on with them counted.
void GoOn(HWND window, int at) {
    Tell(window, kAllDefeated, kVictoryCaption);
    RunBattleDialog(window, kTreasureLeftDialog);
    // The won result is withdrawn so that the battle no longer counts as decided, and
    // kGoalContinues records on the goal that it was carried on.
    GameFlags.Set(flags::BattleResult, flags::ResultNone);
    Battle.GetQuest()->GetGoal()->AddKindFlags(kGoalContinues);
    ActionComplete(Battle, window);
    RedrawBattle(Battle, window, at == 1 ? "CQM_ExitPG 1" : "CQM_ExitPG 2");
}

void FreeBattle() {
    Battle.FreeHeroSprites();
    Battle.FreeCellList();
    Battle.FreeHighlights();
    Battle.FreeMoves();
    Battle.FreePath();
    DestroyPanelButtons();
}

void BackToMainMenu(HWND window) {
    nPlayScreen = kFrontEndScreen;
    InvalidateRect(window, nullptr, FALSE);
    PostMessageA(window, WM_COMMAND, cmd::MainMenu, 0);
}

// Steps f and g: the quest's battle read again, then the genie's services
// and what they choose. A failed read has closed the game: nothing follows.
void ToGenieServices(HWND window, bool nextBattle) {
    // Progress moves on before the record is loaded and the services run, so whatever reads
    // QuestProgress from here on finds the next battle.
    if (nextBattle) QuestProgress.NextBattle();
    GameFlags.Set(flags::Training, 0);
    StartTownSong();
    ClearQuestBuffers();
    LoadQuestData(window, GameFlags.Get(flags::QuestNumber));
    if (!IsWindow(window)) return;
    const int next = CommandAfterServices(RunGenieServices(window));
    if (next == cmd::MainMenu) {
        BackToMainMenu(window);
        return;
    }
    nPlayScreen = kPlayScreen;
    PostMessageA(window, WM_COMMAND, WPARAM(next), 0);
}

void TearDown(HWND window, const BATTLEENDPLAN& plan) {
    ResetHeroActions(Battle);
    if (plan.copyPartyOut) Battle.CopyPartyOut(&PlayerParty);
    GameFlags.Set(flags::Phase, flags::PhaseNone);
    GameFlags.Set(flags::BattleResult, flags::ResultNone);
    FreeBattle();
    nPlayScreen = kFrontEndScreen;
    InvalidateRect(window, nullptr, FALSE);
    if (plan.servicesFollow)
        ToGenieServices(window, plan.nextBattle);
    else
        BackToMainMenu(window);
}

} // namespace

int CQM_ExitPG(HWND window) {
    QUEST& quest = *Battle.GetQuest();
    BATTLEEND in;
    in.result = GameFlags.Get(flags::BattleResult);
    in.goalKind = quest.GetGoal()->GetKind();
    in.goalState = quest.GetGoal()->GetState();
    // Open objects are counted only for a win; otherwise openObjects keeps the value BATTLEEND
    // starts with.
    if (in.result == flags::ResultWon) {
        Battle.GetTurnState()->CountRemaining();
        in.openObjects = Battle.GetTurnState()->GetOpenObjects();
    }
    in.training = GameFlags.Get(flags::Training);
    in.counter = QuestProgress.GetBattle();
    in.quest = GameFlags.Get(flags::QuestNumber);
    in.exitKind = GameFlags.Get(flags::ExitKind);
    const BATTLEENDPLAN plan = DecideBattleEnd(in);
    // With goesOn 1 the battle continues before the plan's notice is shown or ExitKind is stored;
    // with goesOn 2 both happen first.
    if (plan.goesOn == 1) {
        GoOn(window, 1);
        return 0;
    }
    ShowNotice(window, plan.notice);
    GameFlags.Set(flags::ExitKind, plan.exitKind);
    if (in.result == flags::ResultWon) GameFlags.Set(flags::UnsavedChanges, 1);
    if (plan.goesOn == 2) {
        GoOn(window, 2);
        return 0;
    }
    TearDown(window, plan);
    return 0;
}

// Leaves at once, without a notice and without copying the heroes back to PlayerParty; the posted
// command waits in the queue, so the town song starts before it is handled.
int QuitBattle(HWND window) {
    ResetHeroActions(Battle);
    GameFlags.Set(flags::Phase, flags::PhaseNone);
    FreeBattle();
    InvalidateRect(window, nullptr, FALSE);
    nPlayScreen = kFrontEndScreen;
    PostMessageA(window, WM_COMMAND, cmd::MainMenu, 0);
    StartTownSong();
    return 0;
}

void LeaveBrokenTraining(HWND window) {
    // copyPartyOut and nextBattle keep their BATTLEENDPLAN defaults; both must be off there, or a
    // refused training would change the party or count a battle.
    BATTLEENDPLAN plan;
    plan.exitKind = flags::ResultLost;
    plan.servicesFollow = true;
    GameFlags.Set(flags::ExitKind, plan.exitKind);
    TearDown(window, plan);
}
