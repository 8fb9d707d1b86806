/*
 * Runs two nested dialogs that change what a hero wears. The character dialog turns a slot button
 * into a slot number, leaves it in the ShopKind game flag and starts the item dialog, which lists
 * the items for that slot and equips the chosen line. The flag and nListLine are all the two
 * share, so both must be set before the item dialog's handlers rely on them. An accepted item
 * marks the game unsaved, but whoever ran the character dialog decides by its result whether the
 * changes are kept.
 */
#include "party/equip_dlgs.h"

#include "party/dialog_common.h"
#include "party/party_dialogs.h"
#include "party/party_state.h"

#include "sheets/equip_fillers.h"
#include "sheets/equip_rules.h"
#include "sheets/hero_sheets.h"
#include "sheets/item_lists.h"

#include "data/game_flags.h"
#include "ui/table_dialog.h"

using namespace w32;

namespace {

constexpr int kCharacterTitle = 703; // "Equip Character..."
constexpr int kItemTitle = 704;      // "Equip..."
// Real slots run from 0 to 4, so 7 cannot be mistaken for one.
constexpr int kNoSlot = 7;

void EquipInSlotOf(HWND dialog, int slot) {
    // EquipItemDlgProc has no slot parameter, so the flag has to hold the slot before the dialog
    // starts.
    GameFlags.Set(flags::ShopKind, slot);
    if (RunTableDialog(dialog, kEquipItemDialog, EquipItemDlgProc) == IDOK) {
        GameFlags.Set(flags::ShopKind, kNoSlot);
        GameFlags.Set(flags::UnsavedChanges, 1);
    }
    // The sheet and the worn names are drawn again at once instead of waiting for a WM_PAINT. The
    // DC borrowed from GetDC has to be given back with ReleaseDC.
    HDC dc = GetDC(dialog);
    FillHeroStatsSheet(dialog, dc);
    ReleaseDC(dialog, dc);
    FillEquippedNames(dialog);
}

void FillItem(HWND dialog, HDC dc) {
    FillEquipHeroSheet(dialog, dc);
    ShowItemRequirements(dialog, nListLine);
}

// The list line is the list's own selection: FillEquipList selects the worn
// item, so Equip pressed at once keeps what the player sees selected.
void TakeListLine(HWND dialog) {
    const int line = GetItemListSel(dialog);
    // With nothing selected the line becomes 0, so CB_ERR (-1) never reaches the code that uses
    // nListLine as a list line.
    nListLine = static_cast<std::int16_t>(line == CB_ERR ? 0 : line);
}

} // namespace

INT_PTR EquipCharacterDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dialog, kEquipCharacterDialog, 0);
        FillEquippedNames(dialog);
        GameFlags.Set(flags::ShopKind, kNoSlot);
        return 1;
    case WM_PAINT:
        PaintWithTitle(dialog, kCharacterTitle, FillHeroStatsSheet);
        return 1;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return DialogColours();
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id == IDOK || id == IDCANCEL) {
            EndDialog(dialog, id);
            return 1;
        }
        // Ids 239 to 243 become slots 0 to 4; 241, for example, gives slot 2, the weapon.
        if (id < kFirstSlotButton || id > kLastSlotButton) return 0;
        EquipInSlotOf(dialog, id - kFirstSlotButton);
        return 1;
    }
    default:
        return 0;
    }
}

INT_PTR EquipItemDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dialog, kEquipItemDialog, 0);
        FillEquipList(dialog);
        TakeListLine(dialog);
        return 1;
    case WM_PAINT:
        PaintWithTitle(dialog, kItemTitle, FillItem);
        return 1;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return DialogColours();
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kItemListId: {
            const int line = GetItemListSel(dialog);
            // Only the control id is looked at, so every notification of the list arrives here.
            // The comparison skips those that did not move the selection, and CB_ERR leaves the
            // last valid line in place.
            if (line != CB_ERR && line != nListLine) {
                nListLine = static_cast<std::int16_t>(line);
                ShowItemRequirements(dialog, nListLine);
            }
            return 1;
        }
        case IDOK:
            // A refused item leaves the dialog open, so the player can pick another line or
            // cancel.
            if (CanEquip(dialog, nListLine)) {
                EquipSelected(nListLine);
                EndDialog(dialog, IDOK);
            }
            return 1;
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return 1;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

int RunEquipDialog(HWND owner) {
    return RunTableDialog(owner, kEquipCharacterDialog, EquipCharacterDlgProc) == IDOK ? 1 : 0;
}
