// The member editor: its name lists, scroll bars, premade labels and the
// check of a new hero, in order, keeping the texts of the steps passed.
#include "sheets/member_editor.h"
#include "sheets/name_tables.h"

#include "content/names.h"

#include "item_list_fixture.h"

#include <algorithm>
#include <iterator>

namespace {

using namespace listtest;
using namespace w32;

class MemberEditor : public ItemListTest {
  protected:
    // Adds the editor's combos and scroll bars to the base dialog, then starts the hero afresh.
    // The stats 100 + 5 * 60 spend exactly 400 points, so none are left over.
    void SetUp() override {
        ItemListTest::SetUp();
        for (int id : {kNameComboId, kSpeciesComboId, kClassComboId, kPremadeComboId})
            Child("COMBOBOX", CBS_DROPDOWN, id);
        for (int k = 0; k < 6; ++k)
            Child("SCROLLBAR", 0, kStatBarIds + k);
        hero = HERO();
        hero.SetBaseStats(100, 60, 60, 60, 60, 60, 3);
        hero.UpdateStatPointsLeft();
        hero.SetGender(0);
    }
    // Must return void, because ASSERT_NE leaves the function with a plain return.
    void Child(const char* cls, DWORD style, int id) {
        ASSERT_NE(CreateWindowExA(0, cls, "", WS_CHILD | style, 0, 0, 100, 80, dialog,
                                  reinterpret_cast<HMENU>(std::intptr_t(id)), nullptr, nullptr),
                  nullptr);
    }
    int Count(int id) {
        return static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCOUNT, 0, 0));
    }
};

// The name lists carry no length; a null pointer marks the end, and leaving it out would send this
// loop past the array.
int ListLength(const char* const* list) {
    int n = 0;
    while (list[n])
        ++n;
    return n;
}

TEST(NameTables, SizesOrderAndTheGenderedLabels) {
    EXPECT_EQ(ListLength(kFirstNames), 42);
    // The comparison has to be given: without it the pointers would be compared, not the texts.
    EXPECT_TRUE(std::is_sorted(kFirstNames, kFirstNames + 42,
                               [](const char* a, const char* b) { return std::strcmp(a, b) < 0; }));
    EXPECT_EQ(ListLength(kSpeciesNames), 14);
    EXPECT_EQ(ListLength(kClassNames), 11);
    EXPECT_EQ(ListLength(kMalePremadeLabels), 21);
    EXPECT_EQ(ListLength(kFemalePremadeLabels), 21);
    for (int i = 0; i < 21; ++i) {
        if (i == 15 || i == 19) continue;
        EXPECT_STREQ(kMalePremadeLabels[i], kFemalePremadeLabels[i]) << i;
    }
    EXPECT_STREQ(kFemalePremadeLabels[15], "Vampire Countess");
    EXPECT_STREQ(kFemalePremadeLabels[19], "Gnomish Princess");
}

TEST_F(MemberEditor, CombosAndBarsShowTheHero) {
    hero.creature.SetName("Orla");
    FillHeroCombos(dialog);
    EXPECT_EQ(Count(kNameComboId), 42);
    EXPECT_EQ(Count(kSpeciesComboId), 14);
    EXPECT_EQ(Count(kClassComboId), 11);
    EXPECT_EQ(Text(kNameComboId), "Orla");
    // No species was set on this hero, so the edit field stays empty although the list below it is
    // filled.
    EXPECT_EQ(Text(kSpeciesComboId), "");

    // Every bar should run from 1 to 100. The first and the last are checked for position, 100 and
    // 60, which shows that the bars follow the order of the stats.
    InitStatScrollBars(dialog);
    INT lo = 0, hi = 0;
    GetScrollRange(GetDlgItem(dialog, kStatBarIds), SB_CTL, &lo, &hi);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 100);
    EXPECT_EQ(GetScrollPos(GetDlgItem(dialog, kStatBarIds), SB_CTL), 100);
    EXPECT_EQ(GetScrollPos(GetDlgItem(dialog, kStatBarIds + 5), SB_CTL), 60);
}

TEST_F(MemberEditor, PremadeLabelsFollowTheGender) {
    struct Case {
        std::int16_t gender;
        const char* line15;
    } cases[] = {{0, "Vampire Count"}, {1, "Vampire Countess"}, {kGenderNone, "Vampire Countess"}};
    // The same combo is refilled for each gender, so a count of 21 every time also shows that the
    // old lines are removed first. A hero without a gender gets the female labels.
    for (const Case& c : cases) {
        hero.SetGender(c.gender);
        FillPictureCombo(dialog, 15);
        EXPECT_EQ(Count(kPremadeComboId), 21);
        EXPECT_EQ(GetPictureComboSel(dialog), 15);
        EXPECT_EQ(Text(kPremadeComboId), c.line15);
    }
}

// Each row but the last breaks a single condition and names the code expected for it. With a last
// stat of 59 the total is 399, so one point is left unspent and the check gives 510.
TEST_F(MemberEditor, ChecksRunInOrderAndKeepWhatPassed) {
    struct Case {
        const char* name;
        const char* species;
        const char* heroClass;
        std::int16_t picture;
        int lastStat, failed;
    } cases[] = {
        {"", "Elf", "Wizard", 3, 60, 507},      {"Orla", "", "Wizard", 3, 60, 508},
        {"Orla", "Elf", "", 3, 60, 509},        {"Orla", "Elf", "Wizard", 3, 59, 510},
        {"Orla", "Elf", "Wizard", -1, 60, 505}, {"Orla", "Elf", "Wizard", 3, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failed);
        // A fresh hero for each row, so that a name or class kept from the row before cannot pass
        // for one stored by this check.
        hero = HERO();
        hero.SetBaseStats(100, 60, 60, 60, 60, static_cast<std::int16_t>(c.lastStat), c.picture);
        hero.UpdateStatPointsLeft();
        SetDlgItemTextA(dialog, kNameComboId, c.name);
        SetDlgItemTextA(dialog, kSpeciesComboId, c.species);
        SetDlgItemTextA(dialog, kClassComboId, c.heroClass);
        // Starts at a value no row expects, so the 0 of a good hero must really have been written.
        int failed = -1;
        EXPECT_EQ(CheckNewHero(dialog, &failed), c.failed == 0 ? 1 : 0);
        EXPECT_EQ(failed, c.failed);
        // The name is stored as soon as it passes, even if a later step then fails.
        if (c.failed != 507) {
            EXPECT_EQ(hero.creature.GetName(), "Orla");
        }
        // These results come after the class check, so the class must already be in the record.
        if (c.failed == 510 || c.failed == 505 || c.failed == 0) {
            EXPECT_EQ(hero.GetClass(), "Wizard");
        }
    }
}

// The text has 36 characters: the 26 letters and the digits 0 to 3 make up the 30 that are kept.
// The species is empty, so the check as a whole fails, but the name has been stored by then.
TEST_F(MemberEditor, ANameIsCutAtThirtyCharacters) {
    SetDlgItemTextA(dialog, kNameComboId, "Abcdefghijklmnopqrstuvwxyz0123456789");
    int failed = 0;
    CheckNewHero(dialog, &failed);
    EXPECT_EQ(hero.creature.GetName(), "Abcdefghijklmnopqrstuvwxyz0123");
}

} // namespace
