// The spell choice (dialog 43): the hero's scrolls, its MP bar, and Cast,
// which checks Intelligence, Mana and MP before it takes the scroll.
#include "battle/dialogs/battle_dialogs.h"

#include "battle/screen/battle.h"
#include "battle/dialogs/battle_dialog_common.h"
#include "battle/dialogs/battle_dialog_ids.h"
#include "battle/dialogs/battle_dialog_rules.h"
#include "battle/commands/item_choices.h"
#include "data/game_records.h"
#include "data/item_table.h"
#include "sheets/battle_lists.h"
#include "sheets/item_lists.h"
#include "sheets/shop_lists.h"
#include "ui/message_box_layouts.h"
#include "ui/table_dialog.h"
#include "ui/ui_fonts.h"

#include "w32.h"

using namespace w32;
using namespace bdlgutil;

namespace {

constexpr int kTitle = 711; // "Magic..."

// Kept between messages so that Paint and Cast work on the same shown line; Init resets it at each
// opening.
ITEMLIST spells;

void Init(HWND dialog) {
    CenterDialog(dialog, bdlg::kMagic, 0);
    spells.line = 0;
    // The list is filled from the battle's selected hero, while Paint and Cast read CurrentHero.
    // Both must stand for the same hero when the dialog opens, or the list positions would point
    // at other items.
    FillScrollList(dialog, Battle.GetSelectedHero());
    spells.Filled(dialog);
    // Zero stands for no spell: it remains after a cancel or a refused cast, since Cast writes the
    // id only when the spell is accepted.
    nSelectedSpell = 0;
}

void Paint(HWND dialog) {
    GAUGE bar = BarOver(dialog, bdlg::kMpBarPlace, GAUGE_BLUE);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    HGDIOBJ old = SelectObject(dc, UiFonts.GetControlFont());
    FillHeroGoldHeader(dialog, dc);
    bar.Draw(dc, CurrentHero.GetMagicPoints(), CurrentHero.creature.GetMaxMP());
    // The former font must be back in the DC before EndPaint; the title is drawn after the control
    // font is gone.
    SelectObject(dc, old);
    ShowItemDescription(dialog, spells.line);
    DrawTitle(dialog, dc, kTitle);
    EndPaint(dialog, &ps);
}

// Turns the shown line into an inventory position, then into an item id. Nothing is paid or
// removed here: the accepted id goes to nSelectedSpell, and the result 1 tells the caller to read
// it.
void Cast(HWND dialog) {
    const int position = spells.Position(dialog);
    if (position < 0) return;
    const std::uint16_t id = CurrentHero.GetInventoryItem(position);
    // Zero allows the cast; any other value is the string id of the reason, formatted with the
    // hero's name. The check comes before nSelectedSpell is written, so a refusal leaves the
    // dialog open for another choice.
    const int refusal = CastRefusal(CurrentHero, GetItem(id));
    if (refusal != 0) {
        Say(dialog, Formatted(refusal, std::string(CurrentHero.creature.GetName())), kMagicCaption,
            kBoxOk);
        SetFocus(dialog);
        return;
    }
    nSelectedSpell = std::int16_t(id);
    EndDialog(dialog, 1);
}

} // namespace

INT_PTR MagicDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    INT_PTR colour = 0;
    if (AnswersColour(msg, &colour)) return colour;
    switch (msg) {
    case WM_INITDIALOG:
        Init(dialog);
        return 0; // the list has the focus
    case WM_PAINT:
        Paint(dialog);
        return 1;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kItemListId:
            spells.Follow(dialog);
            return 1;
        case IDOK:
            Cast(dialog);
            return 1;
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return 1;
        default:
            return 0;
        }
    default:
        return 0;
    }
}
