/*
 * Copies the current-hero record into dialog controls; nothing here changes the hero.
 * FillEquipList stores an inventory position with each line it adds, and ShowItemRequirements goes
 * from a line back through the list map to that position and its item, so the list must be filled
 * before a line is looked up.
 */
#include "sheets/equip_fillers.h"

#include "sheets/equip_rules.h"
#include "sheets/figure_drawing.h"
#include "sheets/item_lists.h"

#include "data/game_flags.h"
#include "data/game_records.h"
#include "data/item_table.h"

#include "ui/table_dialog.h"

#include "w32/controls.h"
#include "w32/user.h"

#include <string>

using namespace w32;

namespace {

void SetText(HWND dialog, int id, std::string_view text) {
    // The copy supplies the closing null that SetDlgItemTextA needs and a string_view does not
    // promise.
    const std::string s(text);
    SetDlgItemTextA(dialog, id, s.c_str());
}

} // namespace

void SetSixNumbers(HWND dialog, int first, const short* values) {
    // Each short is widened to int before it turns unsigned, so -1 shows as 4294967295, not as
    // 65535.
    for (int k = 0; k < kBaseStatCount; ++k)
        SetDlgItemInt(dialog, first + k, static_cast<UINT>(static_cast<int>(values[k])), FALSE);
}

void FillEquippedNames(HWND dialog) {
    for (int k = 0; k < kSlotCount; ++k)
        SetText(dialog, kWornNameIds + k, GetItem(CurrentHero.GetEquippedItem(k)).GetName());
}

void FillEquipHeroSheet(HWND dialog, HDC dc) {
    short stats[kBaseStatCount];
    for (int k = 0; k < kBaseStatCount; ++k)
        stats[k] = CurrentHero.creature.GetStat(k);
    SetSixNumbers(dialog, kBaseStatIds, stats);
    SetText(dialog, kEquipNameId, CurrentHero.creature.GetName());
    DrawFigureAtControl(CurrentHero, dialog, dc, kEquipFigureId, kRectBorder);
}

void FillEquipList(HWND dialog) {
    HWND combo = GetDlgItem(dialog, kItemListId);
    const int slot = GameFlags.Get(flags::ShopKind);
    BeginItemList(combo);
    for (int j = 0; j < kInventorySize; ++j) {
        const std::uint16_t id = CurrentHero.GetInventoryItem(j);
        if (id == 0 && j != 0) continue;
        const ITEM& item = GetItem(id);
        if (!SlotListsKind(slot, item.GetKind())) continue;
        // The line carries the position j, not the item id, so two copies of one item stay two
        // separate lines.
        const int line = AddItemLine(combo, item.GetName(), static_cast<std::uint16_t>(j));
        if (j == CurrentHero.equipped[slot]) SelectItemLine(combo, line);
    }
    EndItemList(combo);
}

void ShowItemRequirements(HWND dialog, int line) {
    const ITEM& item = GetItem(CurrentHero.GetInventoryItem(ListMapEntry(line)));
    SetSixNumbers(dialog, kRequirementIds, item.requirement);
    SetText(dialog, kEffectTextId, item.GetEffectText());
}
