// The choose-a-hero dialogs: one figure cell and one named button per hero
// offered, and the list of member indices behind the buttons.
#pragma once

#include "data/party.h"

#include "w32/base.h"

#include <cstdint>

constexpr int kMemberChoiceSize = 5;
constexpr int kChoiceCellIds = 2000;  // 2000 + k: the cell of the k-th hero offered
constexpr int kChoiceButtonIds = 210; // 210 + k: the button of the k-th hero offered

// The heroes a choose-a-hero dialog offers: button 210 + k stands for member
// index[k]. The resurrect choice sets indices and count; the give-to-whom
// filler sets the indices only.
struct MEMBERCHOICELIST {
    std::int16_t index[kMemberChoiceSize] = {};
    std::int16_t count = 0;
};
extern MEMBERCHOICELIST aMemberChoiceList;
// The member who gives an item away, set by the inventory dialogs.
extern std::int16_t nGiver;

// Who shops, whose inventory, who equips: every member of the current party.
void FillMemberPickButtons(w32::HWND dialog, w32::HDC dc);
// Give to whom: every member of the current party but the giver, in order;
// their indices go to aMemberChoiceList (its count is left as it is).
void FillOtherMemberButtons(w32::HWND dialog, w32::HDC dc);
// Whom to resurrect: the members of the battle's party that aMemberChoiceList
// lists (indices outside the party are passed over).
void FillListedHeroButtons(w32::HWND dialog, w32::HDC dc, const PARTY& battleParty);
