// Items, Magic and the battle dialogs on a battle drawn as text: the command
// fixture with an item table of potions, a sword and scrolls of every kind,
// the battle's dialog rows and commands installed, and buttons pressed by
// clicking them.
#pragma once

#include "command_fixture.h"

#include "battle/dialogs/battle_dialog_ids.h"
#include "battle/dialogs/battle_dialogs.h"
#include "battle/commands/command_steps.h"
#include "battle/commands/item_choices.h"
#include "battle/commands/item_commands.h"
#include "battle/commands/magic_commands.h"
#include "battle/commands/panel_commands.h"
#include "sheets/battle_lists.h"
#include "user/input.h"

#include <cstring>

namespace itemtest {

// Dialog 25's rows belong to the party screens' give-to-whom dialog; the
// resurrect choice uses them as they are. A copy stands in for them here.
inline const DIALOGITEM kResurrectFiveRows[] = {
    {27, 18, 166, 13, 2100, 0 | w32::SS_BLACKFRAME, "static", ""},
    {34, 39, 16, 19, 2000, w32::WS_VISIBLE | w32::SS_BLACKFRAME, "static", ""},
    {101, 39, 16, 19, 2001, w32::WS_VISIBLE | w32::SS_BLACKFRAME, "static", ""},
    {167, 39, 16, 19, 2002, w32::WS_VISIBLE | w32::SS_BLACKFRAME, "static", ""},
    {95, 132, 30, 13, 1, w32::WS_VISIBLE | w32::WS_TABSTOP | w32::BS_DEFPUSHBUTTON, "BUTTON",
     "&Cancel"},
    {14, 59, 58, 13, 210, w32::WS_VISIBLE | w32::WS_TABSTOP, "BUTTON", "Name of Character"},
    {81, 59, 58, 13, 211, w32::WS_VISIBLE | w32::WS_TABSTOP, "BUTTON", "Name of Character"},
    {147, 59, 58, 13, 212, w32::WS_VISIBLE | w32::WS_TABSTOP, "BUTTON", "Name of Character"},
    {68, 83, 16, 19, 2003, w32::WS_VISIBLE | w32::SS_BLACKFRAME, "static", ""},
    {134, 83, 16, 19, 2004, w32::WS_VISIBLE | w32::SS_BLACKFRAME, "static", ""},
    {48, 103, 58, 13, 213, w32::WS_VISIBLE | w32::WS_TABSTOP, "BUTTON", "Name of Character"},
    {114, 103, 58, 13, 214, w32::WS_VISIBLE | w32::WS_TABSTOP, "BUTTON", "Name of Character"},
    kEndControlRow,
    kTerminatorRow,
};

constexpr std::uint16_t kHealingPotion = 40;
constexpr std::uint16_t kMpPotion = 41;
constexpr std::uint16_t kSword = 60;
constexpr std::uint16_t kFireDart = 90;  // attack spell on one enemy
constexpr std::uint16_t kFirestorm = 91; // attack spell, area 2
constexpr std::uint16_t kRaise = 92;     // resurrection
constexpr std::uint16_t kMend = 93;      // healing spell on one hero
constexpr std::uint16_t kRenew = 94;     // MP into HP

class ItemMagicTest : public commandtest::CommandTest {
  protected:
    void SetUp() override {
        CommandTest::SetUp();
        GameBuffers.pListMap = listMap.data();
        for (std::uint16_t id = 0; id <= 5; ++id)
            items.items[id].category = 4; // the nothing items belong to no shop
        Define(kHealingPotion, CATEGORY_ITEMS, KIND_HEALING_POTION, "Healing Draught", 10, 0);
        Define(kMpPotion, CATEGORY_ITEMS, KIND_MAGIC_POTION, "Mana Draught", 0, 10);
        Define(kSword, CATEGORY_WEAPONS, KIND_WEAPON, "Short Sword", 0, 0);
        Scroll(kFireDart, KIND_ATTACK_SPELL, "Fire Dart", 12, 6, 1);
        Scroll(kFirestorm, KIND_ATTACK_SPELL, "Firestorm", 10, 8, 2);
        Scroll(kRaise, KIND_RESURRECT_SPELL, "Raise the Fallen", 15, 10, 1);
        Scroll(kMend, KIND_HEALING_SPELL, "Mend", 8, 4, 1);
        Scroll(kRenew, KIND_MP_TO_HP_SPELL, "Renew", 0, 0, 1);
        InstallBattleDialogRows();
        SetDialogItems(bdlg::kResurrectFive, kResurrectFiveRows);
        SetItemCommand(CH_Item);
        SetMagicCommand(CH_Magic);
        SetResurrectChooser(ChooseResurrectHero);
        ClearLastSpells();
    }
    void TearDown() override {
        SetItemCommand(nullptr);
        SetMagicCommand(nullptr);
        SetResurrectChooser(nullptr);
        GameBuffers.pListMap = nullptr;
        SetDialogItems(bdlg::kResurrectFive, nullptr);
        CommandTest::TearDown();
    }

