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

} // namespace

int OnMenuButton(HWND window) {
    if (!Shown(cmd::GameMenu) && !Shown(cmd::LeaveTraining)) return 1;
    if (gameMenu && gameMenu(window) == kLeaveForMainMenu) {
        GameFlags.Set(flags::CommandMode, flags::CommandNone);
        PostMessageA(hWndMain, WM_COMMAND, cmd::QuitBattle, 0);
    }
    FocusMain();
    return 1;
}

int OnEndTurnButton(HWND window) {
    if (!Shown(cmd::EndTurn)) return 1;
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
    if (!Shown(cmd::SaveGame)) return 1;
    Beep();
    if (PromptSaveGame(window) == 1) {
        GameFlags.Set(flags::UnsavedChanges, 0);
        return 1;
    }
    FocusMain();
    return 1;
}

int OnExitButton(HWND window) {
    if (!Shown(cmd::LeaveTraining)) return 1;
    if (ShowMessageBox(window, "", LoadResString(732, 1), kBoxQuestion) == IDYES) {
        GameFlags.Set(flags::ExitKind, kExitToGame);
        PostMessageA(hWndMain, WM_COMMAND, cmd::EndOfBattle, 0);
    }
    return 1;
}

void SetGameMenuDialog(GAMEMENUDIALOG run) {
    gameMenu = run;
}
