// The pure rules of the party dialogs: the browse arrows, a gift and a
// discard, and the inventory's item test.
#include "party/give_to_whom_dlg.h"
#include "party/inventory_dlg.h"
#include "party/stats_dlg.h"

#include "data/item_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BrowseRule, TheArrowsFollowTheMemberShownAndTheIndexStaysInTheParty) {
    struct Case {
        int index, step, count;
        BROWSESTATE expected;
    } cases[] = {
        {0, 0, 6, {0, true, false}}, // the first of six, at open
        {0, 1, 6, {1, true, true}},
        {4, 1, 6, {5, false, true}},  // the sixth: ">" goes
        {5, 1, 6, {5, false, true}},  // never past the last
        {5, -1, 6, {4, true, true}},  // from the sixth "<" shows ">" again
        {1, -1, 6, {0, true, false}}, // the first: "<" goes
        {0, -1, 6, {0, true, false}},
        {0, 0, 1, {0, false, false}}, // a party of one: no arrow at all
        {0, 1, 1, {0, false, false}},
        {0, 1, 2, {1, false, true}},
    };
    for (const Case& c : cases) {
        const BROWSESTATE s =
            c.step == 0 ? BrowseAt(c.index, c.count) : Browse(c.index, c.step, c.count);
        EXPECT_EQ(s.index, c.expected.index) << c.index << " " << c.step << " " << c.count;
        EXPECT_EQ(s.next, c.expected.next) << c.index << " " << c.step << " " << c.count;
        EXPECT_EQ(s.previous, c.expected.previous) << c.index << " " << c.step << " " << c.count;
    }
}

// A small table: 6 a weapon, 7 a potion, 8 a scroll; the rest, the empty
// place (id 0) too, in no shop (category 4), as in the game's table.
class PackRulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        items.resize(kItemCount);
        for (ITEM& item : items)
            item.category = 4;
        items[6].category = 0;
        items[7].category = 2;
        items[8].category = 3;
        BindItemTable(items.data());
    }
    void TearDown() override { BindItemTable(nullptr); }
    std::vector<ITEM> items;
};

TEST_F(PackRulesTest, AGiftMovesTheItemToTheReceiversFirstFreePosition) {
    HERO giver, receiver;
    giver.AddItem(6);
    const int p = giver.AddItem(7);
    receiver.AddItem(8);
    EXPECT_EQ(GiveItem(giver, p, receiver), kFirstPackPosition + 1);
    EXPECT_EQ(giver.GetInventoryItem(p), 0);
    EXPECT_EQ(receiver.GetInventoryItem(kFirstPackPosition + 1), 7);

    HERO full;
    while (full.AddItem(8) != 0) {
    }
    const int q = giver.AddItem(7);
    EXPECT_EQ(GiveItem(giver, q, full), 0) << "a full pack takes nothing";
    EXPECT_EQ(giver.GetInventoryItem(q), 7);
    EXPECT_EQ(GiveItem(giver, 0, receiver), 0) << "position 0 holds the nothing armour";
    EXPECT_EQ(giver.GetInventoryItem(0), HERO().GetInventoryItem(0));
}

TEST_F(PackRulesTest, ADiscardEmptiesOnePackPosition) {
    HERO hero;
    const int p = hero.AddItem(6);
    EXPECT_EQ(DiscardItem(hero, p), 6);
    EXPECT_EQ(hero.GetInventoryItem(p), 0);
    const std::uint16_t nothing = hero.GetInventoryItem(2);
    EXPECT_EQ(DiscardItem(hero, 2), 0);
    EXPECT_EQ(hero.GetInventoryItem(2), nothing);
}

TEST_F(PackRulesTest, TheInventoryOpensForAnUnequippedItemOfAShopsCategory) {
    struct Case {
        std::vector<std::uint16_t> pack;
        bool worn;
        bool expected;
    } cases[] = {
        {{}, false, false},   {{7}, false, true},
        {{8}, false, true},   {{9}, false, false}, // a category no shop sells is left out
        {{6}, true, false},                        // only worn
        {{6, 7}, true, true},
    };
    for (const Case& c : cases) {
        HERO hero;
        for (std::uint16_t id : c.pack)
            hero.AddItem(id);
        if (c.worn) hero.equipped[SLOT_WEAPON] = kFirstPackPosition;
        EXPECT_EQ(HasUnequippedAny(hero), c.expected) << c.pack.size() << " " << c.worn;
    }
}

} // namespace
