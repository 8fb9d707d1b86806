/*
 * Runs the shops, from choosing the member who shops to buying and selling single items. The
 * member dialog calls Shop, which makes the member the CurrentHero and opens the shop dialog; from
 * there Buy and Sell open list dialogs that share one procedure and the selected line in
 * nListLine. Trades change CurrentHero and the party's gold at once, and HeroChangedInShop tells
 * Shop to write the hero back at the end. Leaving a list dialog ends it with kLeaveShopButton,
 * which each dialog above passes on until the shop is closed.
 */
#include "frontend/shop_dlgs.h"

#include "frontend/services_dialogs.h"

#include "party/dialog_common.h"
#include "party/member_dlgs.h"
#include "party/party_dialogs.h"
#include "party/party_state.h"

#include "sheets/figure_drawing.h"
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

constexpr int kWhoShopsTitle = 700;                        // "Who will shop..."
constexpr int kShopTitle = 705;                            // "Shop..."
constexpr int kBuyTitle = 706;                             // "Buy..."
constexpr int kSellTitle = 707;                            // "Sell..."
constexpr int kGameCaption = 549;                          // "Orlemarch II"
constexpr int kPurchaseCaption = 519;                      // "Confirm Purchase"
constexpr int kSaleText = 521;                             // "Do you want to sell this\n%s?"
constexpr int kSaleCaption = 559;                          // "Confirm Sale"
constexpr int kShopCaption = 571;                          // "Shop"
constexpr int kNothingToSellText[] = {644, 645, 646, 647}; // weapons, armour, items, scrolls

const char* const kShopNames[] = {"Weapon Shop", "Armor Shop", "Item Shop", "Magic Shop"};

// Read from the flag on each call, because ArmorKindDlgProc changes the kind while the shop is
// open.
int Kind() {
    return GameFlags.Get(flags::ShopKind);
}

// Kind 1 is the armour shop as entered, or body armour; 5 and 6 are helmets and shields. The flag
// keeps the last one chosen, so all three must be treated as the same shop.
bool IsArmourKind(int kind) {
    return kind == 1 || kind == 5 || kind == 6;
}

std::string HeroName() {
    return std::string(CurrentHero.creature.GetName());
}

void ShowPackFull(HWND dialog) {
    ShowNamedMessage(dialog, kBuyPackFull, kGameCaption, kBoxOk, HeroName().c_str());
}

// The shop's Sell test: false, after the shop's message, when the member has
// nothing the shop buys back.
bool CheckSomethingToSell(HWND dialog) {
    if (HasSomethingToSell(CurrentHero, Kind())) return true;
    const int kind = Kind();
    // The armour kinds are tested first, since 5 and 6 would otherwise fall through to the scroll
    // message.
    const int text = IsArmourKind(kind) ? kNothingToSellText[1]
                     : kind == 0        ? kNothingToSellText[0]
                     : kind == 2        ? kNothingToSellText[2]
                                        : kNothingToSellText[3];
    ShowNamedMessage(dialog, text, kShopCaption, kBoxOk, HeroName().c_str());
    return false;
}

// The member must be chosen before the dialog opens, because everything inside works on
// CurrentHero. Clearing the flag afterwards keeps one member's trade from causing a write-back for
// the next.
void Shop(HWND dialog, int member) {
    ChooseMember(member);
    RunTableDialog(dialog, kShopDialog, ShopDlgProc);
    if (GameFlags.Get(flags::HeroChangedInShop)) {
        WriteBackChosenMember();
        GameFlags.Set(flags::UnsavedChanges, 1);
        GameFlags.Set(flags::HeroChangedInShop, 0);
    }
}

void OpenBuy(HWND dialog) {
    // A full pack is reported here, before a list is opened from which nothing could be bought.
    if (CurrentHero.CountFreeSlots() == 0) {
        ShowPackFull(dialog);
        return;
    }
    const bool armour = IsArmourKind(Kind());
    const int result = armour ? RunTableDialog(dialog, kArmorKindDialog, ArmorKindDlgProc)
                              : RunTableDialog(dialog, kBuyDialog, BuyDlgProc);
    // Only the leave result closes the shop too; Cancel in the armour kind dialog comes back to
    // it.
    if (result == kLeaveShopButton) EndDialog(dialog, kLeaveShopButton);
}

void OpenSell(HWND dialog) {
    if (!CheckSomethingToSell(dialog)) return;
    if (RunTableDialog(dialog, kSellDialog, SellDlgProc) == kLeaveShopButton)
        EndDialog(dialog, kLeaveShopButton);
}

