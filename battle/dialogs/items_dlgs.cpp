// The items dialogs of the battle: the choice between using and giving
// (dialog 36), the potion to use (35), and the item to give or throw away (34).
#include "battle/dialogs/battle_dialogs.h"

#include "battle/screen/battle.h"
#include "battle/dialogs/battle_dialog_common.h"
#include "battle/dialogs/battle_dialog_ids.h"
#include "battle/dialogs/battle_dialog_rules.h"
#include "battle/commands/item_choices.h"
#include "data/game_flags.h"
#include "data/game_records.h"
#include "data/item_table.h"
#include "sheets/battle_lists.h"
#include "sheets/item_lists.h"
#include "sheets/shop_lists.h"
#include "ui/message_box_layouts.h"
#include "ui/table_dialog.h"
#include "ui/ui_fonts.h"

#include "w32.h"

#include <string>

using namespace w32;
using namespace bdlgutil;

namespace {

constexpr int kTitle = 710;            // "Items..."
constexpr int kNoPotionsText = 639;    // "%s has no usable items."
constexpr int kInventoryCaption = 638; // "Inventory"
constexpr int kPartyInventoryCaption = 570;
constexpr int kGameCaption = 549;     // "Orlemarch II"
constexpr int kDiscardQuestion = 523; // "Do you want to discard this\n%s?"
constexpr int kDiscardCaption = 568;  // "Confirm Discard"

// The two lists outlive their dialogs, since each message reaches the dialog procedure as a
// separate call and needs the shown line again. OpenList puts the line back to 0 at every opening.
ITEMLIST potions;
ITEMLIST packItems;

std::string HeroName() {
    return std::string(CurrentHero.creature.GetName());
}

void PaintTitle(HWND dialog) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    DrawTitle(dialog, dc, kTitle);
    EndPaint(dialog, &ps);
}

// The header, the shown line's effect text in place of the gold, the title.
void PaintList(HWND dialog, const ITEMLIST& list) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    // The control font is for the header; the former font goes back into the DC before the title
    // is drawn and before EndPaint releases the DC.
    HGDIOBJ old = SelectObject(dc, UiFonts.GetControlFont());
    FillHeroGoldHeader(dialog, dc);
    SelectObject(dc, old);
    ShowItemDescription(dialog, list.line);
    DrawTitle(dialog, dc, kTitle);
    EndPaint(dialog, &ps);
}

// The shown line's item taken as the choice of `mode`; false when the list
// shows none.
bool Choose(HWND dialog, const ITEMLIST& list, std::int16_t mode) {
    // The position is an index into the hero's inventory, not the line number in the list box, so
    // it can go straight to GetInventoryItem.
    const int position = list.Position(dialog);
    if (position < 0) return false;
    // Position, id and mode describe one choice and are written together. They come after the
    // check above, so a failed choice leaves the earlier values alone.
    nUseItemPos = std::int16_t(position);
    nUseItemId = CurrentHero.GetInventoryItem(position);
    nItemUseMode = mode;
    return true;
}

// The hero is searched for an unequipped potion before dialog 35 opens; a result of 0 means there
// is none, and a message takes the dialog's place. A result of 1 from dialog 35 means a potion was
// chosen and closes this dialog with 1 as well. Any other result, such as IDCANCEL, returns to the
// choice between using and giving.
void Use(HWND dialog) {
    if (CurrentHero.FindUnequippedPotion(CATEGORY_ITEMS) == 0) {
        Say(dialog, Formatted(kNoPotionsText, HeroName()), kInventoryCaption, kBoxOk);
        SetFocus(dialog);
        return;
    }
    if (RunTableDialog(dialog, bdlg::kUseItem, UseItemDlgProc) == 1)
        EndDialog(dialog, 1);
    else
        SetFocus(dialog);
}

// Only a gift closes the items dialog too. Throwing items away happens inside dialog 34, which
// then ends through Exit with IDCANCEL, so the player comes back here.
void GiveOrDiscard(HWND dialog) {
    if (RunTableDialog(dialog, bdlg::kPartyInventory, PartyInventoryDlgProc) == bdlg::kItemGiven)
        EndDialog(dialog, bdlg::kItemGiven);
    else
        SetFocus(dialog);
}

// GiveRefusal yields 0 or the string id of the reason. A gift that is allowed is merely recorded
// by Choose: the inventory is not changed here, and kItemGiven tells the caller that a choice is
// waiting in nUseItemPos and nUseItemId.
void Give(HWND dialog) {
    const int refusal = GiveRefusal(CurrentHero, Battle.GetParty()->MemberCount());
    if (refusal != 0) {
        // Text 569 is the one refusal formatted with the hero's name, and it has its own caption;
        // Discard shows the same text for the same state.
        const bool nothing = refusal == 569;
        Say(dialog, nothing ? Formatted(refusal, HeroName()) : Formatted(refusal),
            nothing ? kPartyInventoryCaption : kGameCaption, kBoxOk);
        SetFocus(dialog);
        return;
    }
    // With no item shown Choose returns false, and the dialog stays open without a message.
    if (Choose(dialog, packItems, kItemGive)) EndDialog(dialog, bdlg::kItemGiven);
}

