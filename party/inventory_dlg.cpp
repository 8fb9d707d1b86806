/*
 * Shows the unequipped items of CurrentHero and lets the player give one away or discard it.
 * nListLine is the line that the description and both actions work on, and ListMapEntry translates
 * it into a pack position. Each change happens in the CurrentHero copy and sets UnsavedChanges,
 * after which the list is rebuilt from the top. The caller reads that flag when the dialog ends
 * and writes the copy back.
 */
#include "party/inventory_dlg.h"

#include "party/give_to_whom_dlg.h"
#include "party/dialog_common.h"
#include "party/party_dialogs.h"
#include "party/party_state.h"

#include "sheets/item_lists.h"
#include "sheets/shop_lists.h"

#include "data/game_flags.h"
#include "data/game_records.h"
#include "data/item_table.h"
#include "ui/message_box_layouts.h"
#include "ui/table_dialog.h"

#include <string>

using namespace w32;

namespace {

constexpr int kTitle = 708;          // "Inventory..."
constexpr int kNoItemsText = 569;    // "%s has no unequipped items."
constexpr int kNoItemsCaption = 570; // "Party Inventory"
constexpr int kDiscardText = 523;    // "Do you want to discard this\n%s?"
constexpr int kDiscardCaption = 568; // "Confirm Discard"
// Category 4 is left out, so a hero whose only unequipped items are of that category counts as
// having none.
constexpr std::int16_t kShopCategories[] = {0, 1, 2, 3, 5, 6};

void Refill(HWND dialog) {
    nListLine = 0;
    FillUnequippedList(dialog);
    InvalidateRect(dialog, nullptr, TRUE);
}

void Fill(HWND dialog, HDC dc) {
    FillHeroGoldHeader(dialog, dc);
    ShowItemDescription(dialog, nListLine);
}

void ListChanged(HWND dialog) {
    const int line = GetItemListSel(dialog);
    // A notification without a new selection changes nothing, so the description is redrawn only
    // when the line really moves.
    if (line == CB_ERR || line == nListLine) return;
    nListLine = static_cast<std::int16_t>(line);
    ShowItemDescription(dialog, nListLine);
}

void Give(HWND dialog) {
    // Tested on every press, because the dialog stays open after its last item has been given away
    // or discarded.
    if (!HasUnequippedAny(CurrentHero)) {
        ShowNoUnequippedItems(dialog);
        return;
    }
    if (RunTableDialog(dialog, kGiveToWhomDialog, GiveToWhomDlgProc) == IDYES) Refill(dialog);
}

void Discard(HWND dialog) {
    if (!HasUnequippedAny(CurrentHero)) {
        ShowNoUnequippedItems(dialog);
    } else {
        // The position and a copy of the name are taken before the question; the same p is then
        // discarded on Yes, so the item named is the item removed.
        const int p = ListMapEntry(nListLine);
        const std::string item(GetItem(CurrentHero.GetInventoryItem(p)).GetName());
        if (ShowNamedMessage(dialog, kDiscardText, kDiscardCaption, kBoxYesNo, item.c_str()) ==
            IDYES) {
            DiscardItem(CurrentHero, p);
            GameFlags.Set(flags::UnsavedChanges, 1);
            Refill(dialog);
        }
    }
    SetFocus(dialog);
}

} // namespace

bool HasUnequippedAny(const HERO& hero) {
    // FindUnequippedItem answers 0 when a category has nothing, and the first hit ends the search.
    for (std::int16_t category : kShopCategories)
        if (hero.FindUnequippedItem(category) != 0) return true;
    return false;
}

void ShowNoUnequippedItems(HWND dialog) {
    const std::string name(CurrentHero.creature.GetName());
    ShowNamedMessage(dialog, kNoItemsText, kNoItemsCaption, kBoxOk, name.c_str());
}

std::uint16_t DiscardItem(HERO& hero, int p) {
    return p < kFirstPackPosition ? 0 : hero.TakeItem(p);
}

INT_PTR InventoryDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dialog, kInventoryDialog, 0);
        nListLine = 0;
        FillUnequippedList(dialog);
        return 1;
    case WM_PAINT:
        PaintWithTitle(dialog, kTitle, Fill);
        return 1;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return DialogColours();
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kItemListId:
            ListChanged(dialog);
            return 1;
        case IDOK:
        case IDCANCEL:
            // Esc ends with IDOK as well. A gift has already reached the receiver in the party, so
            // a cancelled result that kept the caller from writing the giver back would leave the
            // item with both heroes.
            EndDialog(dialog, IDOK);
            return 1;
        case kGiveButton:
            Give(dialog);
            return 1;
        case kDiscardButton:
            Discard(dialog);
            return 1;
        default:
            return 0;
        }
    default:
        return 0;
    }
}