// The list's notifications all arrive under one control id and their code is not looked at.
// Comparing with nListLine drops those that did not change the line, and CB_ERR means that no line
// is selected.
void ListChanged(HWND dialog, int (*selection)(HWND), void (*show)(HWND, int)) {
    const int line = selection(dialog);
    if (line == CB_ERR || line == nListLine) return;
    nListLine = static_cast<std::int16_t>(line);
    show(dialog, nListLine);
}

void Buy(HWND dialog) {
    // In the buy list a line maps to an item id; in the sell list, to a position in the hero's
    // inventory.
    const std::uint16_t id = ListMapEntry(nListLine);
    const ITEM& item = GetItem(id);
    const std::string name(item.GetName());
    // The free slots are counted again because the dialog stays open after a purchase, and the
    // last one may have taken the last slot.
    switch (BuyCheck(CurrentHero.CountFreeSlots(), item.GetPrice(), PlayerParty.GetGold())) {
    case kBuyPackFull:
        ShowPackFull(dialog);
        return;
    case kBuyTooDear:
        ShowNamedMessage(dialog, kBuyTooDear, kPurchaseCaption, kBoxOk, name.c_str());
        return;
    default:
        if (ShowNamedMessage(dialog, kBuyAsk, kPurchaseCaption, kBoxYesNo, name.c_str()) == IDYES) {
            PlayerParty.SpendGold(item.GetPrice());
            CurrentHero.AddItem(id);
            // This flag is enough here: Shop turns it into the write-back and the unsaved mark.
            GameFlags.Set(flags::HeroChangedInShop, 1);
            InvalidateRect(dialog, nullptr, TRUE);
        }
        SetFocus(dialog);
    }
}

void Sell(HWND dialog) {
    // Checked again on each sale, as the previous one may have sold the last item while the dialog
    // stayed open.
    if (!CheckSomethingToSell(dialog)) return;
    const int p = ListMapEntry(nListLine);
    const ITEM& item = GetItem(CurrentHero.GetInventoryItem(p));
    const std::string name(item.GetName());
    // Only a position from kFirstPackPosition on is sold; below it, even Yes changes neither gold
    // nor hero.
    if (ShowNamedMessage(dialog, kSaleText, kSaleCaption, kBoxYesNo, name.c_str()) == IDYES &&
        p >= kFirstPackPosition) {
        PlayerParty.AddGold(SellPrice(item.GetPrice()));
        CurrentHero.TakeItem(p);
        GameFlags.Set(flags::UnsavedChanges, 1);
        GameFlags.Set(flags::HeroChangedInShop, 1);
        // The sale has changed the inventory that the lines point into, so the list is refilled
        // before its first line is shown.
        FillSellList(dialog);
        nListLine = 0;
        ShowSellItem(dialog, 0);
        InvalidateRect(dialog, nullptr, TRUE);
    }
    SetFocus(dialog);
}

void FillShop(HWND dialog, HDC dc) {
    DrawCurrentHeroFigure(dialog, dc);
}

// Painting shows the selected item again as well, so the InvalidateRect after a purchase refreshes
// the whole dialog.
void FillBuy(HWND dialog, HDC dc) {
    FillShopCustomer(dialog, dc);
    ShowShopItem(dialog, nListLine);
}

void FillSell(HWND dialog, HDC dc) {
    FillHeroGoldHeader(dialog, dc);
    ShowSellItem(dialog, nListLine);
}

const char* CurrentShopName() {
    return ShopName(Kind());
}

// The buy and sell dialogs: an item list, the line's item shown, the action
// of the default button, and Exit and Esc that end the whole shop (238).
struct LISTDIALOG {
    // The dialog number, used for centring and to pick the buy or the sell title.
    int index;
    void (*fillList)(HWND);
    void (*paint)(HWND, HDC);
    int (*selection)(HWND);
    void (*show)(HWND, int);
    void (*act)(HWND);
};

