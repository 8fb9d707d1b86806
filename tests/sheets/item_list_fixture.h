// What the list and rule tests share: a small named item table, a list map, a
// hero carrying a few of the items, and a window standing in for a dialog
// with combo box 202 and static controls, whose texts the tests read back.
#pragma once

#include "sheets/item_lists.h"

#include "data/fatal.h"
#include "data/game_buffers.h"
#include "data/game_flags.h"
#include "data/game_records.h"
#include "data/item_table.h"

#include "w32.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace listtest {

// Item ids of the fixture's table (ids 0 to 4 are the nothing items).
enum : std::uint16_t {
    CAP = 10,      // helmet, needs Strength 20
    MAIL = 11,     // body armour, needs Endurance 30
    DAGGER = 12,   // weapon, needs Dexterity -5
    GREATAXE = 13, // two-handed weapon, needs Strength 40
    BUCKLER = 14,  // shield, needs Agility 25
    RING = 15,     // misc kind 11: Strength +10
    TALISMAN = 16, // misc kind 16: DP +2
    TONIC = 17,    // healing potion, category 2
    FIREBALL = 18, // scroll, category 3
    LANCE = 19,    // weapon
};

// Inline, so that the test files including this header share one counter instead of each defining
// its own.
inline int fatalCount = 0;
inline void CountFatal(w32::HWND, const char*, const char*) {
    ++fatalCount;
}

