// The information a right click shows: a hero's (dialog 38) and an enemy's
// (dialog 39), each with its bars and the stats help.
#include "battle/dialogs/battle_dialogs.h"

#include "battle/dialogs/battle_dialog_common.h"
#include "battle/dialogs/battle_dialog_ids.h"
#include "battle/dialogs/battle_dialog_rules.h"
#include "data/game_records.h"
#include "sheets/hero_sheets.h"
#include "shell/hook_registry.h"
#include "shell/missing_hook.h"
#include "ui/message_box_layouts.h"
#include "ui/table_dialog.h"
#include "ui/text_pane.h"
#include "ui/ui_fonts.h"

#include "w32.h"

using namespace w32;
using namespace bdlgutil;

namespace {

constexpr int kHeroTitle = 713;  // "Character Stats..."
constexpr int kEnemyTitle = 714; // "Enemy Stats..."
constexpr int kNoItemsText = 569;
constexpr int kInventoryCaption = 570;

// Null until SetReadOnlyInventoryDlgProc or the hook registration supplies a procedure.
// OpenInventory tests it before use and reports the missing hook instead of running a dialog
// without a procedure.
DLGPROC readOnlyInventoryDlgProc = nullptr;
const bool kRegistered = RegisterHook("ReadOnlyInventoryDlgProc", &readOnlyInventoryDlgProc);

void OpenInventory(HWND dialog) {
    // An empty pack is answered first, with a message naming the hero, so the hook matters only
    // when there is something to show.
    if (!HasLooseItems(CurrentHero)) {
        Say(dialog, Formatted(kNoItemsText, std::string(CurrentHero.creature.GetName())),
            kInventoryCaption, kBoxOk);
        return;
    }
    if (!readOnlyInventoryDlgProc) {
        ReportMissingHook("ReadOnlyInventoryDlgProc");
        return;
    }
    RunTableDialog(dialog, bdlg::kReadOnlyInventory, readOnlyInventoryDlgProc);
}

// The sheet, both bars and the title of either dialog.
void PaintSheet(HWND dialog, void (*fill)(HWND, HDC), const CREATURE& c, std::int32_t hp,
                std::int32_t mp, int title) {
    // Each bar is placed over a control of the dialog that serves as its place holder, so the
    // layout decides where the bars go.
    GAUGE hpBar = BarOver(dialog, bdlg::kHpBarPlace, GAUGE_RED);
    GAUGE mpBar = BarOver(dialog, bdlg::kMpBarPlace, GAUGE_BLUE);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    HGDIOBJ old = SelectObject(dc, UiFonts.GetControlFont());
    // The caller's fill function writes the hero's or the enemy's own fields. It runs under the
    // control font, which stays selected for both bars and is put back before the title.
    fill(dialog, dc);
    // Current points come in as arguments and the maximum from the creature record, because heroes
    // and enemies share CREATURE but keep their current points outside it.
    hpBar.Draw(dc, hp, c.GetMaxHP());
    mpBar.Draw(dc, mp, c.GetMaxMP());
    SelectObject(dc, old);
    DrawTitle(dialog, dc, title);
    EndPaint(dialog, &ps);
}

// What both dialogs do alike; false for a message neither answers.
bool CommonMessage(HWND dialog, UINT msg, WPARAM wParam, INT_PTR* result) {
    // True means *result is ready to be returned. Both procedures call this first, so their own
    // switches see just what is left over.
    if (AnswersColour(msg, result)) return true;
    if (msg != WM_COMMAND) return false;
    *result = 1;
    switch (LOWORD(wParam)) {
    case IDOK:
    case IDCANCEL:
        // The result is the id of the button pressed, so OK and Cancel remain distinct for the
        // caller.
        EndDialog(dialog, LOWORD(wParam));
        return true;
    case bdlg::kHelpButton:
        // The help procedure is the same for both dialogs; nHelpSelector, set when either one
        // opens, says whose stats are shown.
        RunTableDialog(dialog, kStatsHelpDialog, StatsHelpDlgProc);
        return true;
    // Takes back the 1 set above, so that the hero dialog can still answer its inventory button.
    default:
        *result = 0;
        return false;
    }
}

} // namespace

INT_PTR HeroStatsDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    INT_PTR result = 0;
    if (CommonMessage(dialog, msg, wParam, &result)) return result;
    switch (msg) {
    case WM_INITDIALOG:
        // The selector is shared with the enemy dialog, so each sets it again on opening;
        // otherwise the help could still be set for the other one.
        nHelpSelector = kHeroHelp;
        CenterDialog(dialog, bdlg::kHeroStats, 0);
        return 1;
    case WM_PAINT:
        PaintSheet(dialog, FillHeroInfoSheet, CurrentHero.creature, CurrentHero.GetHitPoints(),
                   CurrentHero.GetMagicPoints(), kHeroTitle);
        return 1;
    case WM_COMMAND:
        if (LOWORD(wParam) != bdlg::kInventoryButton) return 0;
        OpenInventory(dialog);
        return 1;
    default:
        return 0;
    }
}

// Shows whatever ShownEnemy holds, so it must be filled before the dialog opens. There is no
// WM_COMMAND case: the enemy dialog has no buttons beyond those CommonMessage answers.
INT_PTR EnemyStatsDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    INT_PTR result = 0;
    if (CommonMessage(dialog, msg, wParam, &result)) return result;
    switch (msg) {
    case WM_INITDIALOG:
        nHelpSelector = kEnemyHelp;
        CenterDialog(dialog, bdlg::kEnemyStats, 0);
        return 1;
    case WM_PAINT:
        PaintSheet(dialog, FillEnemyInfoSheet, ShownEnemy.creature, ShownEnemy.GetHitPoints(),
                   ShownEnemy.GetMagicPoints(), kEnemyTitle);
        return 1;
    default:
        return 0;
    }
}

void SetReadOnlyInventoryDlgProc(DLGPROC proc) {
    readOnlyInventoryDlgProc = proc;
}
