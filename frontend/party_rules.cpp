/*
 * Holds the arithmetic and choices behind party creation, free of any dialog code. StatScroll
 * turns a scroll bar event and the unspent points into a new position and a beep flag; the caller
 * applies both. The remaining functions find an empty slot, map a list line to a premade hero,
 * switch a gender and fill a party at its start.
 */
#include "frontend/party_rules.h"

#include "w32/controls.h"

using namespace w32;

namespace {

int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

// A rise of `want` with `left` points: all of it, what is left, or a refusal.
STATSTEP Raise(int pos, int want, int left) {
    if (left >= want) return {pos + want, false};
    if (left > 0) return {pos + left, false};
    return {pos, true};
}

STATSTEP Thumb(int left, int pos, int thumb) {
    // A negative d gives points back. From 50 to 30 with 100 left, d is -20 and 100 <= 400 - 20
    // holds, so 30 is accepted. Had 390 been left, the refund would exceed the total of 400, and
    // the position goes to kStatMin instead.
    const int d = thumb - pos;
    if (d >= 0) return d == 0 ? STATSTEP{thumb, false} : Raise(pos, d, left);
    if (left <= d + int(kStatPointsTotal)) return {thumb, false};
    if (left <= int(kStatPointsTotal)) return {kStatMin, false};
    return {pos, true};
}

STATSTEP Step(int left, int pos, int code, int thumb) {
    const int total = kStatPointsTotal;
    switch (code) {
    case SB_LINELEFT:
        // May return a position below the minimum; StatScroll clamps it afterwards.
        return left < total ? STATSTEP{pos - 1, false} : STATSTEP{pos, true};
    case SB_LINERIGHT:
        return left > 0 ? STATSTEP{pos + 1, false} : STATSTEP{pos, true};
    case SB_PAGELEFT:
        if (left <= total - kStatPage) return {pos - kStatPage, false};
        return left <= total ? STATSTEP{kStatMin, false} : STATSTEP{pos, true};
    case SB_PAGERIGHT:
        return Raise(pos, kStatPage, left);
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return Thumb(left, pos, thumb);
    default:
        // Other codes, such as SB_ENDSCROLL, leave the bar where it is without a beep.
        return {pos, false};
    }
}

} // namespace

STATSTEP StatScroll(int pointsLeft, int pos, int code, int thumb) {
    STATSTEP s = Step(pointsLeft, pos, code, thumb);
    // A step left from 1 gives 0 and comes back as 1. The beep flag is not changed by the
    // clamping.
    s.pos = Clamp(s.pos, kStatMin, kStatMax);
    return s;
}

int FirstEmptySlot(const PARTY& party) {
    // Slot 0 is searched too, and -1 means that the party is full.
    for (int i = 0; i < party.MemberCount(); ++i)
        if (!party.member[i].IsAlive()) return i;
    return -1;
}

int PremadeIndex(int line, std::int16_t gender) {
    return line + (gender != kGenderMale ? kPremadeLinesPerGender : 0);
}

std::int16_t ToggleGender(std::int16_t gender) {
    if (gender == kGenderMale) return kGenderFemale;
    if (gender == kGenderNone || gender == kGenderFemale) return kGenderMale;
    return gender;
}

void StartCustomParty(PARTY& party, const PARTY& blank, const HERO& questHero) {
    // The copy overwrites the whole party, so it must precede the three settings below.
    party = blank;
    party.SetCount(kPartySize);
    party.SetStartingGold();
    party.member[kQuestHeroSlot] = questHero;
}

void StartPresetParty(PARTY& party, const PARTY& preset, const HERO& questHero) {
    party = preset;
    // Replaces whoever the preset had in the hero's slot.
    party.member[kQuestHeroSlot] = questHero;
    party.SetStartingGold();
}
