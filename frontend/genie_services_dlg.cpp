/*
 * Runs the hub dialog between battles, from which the player shops, looks after the party, saves,
 * trains, leaves or goes on to the next battle. Most commands open a nested dialog and return
 * here, while training, leaving and an accepted quest map end this one. Leaving and playing first
 * pass through MayProceed, which may ask about saving. A Yes there does not go on directly: it
 * remembers the action in pendingAction and posts the Save command, and Save posts the remembered
 * command again once the game is saved.
 */
#include "frontend/genie_services_dlg.h"

#include "frontend/quest_map_dlg.h"
#include "frontend/services_dialogs.h"
#include "frontend/shop_dlgs.h"

#include "party/dialog_common.h"
#include "party/member_dlgs.h"
#include "party/party_dialogs.h"
#include "party/stats_dlg.h"

#include "sheets/picture_fillers.h"

#include "battle/screen/battle.h"
#include "battle/saves/saved_game.h"
#include "data/game_flags.h"
#include "data/game_records.h"
#include "data/random.h"
#include "ui/message_box_layouts.h"
#include "ui/message_box.h"
#include "ui/res_strings.h"
#include "ui/table_dialog.h"

#include "w32/kernel.h"

#include <string>

using namespace w32;

namespace {

constexpr int kTitleFirst = 695;      // "Services provided by"
constexpr int kTitleSecond = 696;     // "the genie..."
constexpr int kPartyFirst = 697;      // "Check on your party"
constexpr int kPartySecond = 698;     // "and yourself..."
constexpr int kProceedQuestion = 518; // "Do you want to save your\ngame before proceeding?"
constexpr int kExitQuestion = 643;    // "Do you want to save your\ngame before exiting?"
constexpr int kGameCaption = 549;
constexpr int kAdviceCaption = 730; // "Advice..."
constexpr int kFirstAdvice = 799;
constexpr int kFirstEpilogueAdvice = 733;
constexpr int kFinishedQuest = 11;

// Lives from a Yes in MayProceed to the Save command it posted, and is kPendingNone otherwise.
int pendingAction = kPendingNone;

void Paint(HWND dialog) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    std::int16_t r[4];
    GetControlRect(dialog, kTitleControlId, r, kRectBorder, 1);
    // The first title line sets the position that DrawNextLine continues from, so the two calls
    // stay in this order; the same holds for the centred pair below.
    FontSmall.DrawAt(dc, PackShorts(r[0], r[1]), PackShorts(r[2], r[3]),
                     LoadResString(kTitleFirst, 0));
    FontSmall.DrawNextLine(dc, LoadResString(kTitleSecond, 0));
    GetControlRect(dialog, kSecondTitlePlace, r, kRectBorder, 1);
    FontSmall.DrawCentered(dc, PackShorts(r[0], r[1]), PackShorts(r[2], r[3]),
                           LoadResString(kPartyFirst, 0));
    FontSmall.DrawCenteredNextLine(dc, LoadResString(kPartySecond, 0));
    DrawGenieServicePictures(dialog, dc);
    // Sixteen characters are enough for a 32-bit long, which needs at most 11 with its sign, plus
    // the terminator.
    char gold[16];
    wsprintfA(gold, "%li", PlayerParty.GetGold());
    SetDlgItemTextA(dialog, kServicesGoldId, gold);
    EndPaint(dialog, &ps);
}

// Play Quest and Exit: false when the question to save first stops them.
bool MayProceed(HWND dialog, int question, int action) {
    // Drops an action left from an earlier question before a new one is asked.
    pendingAction = kPendingNone;
    const bool unsaved = GameFlags.Get(flags::UnsavedChanges) != 0;
    // Stays IDNO when no box is shown; AnswerSaveQuestion does not look at it in that case.
    int answer = IDNO;
    if (unsaved) {
        const std::string caption = LoadResString(kGameCaption, 1);
        answer =
            ShowMessageBox(dialog, LoadResString(question, 0), caption.c_str(), kBoxYesNoCancel);
    }
    const SAVEQUESTION q = AnswerSaveQuestion(unsaved, answer, action);
    pendingAction = q.pending;
    // Posted rather than sent, so Save runs after this command has returned and finds
    // pendingAction already set.
    if (q.postSave) PostMessageA(dialog, WM_COMMAND, kSaveButton, 0);
    if (!q.proceed) SetFocus(dialog);
    return q.proceed;
}

void PlayQuest(HWND dialog) {
    Random.Reseed();
    if (!MayProceed(dialog, kProceedQuestion, kPendingPlay)) return;
    // The battle phase is set before the quest map opens and taken back if the map is cancelled,
    // so a cancel leaves the phase at PhaseNone and this dialog open.
    GameFlags.Set(flags::Phase, flags::PhaseBattle);
    if (RunTableDialog(dialog, kQuestMapDialog, QuestMapDlgProc) == IDCANCEL) {
        GameFlags.Set(flags::Phase, flags::PhaseNone);
        SetFocus(dialog);
        return;
    }
    EndDialog(dialog, kPlayQuestButton);
}

