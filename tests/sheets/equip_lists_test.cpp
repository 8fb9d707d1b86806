// The equip item dialog's candidates for each slot, the worn items' names and
// the selected item's requirements, written into a stand-in dialog.
#include "sheets/equip_fillers.h"
#include "sheets/equip_rules.h"

#include "item_list_fixture.h"

namespace {

using namespace listtest;
using Names = std::vector<std::string>;
using Positions = std::vector<int>;

// Fills the equip dialog's controls from a hero's pack and reads back the lines, the list map, the
// selection and the texts. The slot is set first, because FillEquipList takes it from shared state
// and not as an argument. The list map ties each line to an inventory position, which is what
// equipping later needs.
class EquipList : public ItemListTest {};

TEST_F(EquipList, ListsTheSlotsKindsWithTheWornLineSelected) {
    // 5 Cap, 6 Dagger, 7 empty, 8 Greataxe, 9 Buckler, 10 Ring, 11 Talisman,
    // 12 Tonic, 13 Lance, 14 Fireball
    Carry({CAP, DAGGER, 0, GREATAXE, BUCKLER, RING, TALISMAN, TONIC, LANCE, FIREBALL});
    hero.EquipWeapon(13);
    hero.EquipMiscItem(11);
    struct Case {
        int slot;
        Names lines;
        Positions positions;
        int selected;
    } cases[] = {
        {SLOT_HELMET, {"No Helmet", "Cap"}, {1, 5}, 0},
        {SLOT_ARMOR, {"No Armour"}, {0}, 0},
        {SLOT_WEAPON, {"Bare Hands", "Dagger", "Greataxe", "Lance"}, {2, 6, 8, 13}, 3},
        {SLOT_SHIELD, {"No Shield", "Buckler"}, {3, 9}, 0},
        {SLOT_MISC, {"No Item", "Ring", "Talisman"}, {4, 10, 11}, 2},
        {5, {}, {}, -1},
        {7, {}, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        SetSlot(c.slot);
        FillEquipList(dialog);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(Entries(), c.positions);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(ListMapEntry(static_cast<int>(c.lines.size())), 0) << "entries past the list";
    }
}

TEST_F(EquipList, ARefillForgetsTheOldLines) {
    Carry({DAGGER, LANCE, BUCKLER});
    SetSlot(SLOT_WEAPON);
    FillEquipList(dialog);
    SetSlot(SLOT_SHIELD);
    FillEquipList(dialog);
    EXPECT_EQ(Lines(), (Names{"No Shield", "Buckler"}));
    // The weapon list had three lines, with the lance's position 6 in entry 2; the two-line shield
    // list must clear it.
    EXPECT_EQ(ListMapEntry(2), 0);
}

TEST_F(EquipList, WornNamesAndRequirements) {
    Carry({CAP, DAGGER});
    hero.EquipHelmet(5);
    hero.EquipWeapon(6);
    FillEquippedNames(dialog);
    EXPECT_EQ(Text(220), "Cap");
    EXPECT_EQ(Text(221), "No Armour");
    EXPECT_EQ(Text(222), "Dagger");
    EXPECT_EQ(Text(223), "No Shield");
    EXPECT_EQ(Text(224), "No Item");

    SetSlot(SLOT_WEAPON);
    FillEquipList(dialog);
    ShowItemRequirements(dialog, 1); // the dagger: Dexterity -5, shown unsigned
    EXPECT_EQ(Text(2020), "0");
    // -5 read as an unsigned 32-bit number is 4294967296 - 5 = 4294967291.
    EXPECT_EQ(Text(2021), "4294967291");
    EXPECT_EQ(Text(2003), "Dagger effect");
}

TEST_F(EquipList, AHeroSheetOfBaseStats) {
    // The six stat texts are written even when there is no device context to draw the figure on.
    FillEquipHeroSheet(dialog, nullptr);
    const char* shown[] = {"35", "10", "10", "30", "30", "10"};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(Text(2010 + k), shown[k]) << k;
}

} // namespace
