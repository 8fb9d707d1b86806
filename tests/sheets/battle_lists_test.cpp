// The battle's scroll and potion lists.
#include "sheets/battle_lists.h"

#include "item_list_fixture.h"

namespace {

using namespace listtest;
using Names = std::vector<std::string>;

// Fills the battle's scroll and potion lists from one prepared hero and compares the lines, their
// inventory positions, the selection and the scroll count. SetUp carries six items from position 5
// on, then marks two of them as worn. The tests change the remembered spell names or the pack
// before they fill a list.
class BattleLists : public ItemListTest {
  protected:
    void SetUp() override {
        ItemListTest::SetUp();
        std::strncpy(items[FIREBALL].spellName, "Fireball", kItemSpellNameWidth);
        Define(31, "Frost Scroll", KIND_ATTACK_SPELL, CATEGORY_SCROLLS, 100);
        std::memcpy(items[31].spellName, "FrostFrostFrostX", kItemSpellNameWidth); // no terminator
        Define(32, "Mana Draught", KIND_MAGIC_POTION, CATEGORY_ITEMS, 10);
        // 5 Fireball, 6 Tonic, 7 Ring, 8 Frost, 9 Tonic (worn below), 10 Draught
        Carry({FIREBALL, TONIC, RING, 31, TONIC, 32});
        hero.equipped[SLOT_MISC] = 9;   // a damaged record wearing a tonic
        hero.equipped[SLOT_HELMET] = 8; // ... and a scroll
        ClearLastSpells();
    }
};

TEST_F(BattleLists, ScrollsAreListedWornOrNotWithTheLastSpellSelected) {
    std::strcpy(aLastSpell[2], "FrostFrostFrost");
    FillScrollList(dialog, 2);
    EXPECT_EQ(Lines(), (Names{"Fireball", "FrostFrostFrostX"}));
    EXPECT_EQ(Entries(), (std::vector<int>{5, 8}));
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(CountScrolls(hero), 2);
}

TEST_F(BattleLists, AGoneOrUnknownLastSpellSelectsLineZero) {
    std::strcpy(aLastSpell[0], "Lightning");
    for (int selectedHero : {0, 1, -1, 6}) {
        FillScrollList(dialog, selectedHero);
        EXPECT_EQ(Selected(), 0) << selectedHero;
    }
}

TEST_F(BattleLists, PotionsInAWornPlaceAreNotListed) {
    FillPotionList(dialog);
    EXPECT_EQ(Lines(), (Names{"Tonic", "Mana Draught"}));
    EXPECT_EQ(Entries(), (std::vector<int>{6, 10}));
    EXPECT_EQ(Selected(), 0);
}

TEST_F(BattleLists, NoScrollsLeavesAnEmptyList) {
    hero.inventory[5] = hero.inventory[8] = 0;
    FillScrollList(dialog, 0);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(CountScrolls(hero), 0);
}

} // namespace
