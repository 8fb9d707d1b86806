// The table dialogs of the genie's services and the shops (19 to 23), with
// their control ids; the member dialog 29 they share is party/'s.
#pragma once

#include "frontend/frontend_dialogs.h"

constexpr int kShopDialog = 20;
constexpr int kArmorKindDialog = 21;
constexpr int kBuyDialog = 22;
constexpr int kSellDialog = 23;

// Dialog 19's commands.
constexpr int kWeaponsButton = 202; // 202 to 205: the four shops, shop kind id - 202
constexpr int kMagicButton = 205;
constexpr int kInventoryButton = 206;
constexpr int kEquipButton = 207;
constexpr int kSaveButton = 208;
constexpr int kPlayQuestButton = 209;
constexpr int kServicesGoldId = 214;
constexpr int kStatsButton = 246;
constexpr int kTrainingButton = 248;
constexpr int kAdviceButton = 249;
constexpr int kSecondTitlePlace = 2101;
// The shops'.
constexpr int kBuyButton = 216;
constexpr int kSellButton = 217;
constexpr int kLeaveShopButton = 238;  // the buy and sell dialogs' Exit: ends the whole shop
constexpr int kBodyArmorButton = 2000; // 2000 to 2002: body armour, helmets, shields

// Gives dialogs 19 to 23 their rows.
void RegisterServicesDialogs();