// The id becomes the dialog's result, so Exit and Esc can be told apart. After a Yes to saving,
// both end with IDOK, because that is the command CommandAfterSave gives for kPendingExit.
void Leave(HWND dialog, int id) {
    if (MayProceed(dialog, kExitQuestion, kPendingExit)) EndDialog(dialog, id);
}

// A save that fails or is cancelled keeps the unsaved mark and the services.
void Save(HWND dialog) {
    Battle.GetQuest()->SetMagic("GAME");
    const bool saved = PromptSaveGame(dialog) == 1;
    const int pending = pendingAction;
    // Cleared before the result is checked, so a cancelled save cannot make a later, unrelated
    // Save leave the dialog or start the battle.
    pendingAction = kPendingNone;
    if (!saved) return;
    // Must come before the command is posted again: with the mark cleared, MayProceed lets that
    // command through without asking a second time.
    GameFlags.Set(flags::UnsavedChanges, 0);
    const int next = CommandAfterSave(true, pending);
    if (next) PostMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(next), 0);
}

void Advice(HWND dialog) {
    const int id = AdviceId(GameFlags.Get(flags::QuestNumber), QuestProgress.GetBattle());
    const std::string caption = LoadResString(kAdviceCaption, 1);
    ShowMessageBox(dialog, LoadResString(id, 0), caption.c_str(), kBoxSystemOk);
}

// The kind of shop travels to the member dialog in a game flag, so it is set before the dialog
// runs. The repaint afterwards brings the gold up to date, since Paint writes it.
void RunShop(HWND dialog, int id) {
    GameFlags.Set(flags::ShopKind, ShopKindOfCommand(id));
    RunTableDialog(dialog, kMemberDialog, WhoWillShopDlgProc);
    InvalidateRect(dialog, nullptr, TRUE);
}

INT_PTR Command(HWND dialog, int id) {
    switch (id) {
    case kWeaponsButton:
    case kWeaponsButton + 1:
    case kWeaponsButton + 2:
    case kMagicButton:
        RunShop(dialog, id);
        return 1;
    case kInventoryButton:
        RunTableDialog(dialog, kMemberDialog, WhoInventoryDlgProc);
        return 1;
    case kEquipButton:
        RunTableDialog(dialog, kMemberDialog, WhoEquipDlgProc);
        return 1;
    case kStatsButton:
        RunTableDialog(dialog, kStatsBrowseDialog, StatsDlgProc);
        return 1;
    case kAdviceButton:
        Advice(dialog);
        return 1;
    case kTrainingButton:
        // Training never asks to save.
        Random.Reseed();
        EndDialog(dialog, kTrainingButton);
        return 1;
    case kPlayQuestButton:
        PlayQuest(dialog);
        return 1;
    case IDOK:
    case IDCANCEL:
        Leave(dialog, id);
        return 1;
    case kSaveButton:
        Save(dialog);
        return 1;
    default:
        return 0;
    }
}

} // namespace

// Quest 2 at battle 3 gives 799 + 20 + 3 = 822, and the same quest when finished gives 733 + 2 =
// 735. Ten ids per quest are enough for battles 1 to 10: quest 0 ends at 809 and quest 1 starts at
// 810.
int AdviceId(int quest, int battle) {
    if (battle == kFinishedQuest) return kFirstEpilogueAdvice + quest;
    return kFirstAdvice + 10 * quest + battle;
}

// Nothing unsaved or a No goes on at once, a Yes holds the command back until the save, and a
// Cancel drops it. Closing the box with Cancel therefore posts nothing.
SAVEQUESTION AnswerSaveQuestion(bool unsaved, int answer, int action) {
    if (!unsaved || answer == IDNO) return {true, false, kPendingNone};
    if (answer == IDYES) return {false, true, action};
    return {false, false, kPendingNone};
}

// Returns 0 both for a failed save and for a Save the player pressed directly, where no action is
// pending.
int CommandAfterSave(bool saved, int pending) {
    if (!saved) return 0;
    if (pending == kPendingExit) return IDOK;
    if (pending == kPendingPlay) return kPlayQuestButton;
    return 0;
}

INT_PTR GenieServicesDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dialog, kGenieServicesDialog, 0);
        return 1;
    case WM_PAINT:
        Paint(dialog);
        return 1;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return DialogColours();
    case WM_COMMAND:
        return Command(dialog, LOWORD(wParam));
    default:
        return 0;
    }
}
