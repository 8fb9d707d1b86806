// The shops' buy and sell lists, the unequipped list and their item texts.
#include "sheets/shop_lists.h"

#include "item_list_fixture.h"

namespace {

using namespace listtest;
using Names = std::vector<std::string>;

class ShopLists : public ItemListTest {
  protected:
    void SetUp() override {
        ItemListTest::SetUp();
        // The hero does not carry the Helm, so it can show up in the buy list but not in the lists
        // of his own items.
        Define(30, "Helm", KIND_HELMET, CATEGORY_HELMETS, 80);
        // 5 Cap, 6 Dagger (worn), 7 empty, 8 Buckler, 9 Mail, 10 Tonic, 11 Lance,
        // 12 Ring (worn), 13 Fireball
        Carry({CAP, DAGGER, 0, BUCKLER, MAIL, TONIC, LANCE, RING, FIREBALL});
        // Equipping takes a pack position, not an item id; the pack starts at position 5, so 6 is
        // the Dagger and 12 the Ring.
        hero.EquipWeapon(6);
        hero.EquipMiscItem(12);
    }
};

// Shops 0, 2 and 3 buy back the category of their own number, while shop 1 takes categories 1, 5
// and 6. Shops 5 and 6 also take armour-side categories other than their own number: 5 buys 1, and
// 6 buys 5.
TEST(ShopRules, BuyBackCategoriesAndHalfPrices) {
    struct Case {
        int shop;
        std::int16_t category;
        bool buys;
    } cases[] = {
        {0, 0, true},  {0, 1, false}, {0, 5, false}, {1, 1, true},  {1, 5, true},
        {1, 6, true},  {5, 1, true},  {6, 5, true},  {1, 0, false}, {2, 2, true},
        {2, 3, false}, {3, 3, true},  {3, 2, false}, {5, 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopBuysCategory(c.shop, c.category), c.buys) << c.shop << " " << c.category;
    // Halving rounds down, so 75 sells for 37 and an item worth 1 sells for nothing.
    EXPECT_EQ(SellPrice(75), 37);
    EXPECT_EQ(SellPrice(1), 0);
    EXPECT_EQ(SellPrice(0), 0);
}

// Each sell line carries the item's pack position, not its id. The worn Dagger at 6 is left out of
// shop 0, whose only line is the Lance at 11.
TEST_F(ShopLists, SellListsTheUnwornItemsTheShopBuys) {
    struct Case {
        int shop;
        Names lines;
        std::vector<int> positions;
    } cases[] = {
        {0, {"Lance"}, {11}},
        {1, {"Cap", "Buckler", "Mail"}, {5, 8, 9}},
        {5, {"Cap", "Buckler", "Mail"}, {5, 8, 9}},
        {2, {"Tonic"}, {10}},
        {3, {"Fireball Scroll"}, {13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shop);
        SetSlot(c.shop);
        FillSellList(dialog);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(Entries(), c.positions);
        EXPECT_EQ(Selected(), 0);
    }
}

TEST_F(ShopLists, NothingToSellShowsAnEmptyListAndDoubleZero) {
    hero.inventory[11] = 0; // the lance gone; the dagger is worn
    SetSlot(0);
    FillSellList(dialog);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Selected(), -1);
    // Old text is planted first, so that the empty result proves the field was cleared rather than
    // never written.
    SetDlgItemTextA(dialog, kShopEffectId, "old");
    ShowSellItem(dialog, GetItemListSel(dialog));
    EXPECT_EQ(Text(kShopEffectId), "");
    EXPECT_EQ(Text(kPriceId), "00");
}

TEST_F(ShopLists, SellItemShowsHalfThePrice) {
    SetSlot(1);
    FillSellList(dialog);
    ShowSellItem(dialog, 2); // Mail, 300
    EXPECT_EQ(Text(kShopEffectId), "Mail effect");
    EXPECT_EQ(Text(kPriceId), "150");
}

TEST_F(ShopLists, UnequippedListHoldsEveryUnwornItem) {
    FillUnequippedList(dialog);
    EXPECT_EQ(Lines(), (Names{"Cap", "Buckler", "Mail", "Tonic", "Lance", "Fireball Scroll"}));
    EXPECT_EQ(Entries(), (std::vector<int>{5, 8, 9, 10, 11, 13}));
    EXPECT_EQ(Selected(), 0);
    ShowItemDescription(dialog, 3);
    EXPECT_EQ(Text(kDescriptionId), "Tonic effect");
    ShowItemDescription(dialog, -1);
    EXPECT_EQ(Text(kDescriptionId), "");
}

// Buy lines carry item ids, unlike the sell list's pack positions, and the price is shown in full.
// Replacing the hero with a blank one leaves the lines unchanged.
TEST_F(ShopLists, BuyListIsTheShopsCategoryForEveryHero) {
    SetSlot(5);
    FillShopList(dialog);
    EXPECT_EQ(Lines(), (Names{"Cap", "Helm"}));
    EXPECT_EQ(Entries(), (std::vector<int>{CAP, 30}));
    EXPECT_EQ(Selected(), 0);
    hero = HERO(); // a hero who meets nothing and carries nothing
    FillShopList(dialog);
    EXPECT_EQ(Lines(), (Names{"Cap", "Helm"}));

    ShowShopItem(dialog, 0);
    EXPECT_EQ(Text(2023), "20"); // the cap's Strength
    EXPECT_EQ(Text(kShopEffectId), "Cap effect");
    EXPECT_EQ(Text(kPriceId), "40");
}

TEST_F(ShopLists, BuyListSkipsIdZeroAndMayBeEmpty) {
    SetSlot(4); // the nothing items' category: no shop of the game sells it
    FillShopList(dialog);
    EXPECT_EQ(Lines(), (Names{"No Helmet", "No Shield", "Bare Hands", "No Item"}));
    SetSlot(7); // no shop: nothing listed, nothing selected, the game goes on
    FillShopList(dialog);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Selected(), -1);
    // With no selection the buy side shows a single zero, where the sell side shows two.
    ShowShopItem(dialog, GetShopListSel(dialog));
    EXPECT_EQ(Text(kPriceId), "0");
}

TEST_F(ShopLists, HeadersShowNameStatsAndGold) {
    std::strncpy(hero.creature.name, "Mira", sizeof hero.creature.name);
    PlayerParty.gold = 1234567;
    // Both header fillers are called with a null last argument and still fill their fields.
    FillShopCustomer(dialog, nullptr);
    EXPECT_EQ(Text(kShopHeroNameId), "Mira");
    EXPECT_EQ(Text(kGoldId), "1234567");
    EXPECT_EQ(Text(2013), "40"); // Strength 30 and the worn ring's 10
    PlayerParty.gold = -5;
    FillHeroGoldHeader(dialog, nullptr);
    EXPECT_EQ(Text(kGoldId), "-5");
}

} // namespace
