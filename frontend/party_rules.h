// The rules of party creation that need no dialog: the stat scroll bars'
// budget, which slot Continue stops at, which premade hero a line shows, the
// gender button's cycle, and how each choice starts the party afresh.
#pragma once

#include "data/hero.h"
#include "data/party.h"

#include <cstdint>

constexpr int kStatMin = 1;
constexpr int kStatMax = 100;
constexpr int kStatPage = 10;
constexpr int kPremadeLinesPerGender = 21;
constexpr int kQuestHeroSlot = 0;

// The outcome of one scroll step on a base stat's bar: the new position
// (always within 1..100) and whether the step was refused with a beep (the
// position is then the old one, held to 1..100).
struct STATSTEP {
    int pos;
    bool beep;
};
// One step of scroll `code` (SB_LINELEFT ... SB_THUMBTRACK) on a bar at `pos`
// with `pointsLeft` still to spend; `thumb` is the signed thumb position of
// the two thumb codes. A stat rises by at most the points left, so a hero
// whose stats already sum above 400 (points left negative) can only lower
// them. Other codes change nothing.
STATSTEP StatScroll(int pointsLeft, int pos, int code, int thumb);

// The first of the party's shown slots (0 to the member count - 1) that holds
// no member; -1 when all are filled.
int FirstEmptySlot(const PARTY& party);
// The premade hero a line of the premade list shows: line for a male,
// line + 21 for any other gender word.
int PremadeIndex(int line, std::int16_t gender);
// The gender button: unset or female becomes male, male becomes female; any
// other gender word stays as it is.
std::int16_t ToggleGender(std::int16_t gender);

// A custom party: the blank party with six slots, the starting gold and the
// quest's own hero in slot 0.
void StartCustomParty(PARTY& party, const PARTY& blank, const HERO& questHero);
// A preset party: the preset's members and count, but the starting gold and
// the quest's own hero in slot 0.
void StartPresetParty(PARTY& party, const PARTY& preset, const HERO& questHero);