    void Define(std::uint16_t id, std::int16_t category, std::int16_t kind, const char* name,
                std::int16_t hp, std::int16_t mp) {
        ITEM& item = items.items[id];
        item.category = category;
        item.kind = kind;
        std::strcpy(item.name, name);
        std::snprintf(item.description, sizeof item.description, "%s: HP %i MP %i", name, hp, mp);
        item.stat[ITEMSTAT_HPEFFECT] = hp;
        item.stat[ITEMSTAT_MPCOST] = mp;
        item.area = 1;
    }
    void Scroll(std::uint16_t id, std::int16_t kind, const char* spell, std::int16_t hp,
                std::int16_t mp, std::int16_t area) {
        Define(id, CATEGORY_SCROLLS, kind, spell, hp, mp);
        ITEM& item = items.items[id];
        // A name of 16 characters fills the field with no terminator.
        std::memcpy(item.spellName, spell, std::min(std::strlen(spell), sizeof item.spellName));
        item.stat[ITEMSTAT_RANGE] = 6;
        item.area = area;
    }
    // A hero able to cast anything, with full MP.
    void Caster(int i, std::int16_t mp = 30) {
        HERO& h = Member(i);
        h.creature.stat[STAT_INTELLIGENCE] = 50;
        h.creature.stat[STAT_MANA] = 50;
        h.creature.stat[STAT_MP] = mp;
        h.magicPoints = mp;
    }
    void Give(int i, std::uint16_t item) { Member(i).AddItem(item); }

    // Clicks the middle of a control of the dialog that is up.
    void ClickButton(int id) {
        Step([id] {
            w32::RECT r{};
            w32::GetWindowRect(w32::GetDlgItem(Top(), id), &r);
            const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
            w32::plat::QueueMouseButton(x, y, w32::plat::MouseButton::Left, true);
            w32::plat::QueueMouseButton(x, y, w32::plat::MouseButton::Left, false);
        });
    }
    // The text of a control of the dialog that is up, checked when the step plays.
    void ExpectText(int id, std::string expected) {
        Step([id, expected] {
            char shown[512] = {};
            w32::GetDlgItemTextA(Top(), id, shown, sizeof shown);
            EXPECT_EQ(std::string(shown), expected) << "control " << id;
        });
    }
    static int ListLines() {
        return int(w32::SendDlgItemMessageA(Top(), 202, w32::CB_GETCOUNT, 0, 0));
    }
    static int ListLine() {
        return int(w32::SendDlgItemMessageA(Top(), 202, w32::CB_GETCURSEL, 0, 0));
    }
    // The battle view drawn on the main window, under the dialogs to come.
    static void DrawBattle() { cmdstep::Redraw("test"); }

    SpellTable items;
    std::array<std::uint16_t, kListMapEntries> listMap{};
};

} // namespace itemtest