// Serves both list dialogs; what differs between them comes from `d`, so a change here affects
// buying and selling alike.
INT_PTR ListDialogProc(HWND dialog, UINT msg, WPARAM wParam, const LISTDIALOG& d) {
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dialog, d.index, 0);
        // The line is shared by both dialogs, and one left over from the previous list could lie
        // beyond the end of this one.
        nListLine = 0;
        d.fillList(dialog);
        return 1;
    case WM_PAINT:
        PaintWithTitle(dialog, d.index == kBuyDialog ? kBuyTitle : kSellTitle, d.paint);
        return 1;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return DialogColours();
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kItemListId:
            ListChanged(dialog, d.selection, d.show);
            return 1;
        case IDOK:
            d.act(dialog);
            return 1;
        case kLeaveShopButton:
        case IDCANCEL:
            EndDialog(dialog, kLeaveShopButton);
            return 1;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

} // namespace

// A kind outside 0 to 3 gives an empty name instead of reading past the table.
const char* ShopName(int kind) {
    return kind >= 0 && kind < 4 ? kShopNames[kind] : "";
}

// The result is also the number of the message to show. A full pack comes before the price: no
// free slot, price 10 and gold 5 gives kBuyPackFull. A price equal to the gold can be paid, so 50
// for 50 leads to the question.
int BuyCheck(int freeSlots, std::int32_t price, std::int32_t gold) {
    if (freeSlots == 0) return kBuyPackFull;
    if (price > gold) return kBuyTooDear;
    return kBuyAsk;
}

// A kind doubles as the item category, except that the armour shop buys back all its three
// categories whichever was last chosen: kind 5 gives {1, 5, 6}, kind 2 gives {2}.
std::vector<std::int16_t> SellCategories(int kind) {
    if (IsArmourKind(kind)) return {1, 5, 6};
    return {static_cast<std::int16_t>(kind)};
}

// A zero from FindUnequippedItem counts as nothing found; the first category with a hit settles
// the answer.
bool HasSomethingToSell(const HERO& hero, int kind) {
    for (std::int16_t category : SellCategories(kind))
        if (hero.FindUnequippedItem(category) != 0) return true;
    return false;
}

// Covers two sets of buttons: 204 gives 2, the item shop, and 2001 gives 5, helmets. Other ids
// give -1.
int ShopKindOfCommand(int id) {
    if (id >= kWeaponsButton && id <= kMagicButton) return id - kWeaponsButton;
    constexpr int kArmourKinds[] = {1, 5, 6};
    if (id >= kBodyArmorButton && id < kBodyArmorButton + 3)
        return kArmourKinds[id - kBodyArmorButton];
    return -1;
}

INT_PTR WhoWillShopDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    // Shop is the action run for the chosen member. The name is passed as a function, so it can
    // follow the current kind although this record is built only once.
    static const MEMBERDIALOG d{kWhoShopsTitle, Shop, IDCANCEL, CurrentShopName};
    return MemberDialogProc(dialog, msg, wParam, d);
}

INT_PTR ShopDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dialog, kShopDialog, 0);
        return 1;
    case WM_PAINT:
        PaintWithTitle(dialog, kShopTitle, FillShop);
        return 1;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return DialogColours();
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kBuyButton:
            OpenBuy(dialog);
            return 1;
        case kSellButton:
            OpenSell(dialog);
            return 1;
        case IDCANCEL:
            // Cancel ends with IDCANCEL, while OpenBuy and OpenSell end this dialog with
            // kLeaveShopButton.
            EndDialog(dialog, IDCANCEL);
            return 1;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

INT_PTR ArmorKindDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dialog, kArmorKindDialog, 0);
        return 1;
    case WM_PAINT:
        PaintWithTitle(dialog, kShopTitle, nullptr);
        return 1;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return DialogColours();
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return 1;
        }
        const int kind = ShopKindOfCommand(id);
        // The ids 202 to 205 would give a valid kind as well, so the second test admits only the
        // armour buttons.
        if (kind < 0 || id < kBodyArmorButton) return 0;
        // The kind is stored before the buy dialog opens and is not put back afterwards.
        GameFlags.Set(flags::ShopKind, kind);
        if (RunTableDialog(dialog, kBuyDialog, BuyDlgProc) == kLeaveShopButton)
            EndDialog(dialog, kLeaveShopButton);
        return 1;
    }
    default:
        return 0;
    }
}

INT_PTR BuyDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    static const LISTDIALOG d{kBuyDialog, FillShopList, FillBuy, GetShopListSel, ShowShopItem, Buy};
    return ListDialogProc(dialog, msg, wParam, d);
}

INT_PTR SellDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    static const LISTDIALOG d{kSellDialog,    FillSellList, FillSell,
                              GetItemListSel, ShowSellItem, Sell};
    return ListDialogProc(dialog, msg, wParam, d);
}
