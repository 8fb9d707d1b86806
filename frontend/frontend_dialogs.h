// The table dialogs of the front end's first screens: their indexes and the
// control rows the front end gives the dialog tables.
#pragma once

constexpr int kStartupDialog = 0;
constexpr int kMainMenuDialog = 1;
constexpr int kInformationDialog = 2;
constexpr int kAboutDialog = 3;
constexpr int kMusicDialog = 4;
constexpr int kQuestMapDialog = 5;
constexpr int kGenieChoiceDialog = 6;
constexpr int kPartyTypeDialog = 7;
constexpr int kGenieServicesDialog = 19;

// Control ids the procedures use.
constexpr int kQuestButton0 = 112; // 112 to 115: the four quests
constexpr int kContinueButton = 105;
constexpr int kInfoButton = 104;
constexpr int kQuitButton = 100;
constexpr int kAboutButton = 110;
constexpr int kMusicButton = 107;
constexpr int kMusicOnRadio = 108;
constexpr int kMusicOffRadio = 109;
constexpr int kAboutTextControl = 2004;
constexpr int kMapTopControl = 2001;
constexpr int kJinnButton = 112;
constexpr int kJinniButton = 113;
constexpr int kGenieTextControl = 2102;
constexpr int kFirstGeniePlace = 119;
constexpr int kSecondGeniePlace = 120;

// The quest titles on the main menu's buttons, in quest order.

// Gives dialogs 0 to 6 their control rows (once, before the first runs).
void RegisterFrontEndDialogs();
