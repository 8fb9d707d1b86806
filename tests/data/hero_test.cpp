/*
 * Pins the arithmetic of a hero record: how base stats give derived ones, how current points move
 * between zero and their maximum, and how equipping shifts the stat words. Tests that need item
 * bonuses use the ItemTableTest fixture, which binds a small item table for the length of a test.
 * Many checks compare whole records byte for byte, so a stray write to an unrelated field fails
 * too. The recurring rule is that taking an item off undoes exactly what putting it on did.
 */
#include "data/hero.h"

#include "item_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <vector>

namespace {

// The blank template tagged at start-up, made into a new custom member.
HERO NewMember() {
    HERO hero;
    hero.creature.SetMagic("PMEM");
    hero.Init(0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, -1);
    hero.UpdateStatPointsLeft();
    return hero;
}

// Stat words 0 to 10 followed by ability words 0 to 4: the numbering of an
// item's stat words.
std::array<int, 16> Words(const HERO& h) {
    // Entries 0 to 10 are stats and 11 to 15 abilities, so a before-and-after difference lines up
    // with the delta rows of the equipment test.
    std::array<int, 16> w{};
    for (int i = 0; i < kStatCount; ++i)
        w[i] = h.creature.GetStat(i);
    for (int i = 0; i < kAbilityCount; ++i)
        w[kStatCount + i] = h.creature.GetAbility(i);
    return w;
}

// With 10 in each main stat the derived values are easy to follow: the maximum hit and magic
// points are both 30, three times the stat behind them.
HERO Fighter() {
    HERO hero;
    hero.Init(2, 1, 1, 10, 5, 10, 10, 10, 10, 10, 10, 3);
    return hero;
}

} // namespace

TEST(Hero, NewCustomMember) {
    HERO h = NewMember();
    EXPECT_EQ(h.creature.GetMaxHP(), 3);
    EXPECT_EQ(h.creature.GetAP(), 0);
    EXPECT_EQ(h.creature.GetMaxMP(), 3);
    EXPECT_EQ(h.creature.GetMovement(), 1);
    EXPECT_EQ(h.creature.GetHitPercent(), 1);
    EXPECT_EQ(h.creature.GetRange(), 1);
    // Gender -1 is neither of the two named genders, yet it gets the same hurt sound, 41, as a
    // male hero.
    EXPECT_EQ(h.GetGender(), -1);
    EXPECT_EQ(h.creature.GetHurtSound(), 41);
    EXPECT_EQ(h.creature.GetAttackSound(), 37);
    // The budget is 400 less the sum of the base stats, here 400 - 6.
    EXPECT_EQ(h.GetStatPointsLeft(), 394);
    EXPECT_EQ(h.creature.GetPicture(), -1);
    EXPECT_TRUE(TagIs(h.creature.tag, "PMEM"));
    const std::int16_t slots[5] = {h.GetHelmetSlot(), h.GetArmorSlot(), h.GetWeaponSlot(),
                                   h.GetShieldSlot(), h.GetMiscItemSlot()};
    // Positions and item ids differ in the middle: the weapon slot wears position 2, which holds
    // item 3, and the shield slot wears position 3, which holds item 2. Swapping the two
    // numberings would give a hero the wrong nothing item.
    EXPECT_EQ(std::vector<int>(slots, slots + 5), (std::vector<int>{1, 0, 2, 3, 4}));
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(h.GetInventoryItem(p), (std::array<int, 5>{0, 1, 3, 2, 4})[p]);
}

TEST(Hero, MovementByAgility) {
    // Movement is agility / 10 with a floor of 1, so 9 and -5 both give 1 while 35 gives 3.
    const std::pair<std::int16_t, std::int16_t> cases[] = {{-5, 1}, {0, 1},  {9, 1}, {10, 1},
                                                           {19, 1}, {20, 2}, {35, 3}};
    HERO h;
    for (auto [agility, movement] : cases) {
        h.SetAgility(agility);
        EXPECT_EQ(h.creature.GetMovement(), movement) << "agility " << agility;
    }
}

TEST(Hero, AttackPowerIsHalfStrengthRoundedDownPlusMod) {
    const struct {
        // Halving rounds towards minus infinity: -3 gives -2 and -1 gives -1, where C++ integer
        // division would give -1 and 0.
        std::int16_t strength, apMod, ap;
    } cases[] = {{7, 0, 3}, {-3, 0, -2}, {8, 2, 6}, {-1, 0, -1}};
    for (auto c : cases) {
        HERO h;
        // The mod has to be in place before SetStrength, because that call works out the attack
        // power and SetAPMod leaves it alone.
        h.creature.SetAPMod(c.apMod);
        h.SetStrength(c.strength);
        EXPECT_EQ(h.creature.GetAP(), c.ap) << "strength " << c.strength;
    }
}

