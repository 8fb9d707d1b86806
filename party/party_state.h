// What the member, shop, inventory and equipment dialogs share while they
// are open: the member chosen, the line of the item list, and the way a
// chosen member is taken into the current-hero record.
#pragma once

#include "data/hero.h"

#include "w32/base.h"

#include <cstdint>

// The member chosen in a member dialog; -1 while none is.
extern std::int16_t nSelectedMember;
// The party slot of the chosen member (in the player's party).
extern HERO* pChosenMember;
// The current line of the item list of the buy, sell, inventory and equip
// dialogs; 0 when one of them opens.
extern std::int16_t nListLine;

// Member i of the player's party chosen: selected, pointed at and copied into
// the current-hero record.
void ChooseMember(int i);
// The chosen member's slot gets the current-hero record back.
void WriteBackChosenMember();

// The member and give dialogs with fewer people than buttons: button
// 210 + k and its figure frame 2000 + k are hidden for every k from `shown`
// on, so no button stands for a slot without a member.
void HideEmptyChoices(w32::HWND dialog, int shown, int buttons);

// "%s" texts from the string table: the text of `textId` with its one or
// two %s filled, shown under caption `captionId` with the box style.
int ShowNamedMessage(w32::HWND dialog, int textId, int captionId, w32::UINT style,
                     const char* first, const char* second = "");
