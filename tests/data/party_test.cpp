/*
 * Checks a party's gold limits, the search for a living member at a map location, and the state of
 * a new party. The search compares packed locations and reports in two ways, through its return
 * value and through the index it writes. The fixture lines up six living members so that a test
 * has to change just the one thing it is about.
 */
#include "data/party.h"

#include <gtest/gtest.h>

TEST(Party, GoldStopsAtItsLimits) {
    const struct {
        std::int32_t gold;
        bool add;
        std::int32_t amount, result;
    } cases[] = {
        {9999999, true, 1, 9999999}, {9999800, true, 500, 9999999}, {100, true, 250, 350},
        {600, false, 700, 0},        {600, false, 600, 0},          {600, false, 150, 450},
        {50, true, -80, -30}, // no lower stop when adding
    };
    for (auto c : cases) {
        PARTY party;
        party.SetGold(c.gold);
        std::int32_t got = c.add ? party.AddGold(c.amount) : party.SpendGold(c.amount);
        EXPECT_EQ(got, c.result) << c.gold << (c.add ? " + " : " - ") << c.amount;
        EXPECT_EQ(party.GetGold(), c.result);
    }
    PARTY party;
    party.SetStartingGold();
    EXPECT_EQ(party.GetGold(), 600);
}

class FindHeroAt : public ::testing::Test {
  protected:
    void SetUp() override {
        party.SetCount(kPartySize);
        for (int i = 0; i < kPartySize; ++i) {
            // Members stand at x = 0, 32, 64, 96, 128 and 160 with y = 64, so x / 32 is the
            // member's index.
            party.member[i].creature.SetLocation(PackLocation(std::int16_t(32 * i), 64));
            party.member[i].SetAlive(1);
        }
    }
    PARTY party;
};

TEST_F(FindHeroAt, FindsTheLivingMemberOnTheCell) {
    int i = -1;
    EXPECT_EQ(party.FindHeroAt(PackLocation(96, 64), &i), kOccupantHero);
    EXPECT_EQ(i, 3);
}

TEST_F(FindHeroAt, ADeadMemberIsNotFound) {
    party.member[3].SetAlive(0);
    int i = -1;
    EXPECT_EQ(party.FindHeroAt(PackLocation(96, 64), &i), 0);
    // A failed search leaves the index one past the last slot, so the caller must look at the
    // return value before using it.
    EXPECT_EQ(i, kPartySize);
}

TEST_F(FindHeroAt, TwoMembersOnOneCellGiveTheLowerIndex) {
    party.member[4].creature.SetLocation(PackLocation(32, 64));
    int i = -1;
    EXPECT_EQ(party.FindHeroAt(PackLocation(32, 64), &i), kOccupantHero);
    // The search goes upwards from 0 and stops at the first match, so member 1 hides member 4.
    EXPECT_EQ(i, 1);
}

TEST_F(FindHeroAt, NegativeLocationsCompareAsBothWords) {
    party.member[2].creature.SetLocation(PackLocation(-32, -1));
    int i = -1;
    EXPECT_EQ(party.FindHeroAt(PackLocation(-32, -1), &i), kOccupantHero);
    EXPECT_EQ(i, 2);
    // Same x but another y: a match on one half of the packed value is not enough.
    EXPECT_EQ(party.FindHeroAt(PackLocation(-32, 0), &i), 0);
}

TEST_F(FindHeroAt, ACountAboveSixStopsAtTheLastSlot) {
    // A damaged count is limited to the six slots that exist; otherwise the search would run past
    // the member array.
    party.SetCount(40000);
    int i = -1;
    EXPECT_EQ(party.FindHeroAt(PackLocation(999, 999), &i), 0);
    EXPECT_EQ(i, kPartySize);
    EXPECT_EQ(party.MemberCount(), kPartySize);
}

TEST(Party, NewPartyWearsNothing) {
    PARTY party;
    for (const HERO& hero : party.member) {
        EXPECT_EQ(hero.GetEquippedItem(SLOT_WEAPON), 3);
        EXPECT_EQ(hero.creature.GetPicture(), -1);
    }
    EXPECT_EQ(party.GetCount(), 0);
    EXPECT_EQ(party.GetName(), "");
}