void Discard(HWND dialog) {
    const int position = packItems.Position(dialog);
    // Both tests are needed: the hero may have nothing loose, or the list may show no line, and a
    // negative position must not reach GetInventoryItem or TakeItem.
    if (!HasLooseItems(CurrentHero) || position < 0) {
        Say(dialog, Formatted(569, HeroName()), kPartyInventoryCaption, kBoxOk);
        SetFocus(dialog);
        return;
    }
    const ITEM& item = GetItem(CurrentHero.GetInventoryItem(position));
    const std::string question = Formatted(kDiscardQuestion, std::string(item.GetName()));
    if (Say(dialog, question, kDiscardCaption, kBoxYesNo) == IDYES) {
        // The removal makes the list on screen out of date. It is therefore filled again, followed
        // by Filled as in OpenList, before another position can be read from it.
        CurrentHero.TakeItem(position);
        // This is the flag the game menu reads to decide whether to offer a save on the way out.
        GameFlags.Set(flags::UnsavedChanges, 1);
        FillUnequippedList(dialog);
        packItems.Filled(dialog);
        // The item description is drawn by PaintList on WM_PAINT, so a repaint of the whole dialog
        // is needed to replace the discarded item's text.
        InvalidateRect(dialog, nullptr, TRUE);
    }
    SetFocus(dialog);
}

// Dialogs 35 and 34 open with their list filled and its line 0 shown.
void OpenList(HWND dialog, int index, ITEMLIST& list, void (*fill)(HWND)) {
    CenterDialog(dialog, index, 0);
    // The line is reset before filling, because it still holds the one shown when the dialog was
    // last open.
    list.line = 0;
    fill(dialog);
    list.Filled(dialog);
}

// What dialogs 35 and 34 share: colours, the list's notifications, Exit.
bool ListMessage(HWND dialog, UINT msg, WPARAM wParam, ITEMLIST& list, INT_PTR* result) {
    // True means the message is dealt with and *result is the value to return; false leaves it to
    // the calling procedure, which adds its own buttons and WM_INITDIALOG.
    if (AnswersColour(msg, result)) return true;
    if (msg == WM_PAINT) {
        PaintList(dialog, list);
        *result = 1;
        return true;
    }
    if (msg != WM_COMMAND) return false;
    *result = 1;
    switch (LOWORD(wParam)) {
    // The notification code in the high word is not looked at, so every notification from the list
    // makes the shown line follow.
    case kItemListId:
        list.Follow(dialog);
        return true;
    case IDCANCEL:
        EndDialog(dialog, IDCANCEL);
        return true;
    // An id that is not shared, such as OK, Give or Discard: the 1 set above is taken back and the
    // caller decides.
    default:
        *result = 0;
        return false;
    }
}

} // namespace

INT_PTR ItemsDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    INT_PTR colour = 0;
    if (AnswersColour(msg, &colour)) return colour;
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dialog, bdlg::kItems, 0);
        // Cleared on opening, so that after a cancel the mode still reads kItemUseNone; Choose is
        // what sets it to another value.
        nItemUseMode = kItemUseNone;
        return 1;
    case WM_PAINT:
        PaintTitle(dialog);
        return 1;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            Use(dialog);
            return 1;
        // The same button id means something else in dialog 34: here it opens that dialog, there
        // it throws the shown item away.
        case bdlg::kDiscardButton:
            GiveOrDiscard(dialog);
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

INT_PTR UseItemDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    INT_PTR result = 0;
    if (ListMessage(dialog, msg, wParam, potions, &result)) return result;
    switch (msg) {
    case WM_INITDIALOG:
        OpenList(dialog, bdlg::kUseItem, potions, FillPotionList);
        // Returning 0 from WM_INITDIALOG tells Windows not to set the default focus, so the focus
        // set while opening is kept.
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) != IDOK) return 0;
        // OK on an empty list does nothing; the dialog closes with 1 only once a potion is
        // recorded.
        if (Choose(dialog, potions, kItemUsePotion)) EndDialog(dialog, 1);
        return 1;
    default:
        return 0;
    }
}

INT_PTR PartyInventoryDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    INT_PTR result = 0;
    if (ListMessage(dialog, msg, wParam, packItems, &result)) return result;
    switch (msg) {
    case WM_INITDIALOG:
        OpenList(dialog, bdlg::kPartyInventory, packItems, FillUnequippedList);
        return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case bdlg::kGiveButton:
            Give(dialog);
            return 1;
        case bdlg::kDiscardButton:
            Discard(dialog);
            return 1;
        default:
            return 0;
        }
    default:
        return 0;
    }
}
