/*
 * Links the front-end screens by commands posted to the main window. RunScreenCommand runs one
 * modal dialog, and the dialog's result picks the next command, so the player moves forwards or
 * backwards one screen at a time. The genie's services follow party creation or a loaded game
 * directly, without a command of their own, and lead on to training, battle or the main menu.
 * Party creation and the services are reached through the pointers in PartyScreens, which may be
 * null.
 */
#include "frontend/screen_chain.h"

#include "frontend/frontend_dialogs.h"
#include "frontend/genie_choice_dlg.h"
#include "frontend/main_menu_dlg.h"
#include "frontend/quest_map_dlg.h"

#include "data/game_buffers.h"
#include "data/game_flags.h"
#include "data/quest_file.h"
#include "shell/command_ids.h"
#include "shell/hook_registry.h"
#include "shell/process.h"
#include "ui/table_dialog.h"

using namespace w32;

PARTYSCREENS PartyScreens;

namespace {
// Runs during static initialization and hands out the addresses of the two pointers; the second
// hook is registered only if the first call returns true.
const bool kRegistered = RegisterHook("PartyTypeScreen", &PartyScreens.partyType) &&
                         RegisterHook("GenieServicesScreen", &PartyScreens.genieServices);
} // namespace

namespace {

// What party creation ends with once the party is complete.
constexpr int kPartyTypeAccepted = 209;
// The results of the genie's services.
constexpr int kServicesTraining = 248;
constexpr int kServicesPlayQuest = 209;

void EnterBattleScreen(int command) {
    nPlayScreen = kPlayScreen;
    PostCommand(command);
}

// Whether Play Quest first loads the saved quest's battle.
enum class QuestBattle { Loaded, LoadFirst };

// Runs the genie's services and follows their result.
void RunGenieServices(HWND hwnd, QuestBattle battle) {
    SetGenieEntryFlags();
    const int result = RunTableDialog(hwnd, kGenieServicesDialog, PartyScreens.genieServices);
    if (result == kServicesTraining) {
        EnterBattleScreen(cmd::StartTraining);
    } else if (result == kServicesPlayQuest) {
        if (battle == QuestBattle::LoadFirst) {
            // A loaded game has not had its battle data read yet, so the buffers are emptied and
            // filled before the battle command is posted.
            ClearQuestBuffers();
            LoadQuestData(hwnd, GameFlags.Get(flags::QuestNumber));
            if (!IsWindow(hWndMain)) return; // the read failed and ended the game
        }
        EnterBattleScreen(cmd::StartBattle);
    } else {
        PostCommand(cmd::MainMenu);
    }
}

// A result other than these two posts nothing, and the chain stops here.
void RunMainMenu(HWND hwnd) {
    const int result = RunTableDialog(hwnd, kMainMenuDialog, MainMenuDlgProc);
    if (result == kMenuQuestChosen) PostCommand(cmd::QuestMap);
    if (result == kMenuGameLoaded) PostCommand(cmd::ContinueGame);
}

void RunQuestMap(HWND hwnd) {
    const int result = RunTableDialog(hwnd, kQuestMapDialog, QuestMapDlgProc);
    if (result == IDOK) PostCommand(cmd::GenieChoice);
    if (result == IDCANCEL) PostCommand(cmd::MainMenu);
}

void RunGenieChoice(HWND hwnd) {
    const int result = RunTableDialog(hwnd, kGenieChoiceDialog, GenieChoiceDlgProc);
    if (result == IDOK) PostCommand(cmd::PartyType);
    if (result == IDCANCEL) PostCommand(cmd::QuestMap);
}

bool RunPartyType(HWND hwnd) {
    if (!PartyScreens.partyType) return false;
    // Only a complete party goes on: Cancel, and a dialog that could not run
    // (0 or -1), lead back to the genie choice.
    const int result = RunTableDialog(hwnd, kPartyTypeDialog, PartyScreens.partyType);
    if (result != kPartyTypeAccepted) {
        PostCommand(cmd::GenieChoice);
        return true;
    }
    // Still true without a services screen: the party dialog has run, so the command counts as
    // handled.
    if (!PartyScreens.genieServices) return true;
    RunGenieServices(hwnd, QuestBattle::Loaded);
    return true;
}

// A game in the battle phase skips the services and resumes its battle; in other phases the
// services come first, and Play Quest there loads the battle.
bool ContinueLoadedGame(HWND hwnd) {
    if (GameFlags.Get(flags::Phase) == flags::PhaseBattle) {
        SetGenieEntryFlags();
        EnterBattleScreen(cmd::ResumeBattle);
        return true;
    }
    if (!PartyScreens.genieServices) return false;
    RunGenieServices(hwnd, QuestBattle::LoadFirst);
    return true;
}

} // namespace

void SetPartyTypeScreen(DLGPROC proc) {
    PartyScreens.partyType = proc;
}

void SetGenieServicesScreen(DLGPROC proc) {
    PartyScreens.genieServices = proc;
}

// Posting, not sending, lets the current handler return before the next screen starts, so the
// screens do not pile up on the call stack.
void PostCommand(int id) {
    PostMessageA(hWndMain, WM_COMMAND, static_cast<WPARAM>(id), 0);
}

void SetGenieEntryFlags() {
    GameFlags.Set(flags::UnsavedChanges, 0);
    GameFlags.Set(flags::HeroChangedInShop, 0);
    GameFlags.Set(flags::ShopKind, 4);
}

// Only party creation and the loaded game can answer false for a known command, when their
// screen's pointer is null.
bool RunScreenCommand(HWND hwnd, int id) {
    switch (id) {
    case cmd::MainMenu:
        RunMainMenu(hwnd);
        return true;
    case cmd::QuestMap:
        RunQuestMap(hwnd);
        return true;
    case cmd::GenieChoice:
        RunGenieChoice(hwnd);
        return true;
    case cmd::PartyType:
        return RunPartyType(hwnd);
    case cmd::ContinueGame:
        return ContinueLoadedGame(hwnd);
    default:
        return false;
    }
}
