// The notices of a won battle: the victory dialog (40 or 61) with the goal's
// picture and the quest's closing text, and the two treasure-box notices
// (47, 48).
#include "battle/dialogs/battle_dialogs.h"

#include "battle/screen/battle.h"
#include "battle/dialogs/battle_dialog_common.h"
#include "battle/dialogs/battle_dialog_ids.h"
#include "battle/dialogs/battle_dialog_rules.h"
#include "data/game_flags.h"
#include "data/game_records.h"
#include "data/goal.h"
#include "sheets/enemy_pictures.h"
#include "sheets/picture_fillers.h"
#include "ui/bitmap_font.h"
#include "ui/res_strings.h"
#include "ui/table_dialog.h"
#include "ui/ui_fonts.h"

#include "w32.h"

using namespace w32;
using namespace bdlgutil;

namespace {

constexpr int kVictoryTitle = 719; // "Victory is yours!"
constexpr int kItemFoundText = 722;
constexpr int kTreasureTitle = 721; // "Treasure Boxes..."
constexpr int kBoxesLeftText = 649;
constexpr int kBoxesDoneText = 720;
// An even value, so it never passes ItemFound, and the two branches that test the kind cannot
// overlap.
constexpr std::int16_t kGoalEnemyBeaten = 2;

bool ItemFound(std::int16_t goalKind) {
    // Bit 0 of the kind marks a goal with an item. Kinds 1 and 3 both pass (3 & 1 = 1), while
    // kGoalEnemyBeaten does not (2 & 1 = 0).
    return (goalKind & 1) != 0;
}

const GOAL& BattleGoal() {
    // Neither pointer is tested, so the battle must have a quest with a goal for as long as the
    // victory dialog is open; painting asks for the goal again each time.
    return *Battle.GetQuest()->GetGoal();
}

void InitVictory(HWND dialog) {
    CenterDialog(dialog, bdlg::kQuestEnd, 0); // both layouts share table 40's ids
    SendDlgItemMessageA(dialog, bdlg::kQuestEndText, WM_SETFONT,
                        reinterpret_cast<WPARAM>(UiFonts.GetTextFont()), 0);
    // An item goal gets the fixed text and a beaten enemy the quest's own closing text. Any other
    // even kind leaves the control's text as the layout has it, and PaintVictory then draws no
    // picture either.
    const std::int16_t kind = BattleGoal().GetKind();
    if (ItemFound(kind)) {
        SetDlgItemTextA(dialog, bdlg::kQuestEndText, LoadResString(kItemFoundText, 0));
        // Stored while the dialog opens, ahead of the first WM_PAINT, where DrawFoundItemPicture
        // is called without being given a goal.
        VictoryGoal = BattleGoal();
    } else if (kind == kGoalEnemyBeaten) {
        const std::string text =
            QuestClosingText(GameFlags.Get(flags::QuestNumber), QuestProgress.GetBattle());
        SetDlgItemTextA(dialog, bdlg::kQuestEndText, text.c_str());
    }
}

void PaintVictory(HWND dialog) {
    std::int16_t r[4];
    // Fills r from the picture control's place; r[0] and r[1] are where either picture is drawn.
    GetControlRect(dialog, bdlg::kQuestEndPicture, r, kRectBorder, 1);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    // The same choice by kind as in InitVictory; a new kind must be added in both places to keep
    // text and picture matched.
    const std::int16_t kind = BattleGoal().GetKind();
    if (ItemFound(kind)) {
        DrawFoundItemPicture(dialog, dc, r[0], r[1]);
    } else if (kind == kGoalEnemyBeaten) {
        // The goal's enemy is dereferenced in this branch alone, so an item goal need not have
        // one.
        const ENEMY& enemy = *BattleGoal().GetEnemy();
        DrawEnemyCell(dc, r[0], r[1], enemy.GetGender(), enemy.creature.GetPicture());
    }
    DrawTitle(dialog, dc, kVictoryTitle, FontLarge);
    EndPaint(dialog, &ps);
}

// Both treasure notices run through here and differ only in the string id of their text.
INT_PTR TreasureNotice(HWND dialog, UINT msg, int textId) {
    INT_PTR colour = 0;
    if (AnswersColour(msg, &colour)) return colour;
    switch (msg) {
    case WM_INITDIALOG: {
        // The OK button and the text get their font by hand, as CenterDialog below is given -1 and
        // not a dialog index.
        const WPARAM font = reinterpret_cast<WPARAM>(UiFonts.GetControlFont());
        SendDlgItemMessageA(dialog, IDOK, WM_SETFONT, font, 0);
        SendDlgItemMessageA(dialog, bdlg::kTreasureText, WM_SETFONT, font, 0);
        CenterDialog(dialog, -1, 0);
        SetDlgItemTextA(dialog, bdlg::kTreasureText, LoadResString(textId, 0));
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(dialog, &ps);
        DrawTitle(dialog, dc, kTreasureTitle);
        EndPaint(dialog, &ps);
        return 1;
    }
    // The control id is not tested: OK, Enter and Escape alike close the notice with the same
    // result.
    case WM_COMMAND:
        EndDialog(dialog, bdlg::kTreasureNoticeEnds);
        return 1;
    default:
        return 0;
    }
}

} // namespace

INT_PTR QuestEndDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    INT_PTR colour = 0;
    if (AnswersColour(msg, &colour)) return colour;
    switch (msg) {
    case WM_INITDIALOG:
        InitVictory(dialog);
        return 1;
    case WM_PAINT:
        PaintVictory(dialog);
        return 1;
    case WM_COMMAND:
        // Both ids end with 1, so the caller learns that the notice was closed but not how. Other
        // commands are left unanswered.
        if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL) return 0;
        EndDialog(dialog, 1);
        return 1;
    default:
        return 0;
    }
}

INT_PTR TreasureLeftDlgProc(HWND dialog, UINT msg, WPARAM, LPARAM) {
    return TreasureNotice(dialog, msg, kBoxesLeftText);
}

INT_PTR TreasureDoneDlgProc(HWND dialog, UINT msg, WPARAM, LPARAM) {
    return TreasureNotice(dialog, msg, kBoxesDoneText);
}
