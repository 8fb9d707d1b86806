/*
 * Fills the battle dialogs' scroll and potion lists from the current hero's pack. Both fillers
 * walk the pack between BeginItemList and EndItemList and store each item's position with its
 * line, so a chosen line leads back to the item. The scroll list then reselects the spell
 * remembered in aLastSpell for that hero.
 */
#include "sheets/battle_lists.h"

#include "sheets/item_lists.h"

#include "data/game_records.h"
#include "data/item_table.h"

#include "shell/process.h"
#include "ui/message_box.h"
#include "ui/res_strings.h"

#include "w32/controls.h"
#include "w32/kernel.h"
#include "w32/user.h"

#include <cstring>
#include <string>

using namespace w32;

// An entry whose first byte is 0 means no spell is remembered.
char aLastSpell[kLastSpellSlots][kItemSpellNameWidth] = {};

namespace {

bool IsScroll(const ITEM& item) {
    return item.GetCategory() == CATEGORY_SCROLLS;
}

bool IsBattlePotion(const ITEM& item) {
    return item.GetCategory() == CATEGORY_ITEMS &&
           (item.GetKind() == KIND_HEALING_POTION || item.GetKind() == KIND_MAGIC_POTION);
}

const ITEM& PackItem(const HERO& hero, int j) {
    return GetItem(hero.GetInventoryItem(j));
}

// The line of the last spell, or 0 when none begins with it.
void SelectLastSpell(HWND combo, int selectedHero) {
    if (selectedHero >= 0 && selectedHero < kLastSpellSlots) {
        char last[kItemSpellNameWidth];
        std::memcpy(last, aLastSpell[selectedHero], sizeof last);
        // The copy is cut to a terminated string, since a name may fill the whole slot.
        last[kItemSpellNameWidth - 1] = 0;
        // CB_SELECTSTRING searches the whole list from -1 and matches beginnings, so a name cut
        // short still finds its line.
        if (last[0] && SendMessageA(combo, CB_SELECTSTRING, WPARAM(-1),
                                    reinterpret_cast<LPARAM>(last)) != CB_ERR)
            return;
    }
    SelectItemLine(combo, 0);
}

} // namespace

void ClearLastSpells() {
    std::memset(aLastSpell, 0, sizeof aLastSpell);
}

void FillScrollList(HWND dialog, int selectedHero) {
    HWND combo = GetDlgItem(dialog, kItemListId);
    BeginItemList(combo);
    int lines = 0;
    for (int j = kFirstPackPosition; j < kInventorySize; ++j) {
        const ITEM& item = PackItem(CurrentHero, j);
        if (!IsScroll(item)) continue;
        AddItemLine(combo, item.GetSpellName(), static_cast<std::uint16_t>(j));
        ++lines;
    }
    if (lines > 0) SelectLastSpell(combo, selectedHero);
    EndItemList(combo);
}

// Uses the same positions and test as FillScrollList, so for the current hero the count equals the
// lines listed there.
int CountScrolls(const HERO& hero) {
    int n = 0;
    for (int j = kFirstPackPosition; j < kInventorySize; ++j)
        if (IsScroll(PackItem(hero, j))) ++n;
    return n;
}

int HasScrolls() {
    const int n = CountScrolls(CurrentHero);
    if (n > 0) return n;
    char text[kStringSlotBytes + 64];
    const std::string name(CurrentHero.creature.GetName());
    wsprintfA(text, LoadResString(kNoScrollsText, 0), name.c_str());
    ShowMessageBox(hWndMain, text, LoadResString(kMagicCaption, 1), kBoxOk);
    return 0;
}

void FillPotionList(HWND dialog) {
    HWND combo = GetDlgItem(dialog, kItemListId);
    BeginItemList(combo);
    int lines = 0;
    for (int j = kFirstPackPosition; j < kInventorySize; ++j) {
        // Empty positions and worn items are skipped before the item record is looked up.
        if (CurrentHero.GetInventoryItem(j) == 0 || IsWornPosition(CurrentHero, j)) continue;
        const ITEM& item = PackItem(CurrentHero, j);
        if (!IsBattlePotion(item)) continue;
        AddItemLine(combo, item.GetName(), static_cast<std::uint16_t>(j));
        ++lines;
    }
    // An empty list gets no selection.
    if (lines > 0) SelectItemLine(combo, 0);
    EndItemList(combo);
}
