// The character sheets' texts and numbers: which control gets which value,
// signed or not, clamped or not.
#include "sheets/hero_sheets.h"

#include "item_list_fixture.h"

namespace {

using namespace listtest;

class HeroSheets : public ItemListTest {
  protected:
    // The base SetUp has to run first: it replaces the global hero with a fresh record, which
    // would wipe the names and gender set here.
    void SetUp() override {
        ItemListTest::SetUp();
        hero.creature.SetName("Brann");
        hero.SetSpecies("Dwarf");
        hero.SetClass("Warrior");
        hero.SetGender(1);
    }
};

// Hit and resist are stored as 120 and 150 and both show as 100. The hit modifier keeps its sign
// and shows -7, while a movement of -2 is printed unsigned, as 4294967296 - 2 = 4294967294.
TEST_F(HeroSheets, StatisticsClampHitAndResistOnly) {
    hero.creature.stat[STAT_HITPERCENT] = 120;
    hero.creature.ability[ABILITY_RESIST] = 150;
    hero.creature.ability[ABILITY_HITMOD] = -7;
    hero.creature.stat[STAT_MOVEMENT] = -2;
    FillHeroStatsSheet(dialog, nullptr);
    struct Case {
        int id;
        const char* shown;
    } cases[] = {
        {2000, "Female"}, {2001, "Warrior"},    {2002, "Dwarf"}, {2003, "Brann"}, {2010, "35"},
        {2013, "30"},     {2019, "4294967294"}, {2020, "100"},   {2024, "100"},   {2025, "-7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(c.id), c.shown) << c.id;
}

// Control 2016 gets a text beforehand, so a fill that wrote to it or cleared it would be noticed.
// Resist stays at 150 here, where the statistics sheet cuts it to 100.
TEST_F(HeroSheets, HeroInformationLeavesTheBarsAndShowsResistAsStored) {
    hero.creature.ability[ABILITY_RESIST] = 150;
    hero.creature.stat[STAT_AP] = 12;
    SetDlgItemTextA(dialog, 2016, "bar");
    FillHeroInfoSheet(dialog, nullptr);
    EXPECT_EQ(Text(2016), "bar");
    EXPECT_EQ(Text(2017), "12");
    EXPECT_EQ(Text(2024), "150");
}

// A DP of -1 wraps to 4294967295, but the hit share is clamped before it is shown, so -30 gives 0.
// The enemy's gender is stored as 32 for female, where the hero's setter takes 1.
TEST_F(HeroSheets, EnemyInformationIsUnsigned) {
    ShownEnemy = ENEMY();
    ShownEnemy.creature.SetName("Grub");
    std::strncpy(ShownEnemy.spellName, "Frost", sizeof ShownEnemy.spellName);
    ShownEnemy.gender = 32;
    ShownEnemy.creature.ability[ABILITY_DP] = -1;
    ShownEnemy.creature.stat[STAT_HITPERCENT] = -30;
    FillEnemyInfoSheet(dialog, nullptr);
    EXPECT_EQ(Text(2003), "Grub");
    EXPECT_EQ(Text(2000), "Female");
    EXPECT_EQ(Text(2001), "Frost");
    EXPECT_EQ(Text(2021), "4294967295");
    EXPECT_EQ(Text(2020), "0");
}

// The expected text is built from GetMaxHP, so the test holds whatever formula gives the maximum.
// It relies on ResetForBattle bringing HP up to that maximum before 5 are taken off.
TEST_F(HeroSheets, CommandMenuShowsCurrentOverMaximum) {
    hero.ResetForBattle();
    hero.AddHP(-5);
    FillHeroHpMp(dialog);
    EXPECT_EQ(Text(2010), std::to_string(hero.creature.GetMaxHP() - 5) + "/" +
                              std::to_string(hero.creature.GetMaxHP()));
    EXPECT_EQ(Text(2000), "Brann");
}

TEST_F(HeroSheets, MemberEditorGenderAndPointsLeft) {
    struct Case {
        std::int16_t gender;
        const char* shown;
    } cases[] = {{kGenderNone, "Not Specified"}, {0, "Male"}, {1, "Female"}};
    for (const Case& c : cases) {
        hero.SetGender(c.gender);
        FillCreateHeroSheet(dialog, nullptr);
        EXPECT_EQ(Text(2000), c.shown);
    }
    EXPECT_EQ(Text(2004), "275"); // 400 - 125
    // The six stats add up to 401, one more than the 400 points to spend; the last argument is the
    // picture and costs nothing.
    hero.SetBaseStats(100, 100, 100, 100, 1, 0, 3);
    FillCreateHeroSheet(dialog, nullptr);
    EXPECT_EQ(Text(2004), "-1") << "an overspent total shows signed";
}

} // namespace
