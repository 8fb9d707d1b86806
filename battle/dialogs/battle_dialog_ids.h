// The battle's table dialogs besides the command menu and the scene: their
// indexes, the ids of their controls and the results they end with.
#pragma once

namespace bdlg {

// Dialog indexes.
constexpr int kInformation = 2;    // the front end's information dialog
constexpr int kResurrectFive = 25; // also the give-to-whom dialog of the party screens
constexpr int kResurrectFour = 26;
constexpr int kResurrectThree = 27;
constexpr int kResurrectTwo = 28;
constexpr int kReadOnlyInventory = 33; // the party screens' inventory, read only
constexpr int kPartyInventory = 34;
constexpr int kUseItem = 35;
constexpr int kItems = 36;
constexpr int kGameMenu = 37;
constexpr int kHeroStats = 38;
constexpr int kEnemyStats = 39;
constexpr int kQuestEnd = 40;
constexpr int kMagic = 43;
constexpr int kTreasureLeft = 47;
constexpr int kTreasureDone = 48;
constexpr int kQuestEndSmall = 61;

// Controls.
constexpr int kReturnButton = 237;
constexpr int kInfoButton = 104;
constexpr int kExitButton = 236;
constexpr int kHelpButton = 105;
constexpr int kInventoryButton = 206;
constexpr int kHpBarPlace = 2016;
constexpr int kMpBarPlace = 2018;
constexpr int kGiveButton = 218;
constexpr int kDiscardButton = 219; // also Give/Discard in dialog 36
constexpr int kMagicFigure = 2000;
constexpr int kQuestEndPicture = 2004;
constexpr int kQuestEndText = 2500;
constexpr int kTreasureText = 3000;

// Results.
constexpr int kLeaveForMainMenu = 236;
constexpr int kItemGiven = 218;
constexpr int kTreasureNoticeEnds = 6;

} // namespace bdlg

// Gives the battle's dialogs their rows: 26 to 28, 34 to 40, 43, 47, 48 and 61.
// Dialog 25 keeps the rows of the party screens' give-to-whom dialog.
void InstallBattleDialogRows();
