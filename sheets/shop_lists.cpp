/*
 * Fills the combo box of the shop and inventory dialogs and shows the details of a chosen line.
 * FillShopList records item ids in the shared list map, while FillPackList, behind the sell and
 * unequipped lists, records inventory positions. So ShowShopItem belongs after FillShopList, and
 * ShowSellItem and ShowItemDescription after a pack list. The shop's kind is read from the game
 * flags at each fill and must be set before it.
 */
#include "sheets/shop_lists.h"

#include "sheets/equip_fillers.h"
#include "sheets/figure_drawing.h"
#include "sheets/item_lists.h"

#include "data/game_buffers.h"
#include "data/game_flags.h"
#include "data/game_records.h"
#include "data/item_table.h"

#include "ui/table_dialog.h"

#include "w32/controls.h"
#include "w32/kernel.h"
#include "w32/user.h"

#include <string>

using namespace w32;

namespace {

// Id 0 is left out because 0 means an empty place in the inventory and no entry in the list map.
constexpr std::uint16_t kFirstShopItem = 1;

bool IsArmourCategory(std::int16_t c) {
    return c == CATEGORY_BODY_ARMOR || c == CATEGORY_HELMETS || c == CATEGORY_SHIELDS;
}

int ShopType() {
    return GameFlags.Get(flags::ShopKind);
}

void SetText(HWND dialog, int id, std::string_view text) {
    const std::string s(text);
    SetDlgItemTextA(dialog, id, s.c_str());
}

void SetAmount(HWND dialog, int id, std::int32_t amount) {
    char text[16];
    // The longest result, -2147483648, takes 12 bytes with its null. On Windows long and int are
    // both 32 bits, so %li fits the int passed.
    wsprintfA(text, "%li", static_cast<int>(amount));
    SetDlgItemTextA(dialog, id, text);
}

// A pack position (5 to 29) holding an item that no slot wears.
bool IsLoosePackItem(const HERO& hero, int j) {
    return hero.GetInventoryItem(j) != 0 && !IsWornPosition(hero, j);
}

// The line's pack position and its item; false when the line shows nothing.
bool LinePackItem(int line, const ITEM** item) {
    const int p = ListMapEntry(line);
    // 0 can stand for nothing because pack lists record positions from kFirstPackPosition on. A
    // line of CB_ERR ends here as well, and *item is then left unset.
    if (p == 0) return false;
    *item = &GetItem(CurrentHero.GetInventoryItem(p));
    return true;
}

template <typename Take> void FillPackList(HWND dialog, Take take) {
    HWND combo = GetDlgItem(dialog, kItemListId);
    BeginItemList(combo);
    int lines = 0;
    for (int j = kFirstPackPosition; j < kInventorySize; ++j) {
        if (!IsLoosePackItem(CurrentHero, j)) continue;
        const ITEM& item = GetItem(CurrentHero.GetInventoryItem(j));
        if (!take(item)) continue;
        AddItemLine(combo, item.GetName(), static_cast<std::uint16_t>(j));
        ++lines;
    }
    if (lines > 0) SelectItemLine(combo, 0);
    EndItemList(combo);
}

void DrawHeroHeader(HWND dialog, HDC dc) {
    SetText(dialog, kShopHeroNameId, CurrentHero.creature.GetName());
    DrawFigureAtControl(CurrentHero, dialog, dc, kShopFigureId, kRectBorder);
    SetAmount(dialog, kGoldId, PlayerParty.GetGold());
}

} // namespace

bool ShopBuysCategory(int shopType, std::int16_t category) {
    // Shop type 5 with category 6 gives true, as both are armour; type 0 with category 6 falls
    // through to the plain comparison and gives false.
    if (IsArmourCategory(static_cast<std::int16_t>(shopType))) return IsArmourCategory(category);
    return category == shopType;
}

std::int32_t SellPrice(std::int32_t price) {
    // The shift drops the odd unit: a price of 25 gives 12, and a price of 1 gives 0.
    return price >> 1;
}

void FillShopList(HWND dialog) {
    HWND combo = GetDlgItem(dialog, kItemListId);
    const int shop = ShopType();
    BeginItemList(combo);
    int lines = 0;
    for (std::uint16_t j = kFirstShopItem; j < kItemCount; ++j) {
        const ITEM& item = GetItem(j);
        // The category must match exactly here, unlike in ShopBuysCategory: the helmet counter
        // sells helmets only, though it buys back any armour.
        if (item.GetCategory() != shop) continue;
        AddItemLine(combo, item.GetName(), j);
        ++lines;
    }
    if (lines > 0) SelectItemLine(combo, 0);
    EndItemList(combo);
}

int GetShopListSel(HWND dialog) {
    return GetItemListSel(dialog);
}

void FillShopCustomer(HWND dialog, HDC dc) {
    short stats[kBaseStatCount];
    for (int k = 0; k < kBaseStatCount; ++k)
        stats[k] = CurrentHero.creature.GetStat(k);
    SetSixNumbers(dialog, kBaseStatIds, stats);
    DrawHeroHeader(dialog, dc);
}

void ShowShopItem(HWND dialog, int line) {
    // Without a selected line the entry is 0, so item 0 is looked up and its fields are shown.
    const ITEM& item = GetItem(ListMapEntry(line));
    SetSixNumbers(dialog, kRequirementIds, item.requirement);
    SetText(dialog, kShopEffectId, item.GetEffectText());
    SetAmount(dialog, kPriceId, item.GetPrice());
}

void FillSellList(HWND dialog) {
    // Read once and captured by value, so all items of this fill are tested against the same shop.
    const int shop = ShopType();
    FillPackList(dialog,
                 [shop](const ITEM& item) { return ShopBuysCategory(shop, item.GetCategory()); });
}

void ShowSellItem(HWND dialog, int line) {
    const ITEM* item = nullptr;
    if (!LinePackItem(line, &item)) {
        // Both texts are replaced, or the last item's effect and price would stay on show with
        // nothing selected.
        SetDlgItemTextA(dialog, kShopEffectId, "");
        SetDlgItemTextA(dialog, kPriceId, "00");
        return;
    }
    SetText(dialog, kShopEffectId, item->GetEffectText());
    SetAmount(dialog, kPriceId, SellPrice(item->GetPrice()));
}

void FillUnequippedList(HWND dialog) {
    // Accepts everything, which leaves IsLoosePackItem as the only filter: empty places and worn
    // items still stay out.
    FillPackList(dialog, [](const ITEM&) { return true; });
}

void ShowItemDescription(HWND dialog, int line) {
    const ITEM* item = nullptr;
    if (!LinePackItem(line, &item)) {
        SetDlgItemTextA(dialog, kDescriptionId, "");
        return;
    }
    SetText(dialog, kDescriptionId, item->GetEffectText());
}

// The gold goes to control 2002, the number ShowItemDescription also writes to, so in one dialog
// the later of the two calls would replace the other's text.
void FillHeroGoldHeader(HWND dialog, HDC dc) {
    DrawHeroHeader(dialog, dc);
}
