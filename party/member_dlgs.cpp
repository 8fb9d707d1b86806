#include "party/member_dlgs.h"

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
    nGiver = static_cast<std::int16_t>(member);
    if (!HasUnequippedAny(CurrentHero)) {
        ShowNoUnequippedItems(dialog);
        return;
    }
    const int result = RunTableDialog(dialog, kInventoryDialog, InventoryDlgProc);
    if (result == IDOK && GameFlags.Get(flags::UnsavedChanges)) WriteBackChosenMember();
}

void Equip(HWND dialog, int member) {
    ChooseMember(member);
    if (RunTableDialog(dialog, kEquipCharacterDialog, EquipCharacterDlgProc) == IDOK) {
        WriteBackChosenMember();
        InvalidateRect(dialog, nullptr, TRUE);
    }
}

INT_PTR Colours() {
    return reinterpret_cast<INT_PTR>(DialogBrush());
}

} // namespace

void InitMemberDialog(HWND dialog) {
    CenterDialog(dialog, kMemberDialog, 0);
    nSelectedMember = -1;
    HideEmptyChoices(dialog, PlayerParty.MemberCount(), kPartySize);
}

void PaintMemberDialog(HWND dialog, int titleId) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    FillMemberPickButtons(dialog, dc);
    DrawDialogTitle(dialog, dc, FontSmall, {titleId});
    EndPaint(dialog, &ps);
}

int MemberOfCommand(int id) {
    const int i = id - kMemberButtons;
    return i >= 0 && i < PlayerParty.MemberCount() ? i : -1;
}

INT_PTR WhoInventoryDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        InitMemberDialog(dialog);
        return 1;
    case WM_PAINT:
        PaintMemberDialog(dialog, kWhoInventoryTitle);
        return 1;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return Colours();
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id == IDOK || id == IDCANCEL) {
            EndDialog(dialog, IDOK);
            return 1;
        }
        const int member = MemberOfCommand(id);
        if (member < 0) return 0;
        CheckInventory(dialog, member);
        return 1;
    }
    default:
        return 0;
    }
}

INT_PTR WhoEquipDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        InitMemberDialog(dialog);
        return 1;
    case WM_PAINT:
        PaintMemberDialog(dialog, kWhoEquipTitle);
        return 1;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return Colours();
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id == IDOK || id == IDCANCEL) {
            EndDialog(dialog, id);
            return 1;
        }
        const int member = MemberOfCommand(id);
        if (member < 0) return 0;
        Equip(dialog, member);
        return 1;
    }
    default:
        return 0;
    }
}