TEST(Hero, AbilitySettersRecomputeNothingButAddersMoveTheirStat) {
    HERO h;
    h.SetStrength(10);
    h.SetDexterity(40);
    h.creature.SetAPMod(4);
    h.creature.SetHitMod(9);
    // Still 10 / 2: storing a mod of 4 did not touch the derived stat.
    EXPECT_EQ(h.creature.GetAP(), 5);
    EXPECT_EQ(h.creature.GetHitPercent(), 40);
    EXPECT_EQ(h.creature.AddAPMod(2), 6);
    EXPECT_EQ(h.creature.AddHitMod(-3), 6);
    // The adder moves the stat by its own amount, 5 + 2, and does not bring in the 4 stored
    // earlier.
    EXPECT_EQ(h.creature.GetAP(), 7);
    EXPECT_EQ(h.creature.GetHitPercent(), 37);
}

TEST(Hero, HitPercentAndResistAreClampedOnlyWhenRead) {
    const std::pair<std::int16_t, std::int16_t> cases[] = {
        {120, 100}, {-5, 0}, {100, 100}, {0, 0}, {55, 55}};
    for (auto [stored, read] : cases) {
        HERO h;
        h.creature.SetResist(stored);
        h.SetDexterity(stored);
        EXPECT_EQ(h.creature.GetResist(), read);
        EXPECT_EQ(h.creature.GetHitPercent(), read);
        // The raw value stays in the record. If it were clamped on writing, 120 would become 100
        // and taking off a +30 item would leave 70 instead of 90.
        EXPECT_EQ(h.creature.ability[ABILITY_RESIST], stored);
        EXPECT_EQ(h.creature.stat[STAT_HITPERCENT], stored);
    }
}

TEST(Hero, SoundsFollowGender) {
    HERO h;
    h.SetGender(kGenderFemale);
    EXPECT_EQ(h.creature.GetHurtSound(), 40);
    h.SetGender(kGenderMale);
    EXPECT_EQ(h.creature.GetHurtSound(), 41);
    EXPECT_EQ(h.creature.GetAttackSound(), 37);
}

TEST(Hero, CurrentHitAndMagicPoints) {
    HERO h = Fighter();
    h.ResetForBattle();
    ASSERT_EQ(h.GetHitPoints(), 30);
    EXPECT_EQ(h.AddHP(5), 30);
    EXPECT_EQ(h.SubHP(12), 18);
    EXPECT_EQ(h.AddHP(5), 23);
    // Reaching zero hit points also clears the alive flag; running out of magic points further
    // down does not.
    EXPECT_EQ(h.SubHP(23), 0);
    EXPECT_EQ(h.IsAlive(), 0);
    h.Revive();
    EXPECT_EQ(h.IsAlive(), 1);
    // Revive restores the flag alone, so a revived hero stands at 0 hit points until some are
    // added.
    EXPECT_EQ(h.GetHitPoints(), 0);

    EXPECT_EQ(h.SubMP(31), 0);
    EXPECT_EQ(h.IsAlive(), 1);
    EXPECT_EQ(h.AddMP(100), 30);
    h.creature.MarkActed();
    h.ResetForBattle();
    EXPECT_EQ(h.GetHitPoints(), 30);
    EXPECT_EQ(h.creature.GetActionState(), 0);
}

TEST(Hero, StatPointsLeftAreSignedInTheSixteenBitWord) {
    HERO h;
    h.SetBaseStats(100, 100, 100, 100, 5, 0, 0);
    h.UpdateStatPointsLeft();
    // 400 - 405 is -5, which the unsigned word stores as 0xFFFB.
    EXPECT_EQ(h.GetStatPointsLeft(), -5);
    EXPECT_EQ(h.statPointsLeft, 0xFFFB) << "the record's word keeps its format";
    h.SetBaseStats(32767, 32767, 0, 0, 0, 0, 0);
    h.UpdateStatPointsLeft();
    // 400 - 65534 is -65134; cut to 16 bits that would read as 402 points to spend, so the result
    // stops at the lowest value instead.
    EXPECT_EQ(h.GetStatPointsLeft(), INT16_MIN) << "held, not wrapped to a positive budget";
}