// Base for tests of code that works on global state. The item table and list map live in the
// fixture and are only lent to the globals, so each test gets fresh ones, and TearDown must take
// the pointers back before the arrays go.
class ItemListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* nothing[5] = {"No Armour", "No Helmet", "No Shield", "Bare Hands", "No Item"};
        const std::int16_t nothingKind[5] = {KIND_BODY_ARMOR, KIND_HELMET, KIND_SHIELD, KIND_WEAPON,
                                             KIND_MISC_STATS};
        // The position in the two arrays is the item id, so names and kinds must stay in the same
        // order.
        for (int id = 0; id < 5; ++id)
            Define(id, nothing[id], nothingKind[id], 4, 0);
        Define(CAP, "Cap", KIND_HELMET, CATEGORY_HELMETS, 40).requirement[STAT_STRENGTH] = 20;
        Define(MAIL, "Mail", KIND_BODY_ARMOR, CATEGORY_BODY_ARMOR, 300)
            .requirement[STAT_ENDURANCE] = 30;
        Define(DAGGER, "Dagger", KIND_WEAPON, CATEGORY_WEAPONS, 75).requirement[STAT_DEXTERITY] =
            -5;
        // Define returns the table entry itself, which lets the special fields be set after the
        // common ones.
        ITEM& axe = Define(GREATAXE, "Greataxe", KIND_WEAPON, CATEGORY_WEAPONS, 1);
        axe.requirement[STAT_STRENGTH] = 40;
        axe.twoHanded = 1;
        Define(BUCKLER, "Buckler", KIND_SHIELD, CATEGORY_SHIELDS, 60).requirement[STAT_AGILITY] =
            25;
        Define(RING, "Ring", KIND_MISC_STATS, CATEGORY_ITEMS, 500).stat[STAT_STRENGTH] = 10;
        Define(TALISMAN, "Talisman", KIND_MISC_DP, CATEGORY_ITEMS, 90).stat[ITEMSTAT_DP] = 2;
        Define(TONIC, "Tonic", KIND_HEALING_POTION, CATEGORY_ITEMS, 10);
        Define(FIREBALL, "Fireball Scroll", KIND_ATTACK_SPELL, CATEGORY_SCROLLS, 200);
        Define(LANCE, "Lance", KIND_WEAPON, CATEGORY_WEAPONS, 120);
        BindItemTable(items.data());
        GameBuffers.pListMap = listMap.data();
        // The counter outlives a single test, so it is zeroed here, and TearDown then judges this
        // test alone.
        SetFatalMessageSink(CountFatal);
        fatalCount = 0;
        // Flags and hero are globals that keep what the previous test left in them. Anything a
        // derived fixture or a test sets must come after this point.
        GameFlags.Clear();
        hero = HERO();
        // The six stats add up to 125, a total the member editor's points-left test depends on;
        // the final 3 is the picture number.
        hero.SetBaseStats(35, 10, 10, 30, 30, 10, 3);
        MakeWindow();
    }
    // Destroying the dialog also destroys its child controls. The closing check makes a test fail
    // if the code under test reported a fatal error, even when its own expectations held.
    void TearDown() override {
        w32::DestroyWindow(dialog);
        GameBuffers.pListMap = nullptr;
        BindItemTable(nullptr);
        SetFatalMessageSink(nullptr);
        EXPECT_EQ(fatalCount, 0);
    }

    // Fills one table entry and returns it for further changes. Requirements, stats and the
    // two-handed mark are left at zero from the array's initialisation unless the caller sets
    // them. The description is derived from the name, so "Cap" gets "Cap effect".
    ITEM& Define(int id, const char* name, std::int16_t kind, std::int16_t category,
                 std::int32_t price) {
        ITEM& item = items[id];
        std::strncpy(item.name, name, sizeof item.name);
        std::string effect = std::string(name) + " effect";
        std::strncpy(item.description, effect.c_str(), sizeof item.description);
        item.kind = kind;
        item.category = category;
        item.price = price;
        return item;
    }
    // Puts items at pack positions 5 onward; 0 leaves a place empty.
    void Carry(std::initializer_list<std::uint16_t> ids) {
        // Each call starts again at the first pack position, so a second call overwrites the first
        // one's items; positions past the end of the list keep what they held.
        int p = kFirstPackPosition;
        for (std::uint16_t id : ids)
            hero.inventory[p++] = id;
    }
    void SetSlot(int slot) { GameFlags.Set(flags::ShopKind, slot); }

    // Reads the combo's entries from top to bottom. CB_GETLBTEXT is given no buffer size, so an
    // entry must fit in 64 bytes with its terminator.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        const int n = static_cast<int>(w32::SendMessageA(combo, w32::CB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char text[64] = {};
            w32::SendMessageA(combo, w32::CB_GETLBTEXT, w32::WPARAM(i),
                              reinterpret_cast<w32::LPARAM>(text));
            out.push_back(text);
        }
        return out;
    }
    // Gives the list map value for each combo line, so the result can be compared with Lines()
    // index by index.
    std::vector<int> Entries() const {
        std::vector<int> out;
        for (int i = 0; i < static_cast<int>(Lines().size()); ++i)
            out.push_back(ListMapEntry(i));
        return out;
    }
    // The combo answers -1 when no line is selected.
    int Selected() const {
        return static_cast<int>(w32::SendMessageA(combo, w32::CB_GETCURSEL, 0, 0));
    }
    // The zeroed buffer makes a missing control read as an empty text; texts longer than 127
    // characters come back cut.
    std::string Text(int id) const {
        char text[128] = {};
        w32::GetDlgItemTextA(dialog, id, text, sizeof text);
        return text;
    }

    std::array<ITEM, kItemCount> items{};
    std::array<std::uint16_t, kListMapEntries> listMap{};
    // A reference to the global, not a copy: what a test writes to hero is what the sheet and list
    // functions read.
    HERO& hero = CurrentHero;
    w32::HWND dialog = nullptr;
    w32::HWND combo = nullptr;

  private:
    // An ASSERT that fails here leaves only this function, so a derived SetUp would still run on
    // after it.
    void MakeWindow() {
        // A plain static window is enough as a parent for controls looked up by id, and without
        // WS_VISIBLE it stays off the screen.
        dialog = w32::CreateWindowExA(0, "STATIC", "", w32::WS_POPUP, 0, 0, 400, 300, nullptr,
                                      nullptr, nullptr, nullptr);
        ASSERT_NE(dialog, nullptr);
        combo = w32::CreateWindowExA(
            0, "COMBOBOX", "", w32::WS_CHILD | w32::CBS_DROPDOWNLIST, 0, 0, 100, 80, dialog,
            reinterpret_cast<w32::HMENU>(std::intptr_t(kItemListId)), nullptr, nullptr);
        ASSERT_NE(combo, nullptr);
        std::vector<int> ids = {210, 211, 212, 213, 214, 215, 220, 221, 222, 223, 224};
        for (int id = 2000; id <= 2025; ++id)
            ids.push_back(id);
        for (int id : ids)
            w32::CreateWindowExA(0, "STATIC", "", w32::WS_CHILD, 0, 0, 10, 10, dialog,
                                 reinterpret_cast<w32::HMENU>(std::intptr_t(id)), nullptr, nullptr);
    }
};

} // namespace listtest
