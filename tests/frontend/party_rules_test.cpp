// The rules of party creation without dialogs: the stat bars' budget (a
// table and a property over random scroll sequences), the slot Continue stops
// at, the premade hero of a line, the gender button and the fresh starts.
#include "frontend/party_rules.h"

#include "w32/controls.h"

#include <gtest/gtest.h>

#include <random>

using namespace w32;

namespace {

// Checks plain functions that take their whole input as arguments, so no window is needed.
// StatScroll turns one scroll step into a new position and a beep; the caller keeps the sum of the
// stats and passes 400 minus that sum as the points left. The remaining functions work on a PARTY
// or on small numbers: which slot is empty, which premade record belongs to a line and gender, and
// how a custom or preset party is filled in.
TEST(StatScroll, EachCodeSpendsOnlyThePointsLeft) {
    struct Case {
        WORD code;
        // left is 400 minus the sum of the base stats and is negative for an overspent hero. thumb
        // counts only in the two thumb codes.
        int left, pos, thumb;
        int want;
        // The beep marks a step refused by the budget, such as a rise with nothing left. Stopping
        // at 1 or 100 is silent. A rise that is partly covered is cut short without a beep: with
        // 12 points left, dragging from 20 to 50 ends at 32.
        bool beep;
    } cases[] = {
        {SB_LINELEFT, 0, 50, 0, 49, false},
        {SB_LINELEFT, 394, 1, 0, 1, false}, // held at 1
        {SB_LINELEFT, 400, 50, 0, 50, true},
        {SB_LINERIGHT, 0, 50, 0, 50, true},
        {SB_LINERIGHT, 5, 100, 0, 100, false}, // held at 100
        {SB_PAGELEFT, 300, 20, 0, 10, false},
        {SB_PAGELEFT, 395, 20, 0, 1, false}, // more than 390 left: down to 1
        {SB_PAGERIGHT, 5, 50, 0, 55, false},
        {SB_PAGERIGHT, 12, 50, 0, 60, false},
        {SB_PAGERIGHT, 0, 50, 0, 50, true},
        {SB_THUMBTRACK, 12, 20, 50, 32, false},
        {SB_THUMBPOSITION, 30, 20, 50, 50, false},
        {SB_THUMBTRACK, 0, 20, 50, 20, true},
        {SB_THUMBTRACK, 100, 50, 10, 10, false},
        {SB_THUMBTRACK, 7, 50, 50, 50, false},
        {SB_ENDSCROLL, 0, 50, 0, 50, false},
        // Base stats summing to 405: nothing may rise, everything may fall.
        {SB_LINERIGHT, -5, 50, 0, 50, true},
        {SB_PAGERIGHT, -5, 50, 0, 50, true},
        {SB_THUMBTRACK, -5, 50, 80, 50, true},
        {SB_LINELEFT, -5, 50, 0, 49, false},
        {SB_PAGELEFT, -5, 50, 0, 40, false},
        {SB_THUMBTRACK, -5, 50, 45, 45, false},
    };
    for (const Case& c : cases) {
        const STATSTEP s = StatScroll(c.left, c.pos, c.code, c.thumb);
        EXPECT_EQ(s.pos, c.want) << c.code << " L=" << c.left << " p=" << c.pos;
        EXPECT_EQ(s.beep, c.beep) << c.code << " L=" << c.left << " p=" << c.pos;
    }
}

// From any consistent hero (each stat 1..100, sum at most 400), any run of
// scroll steps keeps it consistent; from an overspent one it never grows.
TEST(StatScroll, NoSequenceOfStepsOverspendsOrLeavesTheRange) {
    // The fixed seed gives the same numbers in each run, so a failure can be repeated from the run
    // and step it prints.
    std::mt19937 random(15);
    const WORD codes[] = {SB_LINELEFT,   SB_LINERIGHT,     SB_PAGELEFT, SB_PAGERIGHT,
                          SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL};
    for (int run = 0; run < 2000; ++run) {
        int stat[kBaseStatCount];
        int sum = 0;
        for (int& s : stat) {
            s = 1 + int(random() % 100);
            sum += s;
        }
        // Every fourth run starts overspent (a record from a file), the rest
        // consistent.
        const bool overspent = run % 4 == 0;
        // Moves randomly picked stats by one until the sum is on the wanted side of 400. A
        // consistent run that began at 430 is brought down to 400; an overspent one that began at
        // 380 goes up to 401.
        while (overspent ? sum <= 400 : sum > 400) {
            int& s = stat[random() % kBaseStatCount];
            // One step up or down, or 0 when the stat is already at its limit; the loop then picks
            // again.
            const int d = overspent ? (s < kStatMax) : -(s > kStatMin);
            s += d;
            sum += d;
        }
        const int start = sum;
        for (int step = 0; step < 60; ++step) {
            const int k = int(random() % kBaseStatCount);
            const WORD code = codes[random() % std::size(codes)];
            // Ranges from -20 to 119, past both ends of the bar, so out-of-range thumb positions
            // are tried too.
            const int thumb = int(random() % 140) - 20;
            const STATSTEP s = StatScroll(400 - sum, stat[k], code, thumb);
            // The sum has to be adjusted before stat[k] is overwritten, as it needs the old value.
            sum += s.pos - stat[k];
            stat[k] = s.pos;
            ASSERT_GE(stat[k], kStatMin);
            ASSERT_LE(stat[k], kStatMax);
            // An overspent hero may come down and rise again, but not above the sum it started
            // with.
            ASSERT_LE(sum, start > 400 ? start : 400) << "run " << run << " step " << step;
        }
    }
}

TEST(PartyRules, ContinueStopsAtTheFirstEmptyShownSlot) {
    PARTY party;
    party.SetCount(6);
    // Members of a new PARTY aren't alive, so the search stops at once.
    EXPECT_EQ(FirstEmptySlot(party), 0);
    for (HERO& m : party.member)
        m.SetAlive(1);
    EXPECT_EQ(FirstEmptySlot(party), -1);
    party.member[3].SetAlive(0);
    party.member[5].SetAlive(0);
    // Slots 3 and 5 are both empty, and the lower one is reported.
    EXPECT_EQ(FirstEmptySlot(party), 3);
    party.SetCount(3);
    EXPECT_EQ(FirstEmptySlot(party), -1) << "slots past the count are not shown";
    party.SetCount(0);
    EXPECT_EQ(FirstEmptySlot(party), -1);
}

TEST(PartyRules, PremadeLinesAndTheGenderButton) {
    EXPECT_EQ(PremadeIndex(0, kGenderMale), 0);
    EXPECT_EQ(PremadeIndex(20, kGenderMale), 20);
    EXPECT_EQ(PremadeIndex(0, kGenderFemale), 21);
    EXPECT_EQ(PremadeIndex(20, kGenderFemale), 41);
    // With no gender set the female record is taken: 4 + 21 = 25.
    EXPECT_EQ(PremadeIndex(4, kGenderNone), 25);

    std::int16_t g = kGenderNone;
    const std::int16_t cycle[] = {kGenderMale, kGenderFemale, kGenderMale, kGenderFemale};
    for (std::int16_t want : cycle)
        EXPECT_EQ(g = ToggleGender(g), want);
    EXPECT_EQ(ToggleGender(7), 7) << "an odd gender word is left as it is";
}

TEST(PartyRules, EachChoiceStartsAfreshWithTheQuestHeroAnd600Gold) {
    PARTY blank;
    blank.SetMagic("PART");
    HERO questHero;
    questHero.creature.SetName("Quest Hero");
    questHero.SetAlive(1);
    PARTY preset;
    preset.SetCount(4);
    preset.SetGold(50);
    preset.member[0].creature.SetName("Someone");
    preset.member[2].creature.SetName("Kept");
    preset.member[2].SetAlive(1);

    PARTY party;
    // Leftovers from an earlier choice, which the fresh start has to wipe out.
    party.SetGold(1234);
    party.member[4].SetAlive(1);
    StartCustomParty(party, blank, questHero);
    EXPECT_EQ(party.GetCount(), 6);
    EXPECT_EQ(party.GetGold(), 600);
    EXPECT_EQ(party.member[0].creature.GetName(), "Quest Hero");
    EXPECT_EQ(party.member[4].IsAlive(), 0);
    // The quest hero fills slot 0, so the first gap is slot 1.
    EXPECT_EQ(FirstEmptySlot(party), 1);

    // Started on top of the custom party without clearing it, as when the player changes their
    // choice.
    StartPresetParty(party, preset, questHero);
    EXPECT_EQ(party.GetCount(), 4);
    // The preset's own 50 gold doesn't count.
    EXPECT_EQ(party.GetGold(), 600);
    // The quest hero replaces whoever the preset has in slot 0, while its other members stay.
    EXPECT_EQ(party.member[0].creature.GetName(), "Quest Hero");
    EXPECT_EQ(party.member[2].creature.GetName(), "Kept");
}

} // namespace