TEST_F(ItemTableTest, InventoryOperations) {
    HERO h;
    // The first five of the 30 positions are set aside for the nothing items. Position 0 holds id
    // 0, the same as an empty one, and still does not count as free.
    EXPECT_EQ(h.CountFreeSlots(), 25);
    EXPECT_EQ(h.AddItem(SWORD), 5);
    EXPECT_EQ(h.AddItem(POTION), 6);
    EXPECT_EQ(h.TakeItem(5), SWORD);
    // The sword's old position is the lowest free one and is used again before 7.
    EXPECT_EQ(h.AddItem(ELIXIR), 5);
    EXPECT_EQ(h.CountFreeSlots(), 23);
    EXPECT_EQ(h.TakeItem(30), 0);

    for (int p = 7; p < kInventorySize; ++p)
        h.inventory[p] = CHARM;
    HERO before = h;
    // A full inventory is reported as 0, which cannot be mistaken for a filled position because
    // AddItem passes over position 0.
    EXPECT_EQ(h.AddItem(SWORD), 0);
    EXPECT_EQ(std::memcmp(&before, &h, sizeof h), 0);
}

TEST_F(ItemTableTest, AddItemFillsPositionZeroOnlyWhenItIsEmptied) {
    HERO h;
    // Positions 0 and 1 both hold 0 now, and the item goes to 1.
    h.inventory[1] = 0;
    EXPECT_EQ(h.AddItem(SWORD), 1);
}

TEST_F(ItemTableTest, FindUnequippedItemSkipsWornPositionsAndEmptyOnes) {
    HERO h;
    h.inventory[5] = CHARM;
    h.inventory[6] = POTION;
    h.inventory[8] = CHARM;
    h.equipped[SLOT_MISC] = 5;
    // Position 5 matches the category but is worn in the misc slot, so the search moves on to the
    // potion at 6.
    EXPECT_EQ(h.FindUnequippedItem(CATEGORY_ITEMS), 6);
    EXPECT_EQ(h.FindUnequippedItem(CATEGORY_WEAPONS), 0);
    EXPECT_EQ(h.FindUnequippedPotion(CATEGORY_ITEMS), 6);
    h.inventory[6] = 0;
    EXPECT_EQ(h.FindUnequippedItem(CATEGORY_ITEMS), 8);
    // The charm at 8 has the right category but not a potion's kind, and 0 stands for not found.
    EXPECT_EQ(h.FindUnequippedPotion(CATEGORY_ITEMS), 0);
}

// Equipping each item changes exactly the stat words its kind names.
TEST_F(ItemTableTest, EquipmentBonusOfEveryKind) {
    const struct {
        int slot;
        std::uint16_t item;
        // Derived stats move with their source. The amulet's endurance -5 takes 15 off the maximum
        // hit points, strength +4 adds 2 attack power, and agility 10 to 20 adds 1 movement. A
        // weapon's AP and hit mods appear twice, once in the ability word and once in the stat.
        std::array<int, 16> delta; // stat words 0-10, abilities 11-15
    } cases[] = {
        {SLOT_HELMET, HELMET, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 5, 0}},
        {SLOT_ARMOR, ARMOR, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 10, 0}},
        {SLOT_SHIELD, SHIELD, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, -20, 0}},
        {SLOT_WEAPON, SWORD, {0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 7, 0, 6, 1, 0, 7}},
        {SLOT_WEAPON, BOW, {0, 0, 0, 0, 0, 0, 0, 2, 0, 0, -4, 0, 2, 6, 0, -4}},
        {SLOT_MISC, AMULET, {-5, 3, 0, 4, 10, -2, -15, 2, -6, 1, 3, 0, 0, 0, 0, 0}},
        {SLOT_MISC, RING_RANGE, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0}},
        {SLOT_MISC, RING_AP, {0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 3, 0, 0, 0}},
        {SLOT_MISC, RING_DP, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0}},
        {SLOT_MISC, RING_RESIST, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 0}},
        {SLOT_MISC, POTION, {}},
    };
    using Equip = int (HERO::*)(int);
    // Indexed by slot number, so the order must follow the SLOT_ constants: helmet, armor, weapon,
    // shield, misc.
    const Equip equip[kSlotCount] = {&HERO::EquipHelmet, &HERO::EquipArmor, &HERO::EquipWeapon,
                                     &HERO::EquipShield, &HERO::EquipMiscItem};
    for (const auto& c : cases) {
        HERO h = Fighter();
        h.inventory[7] = c.item;
        const auto before = Words(h);
        EXPECT_EQ((h.*equip[c.slot])(7), 7);
        EXPECT_EQ(h.equipped[c.slot], 7);
        EXPECT_EQ(h.GetEquippedItem(c.slot), c.item);
        auto after = Words(h);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(after[i] - before[i], c.delta[i]) << "item " << c.item << " word " << i;
        (h.*equip[c.slot])(kNothingPosition[c.slot]);
        EXPECT_EQ(Words(h), before) << "item " << c.item << " taken off";
    }
}

