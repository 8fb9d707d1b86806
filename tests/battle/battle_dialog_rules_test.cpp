// The rules of the battle dialogs and of Items and Magic, apart from their
// windows: the Cast checks, the gates of Use, Give and Discard, the potion
// and area kinds, the self-heal, the resurrect buttons, the closing texts
// and the game menu's way out.
#include "battle/dialogs/battle_dialog_rules.h"
#include "battle/turn/combat.h"
#include "battle/commands/item_commands.h"
#include "battle/commands/magic_commands.h"

#include "battle_map.h"
#include "sheets/member_choice.h"

#include "w32/controls.h"

#include <gtest/gtest.h>

namespace {

// Lies outside ids 0 to 4 and 100 to 106, so the loops below do not touch it.
constexpr std::uint16_t kScroll = 90;
constexpr std::uint16_t kNoShop = 4;

// An item table whose nothing items (ids 0 to 4) belong to no shop, as in the
// game's own, and one item of each category at id 100 + category.
struct Items {
    SpellTable table;
    Items() {
        for (std::uint16_t id = 0; id <= 4; ++id)
            table.items[id].category = kNoShop;
        // Id 104 gets category 4, the same value as kNoShop, which is why the gate test expects it
        // to be refused like an empty place.
        for (std::int16_t c = 0; c <= 6; ++c)
            table.items[100 + c].category = c;
        table.items[kScroll].category = CATEGORY_SCROLLS;
    }
};

HERO HeroWith(std::int16_t intelligence, std::int16_t mana, std::int16_t mp) {
    // The rest of the record is zero, so only the three given values can decide a check.
    HERO h{};
    h.creature.stat[STAT_INTELLIGENCE] = intelligence;
    h.creature.stat[STAT_MANA] = mana;
    h.magicPoints = mp;
    return h;
}

// When several requirements fail, the first in this order gives the message: 629 for Intelligence,
// 651 for Mana, 630 for MP. Meeting a requirement exactly is enough, so 20, 30 and 10 pass with 0.
TEST(CastChecks, IntelligenceComesBeforeManaAndManaBeforeMp) {
    Items items;
    ITEM& scroll = items.table.items[kScroll];
    scroll.requirement[STAT_INTELLIGENCE] = 20;
    scroll.requirement[STAT_MANA] = 30;
    scroll.stat[ITEMSTAT_MPCOST] = 10;
    struct CASE {
        std::int16_t intelligence, mana, mp;
        int refusal;
    } cases[] = {
        {19, 29, 10, 629}, // low Intelligence and Mana, MP enough
        {19, 30, 0, 629},  {20, 29, 0, 651}, {20, 29, 10, 651},
        {20, 30, 9, 630},  {20, 30, 10, 0},  {99, 99, 99, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.intelligence << " " << c.mana << " " << c.mp);
        EXPECT_EQ(CastRefusal(HeroWith(c.intelligence, c.mana, c.mp), scroll), c.refusal);
    }
}

TEST(ItemGates, OnlyUnwornItemsOfTheInventoryCategoriesCanBeGivenOrThrownAway) {
    Items items;
    // 569 means there is nothing loose to give, 563 that there is nobody to give it to. The first
    // is checked before the second, as the last case shows: an empty pack in a party of one gives
    // 569.
    struct CASE {
        const char* what;
        std::uint16_t item;
        bool worn;
        int members;
        int refusal;
    } cases[] = {
        {"an empty pack", 0, false, 6, 569},
        {"a weapon", 100, false, 6, 0},
        {"body armour", 101, false, 6, 0},
        {"a potion", 102, false, 6, 0},
        {"a scroll", 103, false, 6, 0},
        {"category 4", 104, false, 6, 569},
        {"a helmet", 105, false, 6, 0},
        {"a shield", 106, false, 6, 0},
        {"a worn weapon", 100, true, 6, 569},
        {"a party of one", 100, false, 1, 563},
        {"nothing, in a party of one", 0, false, 1, 569},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        HERO h{};
        h.inventory[kFirstPackPosition] = c.item;
        // The slot holds the position in the pack, not the item's id. The weapon stays in the
        // inventory while worn, and this link alone makes it not loose.
        if (c.worn) h.equipped[SLOT_WEAPON] = kFirstPackPosition;
        // A party of one still has loose items; only the giving is refused, so 563 counts as true
        // here.
        EXPECT_EQ(HasLooseItems(h), c.refusal != 569);
        EXPECT_EQ(GiveRefusal(h, c.members), c.refusal);
    }
}

TEST(PotionKinds, APotionIsDrunkByItsUserOrUsedOnAHeroBeside) {
    EXPECT_EQ(PotionActionKind(KIND_HEALING_POTION, true), ACTION_DRINK_HEALING);
    EXPECT_EQ(PotionActionKind(KIND_HEALING_POTION, false), ACTION_GIVE_HEALING);
    EXPECT_EQ(PotionActionKind(KIND_MAGIC_POTION, true), ACTION_DRINK_MP);
    EXPECT_EQ(PotionActionKind(KIND_MAGIC_POTION, false), ACTION_GIVE_MP);
    // A kind that is not a potion gives 0, no action, even for the user.
    EXPECT_EQ(PotionActionKind(KIND_MISC_STATS, true), 0);
}

// The flag says whether the caster heals itself and picks between the two healing actions. A
// result of 0 means the spell has no area action.
TEST(AreaKinds, AttackAndHealingSpellsReachFurtherUnitsAndNoOtherKind) {
    EXPECT_EQ(AreaActionKind(KIND_ATTACK_SPELL, false), ACTION_AREA_HERO_SPELL);
    EXPECT_EQ(AreaActionKind(KIND_HEALING_SPELL, false), ACTION_AREA_HEAL_OTHER);
    EXPECT_EQ(AreaActionKind(KIND_HEALING_SPELL, true), ACTION_AREA_HEAL_SELF);
    for (std::int16_t other : {KIND_LEAVE_ONE_HP_SPELL, KIND_RESURRECT_SPELL, KIND_MP_TO_HP_SPELL})
        EXPECT_EQ(AreaActionKind(other, false), 0) << other;
}

// The amount is the smaller of the missing HP and three times the MP, and the cost is a third of
// it rounded up. Missing 10 with 5 MP heals 10 for 4 MP; missing 20 heals only 15 and takes all 5.
TEST(SelfHeal, ThreeHpForEachMpUpToWhatIsMissing) {
    struct CASE {
        std::int16_t missing, mp;
        int allowed;
        std::int32_t amount, cost;
    } cases[] = {
        {10, 5, 1, 10, 4}, {20, 5, 1, 15, 5}, {15, 5, 1, 15, 5},
        {1, 5, 1, 1, 1},   {10, 0, 1, 0, 0}, // no MP: heals nothing, still cast
        {0, 5, 0, -1, -1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "missing " << c.missing << " mp " << c.mp);
        HERO h{};
        h.creature.stat[STAT_HP] = 40;
        h.hitPoints = std::int16_t(40 - c.missing);
        h.magicPoints = c.mp;
        // Starting at -1 shows whether the outputs are written. At full health the call returns 0
        // and leaves both alone, while having no MP returns 1 and writes zeros.
        std::int32_t cost = -1, amount = -1;
        EXPECT_EQ(SelfHealAmounts(h, &cost, &amount), c.allowed);
        EXPECT_EQ(amount, c.amount);
        EXPECT_EQ(cost, c.cost);
    }
}

TEST(ResurrectButtons, EachButtonStandsForTheListedHeroAtItsPlace) {
    // Three of the five places are in use. Button 210 stands for the first, so 212 reads index 2,
    // member 4; 209 and 215 fall just outside the five and give -1.
    aMemberChoiceList = MEMBERCHOICELIST{{1, 3, 4, 0, 0}, 3};
    EXPECT_EQ(ResurrectButtonMember(210), 1);
    EXPECT_EQ(ResurrectButtonMember(211), 3);
    EXPECT_EQ(ResurrectButtonMember(212), 4) << "dialog 27's third button";
    EXPECT_EQ(ResurrectButtonMember(209), -1);
    EXPECT_EQ(ResurrectButtonMember(215), -1);
    // The list is global, so it is emptied for other tests.
    aMemberChoiceList = MEMBERCHOICELIST{};
}

// An id of 0 means a known quest with no text for that counter, as with quest 3 here. Quests 5 and
// -1 are unknown and give -1 whatever the counter.
TEST(ClosingTexts, ByQuestAndBattleCounter) {
    struct CASE {
        int quest, counter, id;
    } cases[] = {
        {0, 9, 726}, {0, 10, 729}, {1, 3, 722},  {1, 10, 727}, {2, 3, 723},
        {2, 4, 724}, {2, 8, 725},  {2, 10, 728}, {0, 3, 0},    {1, 9, 0},
        {2, 5, 0},   {3, 10, 0},   {3, 3, 0},    {5, 10, -1},  {-1, 3, -1},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(ClosingTextId(c.quest, c.counter), c.id) << c.quest << "," << c.counter;
}

TEST(ClosingTexts, PlaceholdersNameTheQuestAndAnUnknownQuestSaysSo) {
    // Quest 2 has no text at counter 5, so its title heads the placeholder. Quest 5 is unknown and
    // gets the other heading, even at counter 10, where quests 0 to 2 have a text.
    EXPECT_EQ(QuestClosingText(2, 5),
              "The Siege of Harrowgate\n\nSpecial text needs to be added to code for this "
              "character.");
    EXPECT_EQ(QuestClosingText(5, 10),
              "Game not specified.\n\nSpecial text needs to be added to code for this "
              "character.");
}

// The second argument tells whether the save succeeded. It matters for Yes, where a failed save
// keeps the menu open; No leaves without one.
TEST(GameMenuExit, NoLeavesAndYesLeavesOnlyOnceSaved) {
    EXPECT_TRUE(ExitLeavesGameMenu(w32::IDNO, 0));
    EXPECT_TRUE(ExitLeavesGameMenu(w32::IDYES, 1));
    EXPECT_FALSE(ExitLeavesGameMenu(w32::IDYES, 0));
    EXPECT_FALSE(ExitLeavesGameMenu(w32::IDCANCEL, 0));
}

} // namespace
