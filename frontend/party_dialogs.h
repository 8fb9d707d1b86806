// The table dialogs of party creation (7 to 11 and 14 to 18): their indexes,
// the control ids their procedures use, and their control rows.
#pragma once

constexpr int kPresetPartyDialog = 8;
constexpr int kCreatePartyDialog = 9;
constexpr int kPartyMemberDialog = 10;
constexpr int kNewMemberDialog = 11;
constexpr int kMemberStatsDialog = 12;
constexpr int kEditMemberDialog = 14;
constexpr int kGenderDialog = 15;
constexpr int kDetailsDialog = 16;
constexpr int kPictureDialog = 17;
constexpr int kPremadeMemberDialog = 18;

// What the party type dialog ends with once the party is complete.
constexpr int kPartyAccepted = 209;

// Party type (7) and preset party (8).
constexpr int kPresetPartyButton = 1;
constexpr int kCustomPartyButton = 101;
constexpr int kPresetNameButtons = 112; // 112 + i: preset party i

// Create party (9).
constexpr int kContinuePartyButton = 118;
constexpr int kViewButton = 119;
constexpr int kEditButtons = 119; // 119 + slot: the Edit button of slot 1 to 5
constexpr int kFirstEditButton = 120;
constexpr int kLastEditButton = 124;
constexpr int kPartyFigurePlaces = 2000; // 2000 + slot

// Party member (10) and new member (11).
constexpr int kDeleteMemberButton = 131;
constexpr int kEditMemberButton = 132;
constexpr int kPremadeButton = 125;
constexpr int kCustomButton = 126;

// Edit member (14), gender (15), picture (17), premade member (18).
constexpr int kPictureButton = 128;
constexpr int kDetailsButton = 129;
constexpr int kGenderButton = 137;
constexpr int kPremadeEditButton = 127;
constexpr int kMaleRadio = 1500;
constexpr int kFemaleRadio = 1532;
constexpr int kPictureCount = 25;
constexpr int kPictureColumns = 7;
constexpr int kPictureRadios = 1000; // 1000 + i: picture i's radio button
constexpr int kPicturePlaces = 2000; // 2000 + i: picture i's hidden place
// The owner-drawn picture buttons made when the picture dialog opens: ids of
// their own, apart from the places they stand on.
constexpr int kPictureButtons = 3100; // 3100 + i: picture i's button

// Gives dialogs 7 to 11 and 14 to 18 their control rows (once, before the
// first of them runs).
void RegisterPartyCreationDialogs();
