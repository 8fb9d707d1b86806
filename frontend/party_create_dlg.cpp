/*
 * Runs the dialog in which the player fills the party's slots. Each Edit button works on
 * CurrentHero, a scratch copy that the nested dialogs change, and the slot in PlayerParty is
 * written only when their result accepts the change. Continue checks that no slot is left empty,
 * and Cancel puts the party template back after a question if there are unsaved changes.
 */
#include "frontend/party_create_dlg.h"

#include "frontend/party_common.h"
#include "frontend/party_dialogs.h"
#include "frontend/party_member_dlgs.h"
#include "frontend/party_rules.h"

#include "data/game_flags.h"
#include "data/game_records.h"
#include "sheets/member_editor.h"
#include "sheets/picture_fillers.h"
#include "shell/hook_registry.h"
#include "shell/missing_hook.h"
#include "ui/message_box.h"
#include "ui/table_dialog.h"

#include "w32/gdi.h"

using namespace w32;

namespace {

constexpr int kCustomTitle = 683;   // "Add 5 party members..."
constexpr int kPresetTitle = 684;   // "Party members..."
constexpr int kEmptySlotText = 504; // "Every character needs to be edited ..."
constexpr int kCancelText = 527;    // "Your character(s) will not be saved. ..."
constexpr int kCancelCaption = 552; // "Cancel"
constexpr int kMembersMade = 1;     // the new member dialog's acceptance
constexpr int kNoMembers = 1;       // Continue on a party of no members

DLGPROC memberStatsDlgProc = nullptr;
// Runs during static initialization and registers the pointer's address under its name.
// SetMemberStatsDlgProc can set the same pointer directly, and View tests it for null before use.
const bool kRegistered = RegisterHook("MemberStatsDlgProc", &memberStatsDlgProc);

// The Edit buttons of slots the party does not have are hidden, so that no
// member is made for a slot that is never drawn or counted.
void HideMissingSlots(HWND dialog) {
    // Starts at the first slot beyond the party's size: with a member count of 4, the buttons from
    // slot 4 on are hidden. The quest hero's slot is passed over whatever the count.
    for (int slot = PlayerParty.MemberCount(); slot < kPartySize; ++slot)
        if (slot > kQuestHeroSlot) ShowWindow(GetDlgItem(dialog, kEditButtons + slot), SW_HIDE);
}

void Paint(HWND dialog) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    DrawPartyBareFigures(dialog, dc);
    // The same dialog serves a custom and a ready-made party, and the phase flag decides which
    // title it shows.
    const bool custom = GameFlags.Get(flags::Phase) == flags::PhaseCustomParty;
    DrawDialogTitle(dialog, dc, FontSmall, {custom ? kCustomTitle : kPresetTitle});
    EndPaint(dialog, &ps);
}

void View(HWND dialog) {
    if (!memberStatsDlgProc) {
        ReportMissingHook("MemberStatsDlgProc");
        return;
    }
    RunTableDialog(dialog, kMemberStatsDialog, memberStatsDlgProc);
}

// Delete empties the slot by copying the template over it, Edit copies the changed hero back, and
// any other result leaves the member as it was, because only the copy was changed.
void EditFilledSlot(HWND dialog, HERO& member) {
    CurrentHero = member;
    const int result = RunTableDialog(dialog, kPartyMemberDialog, PartyMemberDlgProc);
    if (result == kDeleteMemberButton) {
        member = HeroTemplate;
        nEditedSlot = -1;
    } else if (result == kEditMemberButton) {
        member = CurrentHero;
    }
    InvalidateRect(dialog, nullptr, TRUE);
}

void FillEmptySlot(HWND dialog, HERO& member) {
    // Any result but acceptance leaves the slot empty and the unsaved mark as it was.
    if (RunTableDialog(dialog, kNewMemberDialog, NewMemberDlgProc) != kMembersMade) return;
    member = CurrentHero;
    InvalidateRect(dialog, nullptr, TRUE);
    GameFlags.Set(flags::UnsavedChanges, 1);
}

void Edit(HWND dialog, int slot) {
    nEditedSlot = slot;
    HERO& member = PlayerParty.member[slot];
    // An empty slot thus starts from the blank template, not from the hero edited last. For a
    // filled slot EditFilledSlot replaces it with the member.
    CurrentHero = HeroTemplate;
    if (member.IsAlive())
        EditFilledSlot(dialog, member);
    else
        FillEmptySlot(dialog, member);
}

void Continue(HWND dialog) {
    // A party without members skips the check for empty slots and ends without setting
    // PartyAccepted, so the caller can tell the two endings apart by flag as well as by result.
    if (PlayerParty.GetCount() == 0) {
        EndDialog(dialog, kNoMembers);
        return;
    }
    if (FirstEmptySlot(PlayerParty) >= 0) {
        AskPlayer(dialog, kEmptySlotText, kCreatePartyCaption, kBoxOk);
        SetFocus(dialog);
        return;
    }
    GameFlags.Set(flags::PartyAccepted, 1);
    EndDialog(dialog, kPartyComplete);
}

void Cancel(HWND dialog) {
    // Without unsaved changes the question is skipped. Anything but Yes keeps the dialog and the
    // party.
    if (GameFlags.Get(flags::UnsavedChanges) &&
        AskPlayer(dialog, kCancelText, kCancelCaption, kBoxYesNo) != IDYES) {
        SetFocus(dialog);
        return;
    }
    // Members already made were written straight into PlayerParty, so leaving has to reset the
    // whole party.
    PlayerParty = PartyTemplate;
    EndDialog(dialog, IDCANCEL);
}

} // namespace

void SetMemberStatsDlgProc(DLGPROC proc) {
    memberStatsDlgProc = proc;
}

INT_PTR CreatePartyDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    INT_PTR result = 0;
    if (PartyDialogColour(msg, &result)) return result;
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dialog, kCreatePartyDialog, 0);
        // Cleared on opening so that Cancel asks only about members made in this dialog.
        GameFlags.Set(flags::UnsavedChanges, 0);
        nEditedSlot = -1;
        HideMissingSlots(dialog);
        return 1;
    case WM_PAINT:
        Paint(dialog);
        return 0;
    case WM_COMMAND:
        break;
    default:
        return 0;
    }
    const int id = LOWORD(wParam);
    // Edit button ids run in slot order, so subtracting kEditButtons gives the slot. The range
    // check comes before the switch because it covers several ids.
    if (id >= kFirstEditButton && id <= kLastEditButton) {
        Edit(dialog, id - kEditButtons);
        return 1;
    }
    switch (id) {
    case kViewButton:
        View(dialog);
        return 1;
    case kContinuePartyButton:
        Continue(dialog);
        return 1;
    case IDCANCEL:
        Cancel(dialog);
        return 1;
    default:
        return 0;
    }
}
