// Whether the item of a line may be worn: requirements first, then the shield
// and two-handed rules, and the misc item that must keep every worn item
// wearable.
#include "sheets/equip_fillers.h"
#include "sheets/equip_rules.h"

#include "item_list_fixture.h"

namespace {

using namespace listtest;

// Checks whether an item may be worn and what equipping it then changes. CheckEquip returns an
// answer code and must leave the hero as it was, while EquipPosition and EquipSelected do the
// change. Each test lays the same six items into positions 5 to 10, so the line and position
// numbers can be read against that pack, except the last, which works from item ids alone.
class EquipRules : public ItemListTest {};

// Pack: 5 Cap, 6 Dagger, 7 Greataxe, 8 Buckler, 9 Ring, 10 Mail.
void Pack(HERO& h) {
    const std::uint16_t ids[] = {CAP, DAGGER, GREATAXE, BUCKLER, RING, MAIL};
    for (int i = 0; i < 6; ++i)
        h.inventory[5 + i] = ids[i];
}

TEST_F(EquipRules, Table) {
    enum Wear { NONE, SHIELD_ON, AXE_ON, WEAK, STRONG };
    struct Case {
        const char* what;
        Wear wear;
        int slot, line, position, answer;
    } cases[] = {
        {"helmet with the strength", NONE, SLOT_HELMET, 1, 5, kEquipAllowed},
        {"helmet without it", WEAK, SLOT_HELMET, 1, 5, kNoBaseStatsText},
        {"mail needs endurance 30", NONE, SLOT_ARMOR, 1, 10, kEquipAllowed},
        {"a negative requirement", WEAK, SLOT_WEAPON, 1, 6, kEquipAllowed},
        {"two-handed with a shield", SHIELD_ON, SLOT_WEAPON, 2, 7, kShieldWornText},
        {"two-handed without one", STRONG, SLOT_WEAPON, 2, 7, kEquipAllowed},
        {"one-handed with a shield", SHIELD_ON, SLOT_WEAPON, 1, 6, kEquipAllowed},
        {"shield while two-handed", AXE_ON, SLOT_SHIELD, 1, 8, kTwoHandedWornText},
        {"no shield while two-handed", AXE_ON, SLOT_SHIELD, 0, 3, kEquipAllowed},
        {"shield with a dagger", NONE, SLOT_SHIELD, 1, 8, kEquipAllowed},
        {"slot 5", NONE, 5, 0, 5, kEquipRefusedSilently},
        {"slot 7", NONE, 7, 0, 5, kEquipRefusedSilently},
        {"no line selected", NONE, SLOT_HELMET, -1, 0, kEquipRefusedSilently},
        {"a weapon for the helmet slot", NONE, SLOT_HELMET, 1, 6, kEquipRefusedSilently},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh hero for each row keeps worn items and weak stats from leaking into the next.
        hero = HERO();
        hero.SetBaseStats(35, 10, 10, 45, 30, 10, 3);
        Pack(hero);
        if (c.wear == SHIELD_ON) hero.EquipShield(8);
        if (c.wear == AXE_ON) hero.EquipWeapon(7);
        // Strength 10 is below the cap's 20. Dexterity -5 just equals the dagger's requirement of
        // -5, which passes only if the comparison is signed.
        if (c.wear == WEAK) hero.SetBaseStats(10, -5, 10, 10, 10, 10, 3);
        EXPECT_EQ(CheckEquip(hero, c.slot, c.line, c.position), c.answer);
    }
}

TEST_F(EquipRules, RequirementsComeBeforeTheTwoHandedRule) {
    Pack(hero);
    // Both rules would refuse here, so the answer shows which one is asked first.
    hero.SetBaseStats(35, 10, 10, 39, 30, 10, 3); // Strength 39 < 40
    hero.EquipShield(8);
    EXPECT_EQ(CheckEquip(hero, SLOT_WEAPON, 2, 7), kNoBaseStatsText);
}

TEST_F(EquipRules, MiscItemThatANeededStatHangsOnCannotComeOff) {
    Pack(hero);
    // The ring adds 10, so Strength is 12 + 10 = 22 and the cap's 20 is met. Taking the ring off
    // would leave 12, too little for the cap already worn.
    hero.SetBaseStats(35, 10, 10, 12, 30, 10, 3);
    hero.EquipMiscItem(9); // Strength 22 with the ring
    ASSERT_EQ(hero.creature.GetStat(STAT_STRENGTH), 22);
    ASSERT_EQ(CheckEquip(hero, SLOT_HELMET, 1, 5), kEquipAllowed);
    hero.EquipHelmet(5); // the cap needs 20
    const HERO before = hero;
    EXPECT_EQ(CheckEquip(hero, SLOT_MISC, 0, 4), kMiscNeededText);
    EXPECT_EQ(std::memcmp(&hero, &before, sizeof hero), 0) << "the hero is as before";
}

TEST_F(EquipRules, AnAllowedMiscItemStaysOnAndASecondEquipChangesNothing) {
    Pack(hero);
    const HERO before = hero;
    ASSERT_EQ(CheckEquip(hero, SLOT_MISC, 1, 9), kEquipAllowed);
    EXPECT_EQ(std::memcmp(&hero, &before, sizeof hero), 0) << "the check equips nothing";
    EquipPosition(hero, SLOT_MISC, 9);
    EXPECT_EQ(hero.GetMiscItemSlot(), 9);
    // Base Strength 30 plus the ring's 10. Had the second equip below added the bonus again, the
    // stat would be 50 and the byte comparison would fail.
    EXPECT_EQ(hero.creature.GetStat(STAT_STRENGTH), 40);
    const HERO once = hero;
    EquipPosition(hero, SLOT_MISC, 9);
    EXPECT_EQ(std::memcmp(&hero, &once, sizeof hero), 0);
}

TEST_F(EquipRules, EquipSelectedTakesTheLinesPositionInTheSlot) {
    Pack(hero);
    SetSlot(SLOT_WEAPON);
    FillEquipList(dialog); // Bare Hands, Dagger, Greataxe
    EquipSelected(2);
    EXPECT_EQ(hero.GetWeaponSlot(), 7);
    EquipSelected(-1); // no line: nothing changes
    EXPECT_EQ(hero.GetWeaponSlot(), 7);
    SetSlot(6);
    EquipSelected(0);
    EXPECT_EQ(hero.GetWeaponSlot(), 7);
}

TEST_F(EquipRules, MeetsRequirementsOnlyForTheFourArmsSlots) {
    // MeetsRequirements takes no hero, so it reads the stats set here. Strength 20 exactly meets
    // the cap's 20 and falls short of the axe's 40.
    hero.SetBaseStats(35, 10, 10, 20, 30, 10, 3);
    EXPECT_EQ(MeetsRequirements(SLOT_HELMET, CAP), 1);
    EXPECT_EQ(MeetsRequirements(SLOT_WEAPON, GREATAXE), 0);
    EXPECT_EQ(MeetsRequirements(SLOT_MISC, CAP), 0);
    EXPECT_EQ(MeetsRequirements(SLOT_HELMET, -1), 1) << "an id past the table needs nothing";
}

} // namespace