TEST_F(ItemTableTest, MiscItemLowersCurrentPointsButNeverRaisesThem) {
    HERO h = Fighter();
    h.ResetForBattle();
    h.inventory[5] = AMULET;
    h.EquipMiscItem(5);
    EXPECT_EQ(h.creature.GetMaxHP(), 15);
    // Current points are cut to the new maximum, 3 * (10 - 5) = 15, and magic points to 3 * (10 -
    // 2) = 24.
    EXPECT_EQ(h.GetHitPoints(), 15);
    EXPECT_EQ(h.creature.GetMaxMP(), 24);
    EXPECT_EQ(h.GetMagicPoints(), 24);
    h.EquipMiscItem(kNothingPosition[SLOT_MISC]);
    EXPECT_EQ(h.creature.GetMaxHP(), 30);
    // Taking the amulet off lifts the maximum back to 30 but gives no points back, so swapping
    // items cannot heal.
    EXPECT_EQ(h.GetHitPoints(), 15);
    EXPECT_EQ(h.GetMagicPoints(), 24);
}

TEST_F(ItemTableTest, ReequippingTheWornWeaponChangesNothing) {
    HERO h = Fighter();
    h.inventory[9] = SWORD;
    h.EquipWeapon(9);
    HERO before = h;
    // The old bonus is taken off and the same one added, or the call does nothing; either way the
    // record must match to the byte.
    h.EquipWeapon(9);
    EXPECT_EQ(std::memcmp(&before, &h, sizeof h), 0);
}

TEST_F(ItemTableTest, DamagedSlotPositionWearsTheNothingItem) {
    HERO h = Fighter();
    // Both values lie outside the 30 inventory positions and must not be used as an index. They
    // read as the slot's nothing item, so equipping the sword afterwards adds its full 6 and
    // subtracts nothing.
    h.equipped[SLOT_WEAPON] = 31000;
    h.equipped[SLOT_HELMET] = -1;
    EXPECT_EQ(h.GetEquippedItem(SLOT_WEAPON), 3);
    EXPECT_EQ(h.GetEquippedItem(SLOT_HELMET), 1);
    h.inventory[5] = SWORD;
    const auto before = Words(h);
    h.EquipWeapon(5);
    EXPECT_EQ(Words(h)[STAT_AP] - before[STAT_AP], 6);
}

// Whatever was worn in between, putting the five nothing positions back
// gives the fresh hero's record, byte for byte.
TEST_F(ItemTableTest, AnyEquipSequenceIsUndoneByTheNothingItems) {
    using Equip = int (HERO::*)(int);
    const Equip equip[kSlotCount] = {&HERO::EquipHelmet, &HERO::EquipArmor, &HERO::EquipWeapon,
                                     &HERO::EquipShield, &HERO::EquipMiscItem};
    const std::uint16_t pack[] = {HELMET, ARMOR,      SHIELD,  SWORD,   BOW,
                                  AMULET, RING_RANGE, RING_AP, RING_DP, RING_RESIST,
                                  POTION, ELIXIR,     CHARM,   0,       AMULET};
    // A fixed seed makes a failing run number repeatable.
    std::mt19937 random(20261221);
    for (int run = 0; run < 300; ++run) {
        // ResetForBattle is left out on purpose of the comparison: once current points are filled,
        // wearing the amulet lowers them for good and the final record would differ.
        HERO fresh;
        fresh.Init(1, 2, 1, 5, 3, 12, 14, 10, 9, 15, 11, 0);
        for (int p = 0; p < 15; ++p)
            fresh.inventory[kFirstPackPosition + p] = pack[p];
        HERO h = fresh;
        const int steps = int(random() % 40);
        for (int s = 0; s < steps; ++s) {
            int slot = int(random() % kSlotCount);
            // The position is drawn from the whole inventory, so slots also meet empty positions
            // and items meant for another slot.
            int p = int(random() % kInventorySize);
            (h.*equip[slot])(p);
        }
        for (int slot = 0; slot < kSlotCount; ++slot)
            (h.*equip[slot])(kNothingPosition[slot]);
        ASSERT_EQ(std::memcmp(&fresh, &h, sizeof h), 0) << "run " << run;
    }
}

namespace {

TEST(Hero, EquipInSlotUsesEachSlotsRuleAndRefusesOtherSlots) {
    HERO h = Fighter();
    const int p = h.AddItem(9);
    ASSERT_GT(p, 0);
    HERO byRule = h;
    byRule.EquipWeapon(p);
    EXPECT_EQ(h.EquipInSlot(SLOT_WEAPON, p), p);
    EXPECT_EQ(std::memcmp(&h, &byRule, sizeof h), 0);
    for (int slot : {-1, SLOT_MISC + 1, 99}) {
        const HERO before = h;
        // A slot number outside the five gives -1 and leaves the record as it was.
        EXPECT_EQ(h.EquipInSlot(slot, p), -1) << slot;
        EXPECT_EQ(std::memcmp(&h, &before, sizeof h), 0) << slot;
    }
}

} // namespace
