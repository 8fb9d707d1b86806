// The game menu (dialog 37): back to the game, the information dialog, or
// the way out to the main menu, which offers to save unsaved changes first.
#include "battle/dialogs/battle_dialogs.h"

#include "battle/dialogs/battle_dialog_common.h"
#include "battle/dialogs/battle_dialog_ids.h"
#include "battle/dialogs/battle_dialog_rules.h"
#include "battle/saves/saved_game.h"
#include "data/game_flags.h"
#include "shell/hook_registry.h"
#include "shell/missing_hook.h"
#include "ui/message_box.h"
#include "ui/message_box_layouts.h"
#include "ui/res_strings.h"
#include "ui/table_dialog.h"

#include "w32.h"

using namespace w32;
using namespace bdlgutil;

namespace {

constexpr int kTitle = 715;         // "Orlemarch II..."
constexpr int kSaveFirstText = 641; // "Do you want to save your game before you exit?"
constexpr int kGameCaption = 500;   // "Orlemarch II"

// Null until something supplies a procedure: SetInformationDlgProc writes it directly, and
// RegisterHook is given its address. OpenInformation tests it at each press of the button.
DLGPROC informationDlgProc = nullptr;
// Initialising this constant is what runs the registration. The null above is a constant
// initialiser and is in place before this call runs, so it cannot wipe out a pointer stored during
// registration.
const bool kRegistered = RegisterHook("InformationDlgProc", &informationDlgProc);

void OpenInformation(HWND dialog) {
    if (!informationDlgProc) {
        ReportMissingHook("InformationDlgProc");
        return;
    }
    RunTableDialog(dialog, bdlg::kInformation, informationDlgProc);
}

// With no unsaved changes the menu closes at once with kLeaveForMainMenu. Otherwise the answer and
// the outcome of the save go together to ExitLeavesGameMenu, and when that says no the menu stays
// open and takes the focus back.
void ExitToMainMenu(HWND dialog) {
    if (!GameFlags.Get(flags::UnsavedChanges)) {
        EndDialog(dialog, bdlg::kLeaveForMainMenu);
        return;
    }
    const int answer = ShowMessageBox(dialog, LoadResString(kSaveFirstText, 0),
                                      LoadResString(kGameCaption, 1), kBoxYesNoCancel);
    // The save prompt runs for Yes alone. No and Cancel both give saved = 0, so ExitLeavesGameMenu
    // has to tell them apart by the answer.
    const int saved = answer == IDYES ? PromptSaveGame(dialog) : 0;
    // Cleared after a save that reports success; an abandoned save keeps the flag, and the next
    // exit asks again.
    if (saved) GameFlags.Set(flags::UnsavedChanges, 0);
    if (ExitLeavesGameMenu(answer, saved))
        EndDialog(dialog, bdlg::kLeaveForMainMenu);
    else
        SetFocus(dialog);
}

} // namespace

INT_PTR GameMenuDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    INT_PTR colour = 0;
    // Colour messages come first because their answer is the return value itself, not a plain 0 or
    // 1.
    if (AnswersColour(msg, &colour)) return colour;
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dialog, bdlg::kGameMenu, 0);
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(dialog, &ps);
        DrawTitle(dialog, dc, kTitle);
        EndPaint(dialog, &ps);
        return 1;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        // Enter, Escape and the return button all end with 1; leaving for the main menu ends with
        // kLeaveForMainMenu, and that result is how the caller tells the two apart.
        case IDOK:
        case IDCANCEL:
        case bdlg::kReturnButton:
            EndDialog(dialog, 1);
            return 1;
        case bdlg::kInfoButton:
            OpenInformation(dialog);
            return 1;
        case bdlg::kExitButton:
            ExitToMainMenu(dialog);
            return 1;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

int RunGameMenu(HWND owner) {
    InstallBattleDialogRows();
    return RunTableDialog(owner, bdlg::kGameMenu, GameMenuDlgProc);
}

// Takes effect the next time the information button is pressed; a null pointer brings back the
// missing-hook report.
void SetInformationDlgProc(DLGPROC proc) {
    informationDlgProc = proc;
}
