// The shops of the genie's services: who shops (dialog 29), the shop (20),
// the armour kind (21), buying (22) and selling (23), and their rules. The
// shop kind is the shop-or-slot field of the game flags: 0 weapons, 1 body
// armour, 2 items, 3 scrolls, 5 helmets, 6 shields.
#pragma once

#include "data/hero.h"

#include "w32/controls.h"

#include <cstdint>
#include <vector>

w32::INT_PTR WhoWillShopDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                                w32::LPARAM lParam);
w32::INT_PTR ShopDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam, w32::LPARAM lParam);
w32::INT_PTR ArmorKindDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                              w32::LPARAM lParam);
w32::INT_PTR BuyDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam, w32::LPARAM lParam);
w32::INT_PTR SellDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam, w32::LPARAM lParam);

// The shop's name by shop kind 0 to 3; empty for the other kinds.
const char* ShopName(int kind);

// What Buy meets: a full pack (554), too little gold (564), or the question
// (520). The price is compared signed with the gold.
constexpr int kBuyPackFull = 554;
constexpr int kBuyTooDear = 564;
constexpr int kBuyAsk = 520;
int BuyCheck(int freeSlots, std::int32_t price, std::int32_t gold);
// The item categories a shop of this kind buys back: the armour counters
// (1, 5, 6) all three armour categories, the others their own.
std::vector<std::int16_t> SellCategories(int kind);
// True when the hero has an unequipped item the shop buys back.
bool HasSomethingToSell(const HERO& hero, int kind);
// The shop kind a command leads to: 202 to 205 (services) give 0 to 3,
// 2000 to 2002 (armour kind) give 1, 5 and 6; -1 for any other.
int ShopKindOfCommand(int id);
