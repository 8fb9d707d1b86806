// The shops' buy and sell lists, the inventory's list of unequipped items and
// the headers over them. The shop type is the shop-or-slot field of the game
// flags and equals the item category the shop sells (0 weapons, 1 body
// armour, 2 items, 3 scrolls, 5 helmets, 6 shields); the armour shop's three
// counters buy back all three armour categories.
#pragma once

#include "w32/base.h"

#include <cstdint>

// Controls of the shop and inventory dialogs.
constexpr int kShopFigureId = 2000;
constexpr int kShopHeroNameId = 2001;
constexpr int kGoldId = 2002;        // the party's gold (buy and sell dialogs)
constexpr int kDescriptionId = 2002; // the item's effect (inventory, item and magic dialogs)
constexpr int kShopEffectId = 2003;
constexpr int kPriceId = 2004;

// True when the shop buys back items of the category.
bool ShopBuysCategory(int shopType, std::int16_t category);
// What a shop pays for an item: half its price, rounded down.
std::int32_t SellPrice(std::int32_t price);

// Combo box 202: every item id 1 to 164 of the shop's category, line 0
// selected when there is any line. The list map holds item ids.
void FillShopList(w32::HWND dialog);
int GetShopListSel(w32::HWND dialog);
// The current hero's base stats, name, figure and the party's gold.
void FillShopCustomer(w32::HWND dialog, w32::HDC dc);
// The item of the buy list's line: requirements, effect and price.
void ShowShopItem(w32::HWND dialog, int line);
// The current hero's unworn pack items the shop buys back; line 0 selected
// when there is any. The list map holds positions.
void FillSellList(w32::HWND dialog);
// The effect and half price of the line's item; an empty text and "00" when
// the line shows nothing.
void ShowSellItem(w32::HWND dialog, int line);
// Every unworn pack item of the current hero; line 0 selected when there is any.
void FillUnequippedList(w32::HWND dialog);
// The effect text of the line's item into control 2002; empty when none.
void ShowItemDescription(w32::HWND dialog, int line);
// The current hero's name and figure and the party's gold.
void FillHeroGoldHeader(w32::HWND dialog, w32::HDC dc);
