/*
 * Lets the player pick a party member and then runs the inventory or the equipment on a copy of
 * that member. Both procedures pass MemberDialogProc a record with their title and action. The
 * action calls ChooseMember first, which fills CurrentHero, then runs the nested dialog and copies
 * the result back into the party.
 */
#include "party/member_dlgs.h"

#include "party/dialog_common.h"
#include "party/equip_dlgs.h"
#include "party/inventory_dlg.h"
#include "party/party_dialogs.h"
#include "party/party_state.h"

#include "sheets/member_choice.h"

#include "data/game_flags.h"
#include "data/game_records.h"
#include "ui/table_dialog.h"

#include <string>

using namespace w32;

namespace {

constexpr int kWhoInventoryTitle = 701; // "Who will check inventory..."
constexpr int kWhoEquipTitle = 699;     // "Who will equip..."

void CheckInventory(HWND dialog, int member) {
    ChooseMember(member);
    // The give dialog refuses nGiver as a receiver, so it must be set before the inventory opens.
    nGiver = static_cast<std::int16_t>(member);
    if (!HasUnequippedAny(CurrentHero)) {
        ShowNoUnequippedItems(dialog);
        return;
    }
    const int result = RunTableDialog(dialog, kInventoryDialog, InventoryDlgProc);
    // The inventory ends with IDOK on either exit, so the flag is what decides. If it was already
    // set by an earlier change, the copy written back is simply unchanged.
    if (result == IDOK && GameFlags.Get(flags::UnsavedChanges)) WriteBackChosenMember();
}

void Equip(HWND dialog, int member) {
    ChooseMember(member);
    // Esc drops everything equipped since the dialog opened, because the changes exist only in
    // CurrentHero until the write-back.
    if (RunTableDialog(dialog, kEquipCharacterDialog, EquipCharacterDlgProc) == IDOK) {
        WriteBackChosenMember();
        InvalidateRect(dialog, nullptr, TRUE);
    }
}

} // namespace

void InitMemberDialog(HWND dialog) {
    CenterDialog(dialog, kMemberDialog, 0);
    nSelectedMember = -1;
    HideEmptyChoices(dialog, PlayerParty.MemberCount(), kPartySize);
}

void PaintMemberDialog(HWND dialog, int titleId) {
    PaintWithTitle(dialog, titleId, FillMemberPickButtons);
}

int MemberOfCommand(int id) {
    const int i = id - kMemberButtons;
    // Id 212 is member 2 in a party of three or more, but -1 in a party of two.
    return i >= 0 && i < PlayerParty.MemberCount() ? i : -1;
}

INT_PTR WhoInventoryDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    static const MEMBERDIALOG d{kWhoInventoryTitle, CheckInventory, IDOK, nullptr};
    return MemberDialogProc(dialog, msg, wParam, d);
}

INT_PTR WhoEquipDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    static const MEMBERDIALOG d{kWhoEquipTitle, Equip, IDCANCEL, nullptr};
    return MemberDialogProc(dialog, msg, wParam, d);
}
