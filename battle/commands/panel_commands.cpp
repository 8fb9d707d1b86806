#include "battle/commands/panel_commands.h"

#include "battle/commands/hero_commands.h"
#include "battle/screen/panel_buttons.h"
#include "battle/saves/saved_game.h"
#include "battle/turn/turn_engine.h"
#include "data/game_flags.h"
#include "shell/command_ids.h"
#include "shell/hook_registry.h"
#include "shell/process.h"
#include "ui/message_box.h"
#include "ui/message_box_layouts.h"
#include "ui/res_strings.h"
#include "ui/table_dialog.h"

#include "w32.h"

using namespace w32;

namespace {

GAMEMENUDIALOG gameMenu = nullptr;
const bool kRegistered = RegisterHook("GameMenuDialog", &gameMenu);

constexpr int kExitToGame = 1;

// Whether the panel in use shows the button that sends id.
bool Shown(int id) {
    const BUTTONDEF* b = CurrentPanelButtons();
    for (int i = 0; i < kPanelButtonCount; ++i)
        if (b[i].nId == id && b[i].hWnd) return IsWindowVisible(b[i].hWnd) != 0;
    return false;
}

void FocusMain() {
    SetFocus(hWndMain);
}

// While one panel command's dialog is up, its loop still hands the main
// window the commands posted to it (a key and a click on Menu, say): a
// second panel dialog would open beside the first, and leaving through one
// (Exit to Main Menu) would leave the other up for good under the front
// end's screens. So a panel command asked for while another's dialog is up
// does nothing.
bool panelDialogUp = false;

class PANELDIALOG {
  public:
    PANELDIALOG() { panelDialogUp = true; }
    ~PANELDIALOG() { panelDialogUp = false; }
    PANELDIALOG(const PANELDIALOG&) = delete;
    PANELDIALOG& operator=(const PANELDIALOG&) = delete;
};

} // namespace

int OnMenuButton(HWND window) {
    if ((!Shown(cmd::GameMenu) && !Shown(cmd::LeaveTraining)) || panelDialogUp) return 1;
    PANELDIALOG up;
    if (gameMenu && gameMenu(window) == kLeaveForMainMenu) {
        GameFlags.Set(flags::CommandMode, flags::CommandNone);
        PostMessageA(hWndMain, WM_COMMAND, cmd::QuitBattle, 0);
    }
    FocusMain();
    return 1;
}

int OnEndTurnButton(HWND window) {
    if (!Shown(cmd::EndTurn) || panelDialogUp) return 1;
    PANELDIALOG up;
    if (ShowMessageBox(window, LoadResString(582, 0), LoadResString(500, 1), kBoxYesNo) == IDYES) {
        GameFlags.Set(flags::CommandMode, flags::CommandNone);
        EndTurn();
    }
    FocusMain();
    return 1;
}

int OnCancelButton(HWND) {
    if (Shown(cmd::CancelCommand)) BackToCommandMenu();
    return 1;
}

int OnSaveButton(HWND window) {
    if (!Shown(cmd::SaveGame) || panelDialogUp) return 1;
    PANELDIALOG up;
    Beep();
    if (PromptSaveGame(window) == 1) {
        GameFlags.Set(flags::UnsavedChanges, 0);
        return 1;
    }
    FocusMain();
    return 1;
}

int OnExitButton(HWND window) {
    if (!Shown(cmd::LeaveTraining) || panelDialogUp) return 1;
    PANELDIALOG up;
    if (ShowMessageBox(window, "", LoadResString(732, 1), kBoxQuestion) == IDYES) {
        GameFlags.Set(flags::ExitKind, kExitToGame);
        PostMessageA(hWndMain, WM_COMMAND, cmd::EndOfBattle, 0);
    }
    return 1;
}

void SetGameMenuDialog(GAMEMENUDIALOG run) {
    gameMenu = run;
}
