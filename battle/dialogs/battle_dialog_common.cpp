/*
 * Gives the battle's dialog procedures their shared steps: answering colour messages, drawing
 * titles, showing messages, placing bars and tracking an item list. The short DrawTitle passes
 * FontSmall to the long one, and Formatted builds the text that Say can show. ITEMLIST reads the
 * selection afresh in each method; its line only remembers what was last described.
 */
#include "battle/dialogs/battle_dialog_common.h"

#include "data/record_image.h"
#include "data/hero.h"
#include "sheets/item_lists.h"
#include "sheets/shop_lists.h"
#include "ui/bitmap_font.h"
#include "ui/message_box.h"
#include "ui/res_strings.h"
#include "ui/table_dialog.h"

#include "w32.h"

#include <cstdio>

using namespace w32;

namespace bdlgutil {

bool AnswersColour(UINT msg, INT_PTR* result) {
    // The caller returns the brush itself as its result, since Windows reads the answer to colour
    // messages directly.
    if (msg != WM_CTLCOLORDLG && msg != WM_CTLCOLORSTATIC) return false;
    *result = reinterpret_cast<INT_PTR>(DialogBrush());
    return true;
}

void DrawTitle(HWND dialog, HDC dc, int titleId) {
    DrawTitle(dialog, dc, titleId, FontSmall);
}

void DrawTitle(HWND dialog, HDC dc, int titleId, BITMAPFONT& font) {
    DrawDialogTitle(dialog, dc, font, {titleId});
}

std::string Formatted(int textId, const std::string& a, const std::string& b) {
    char text[kStringSlotBytes];
    std::snprintf(text, sizeof text, LoadResString(textId, 0), a.c_str(), b.c_str());
    return text;
}

int Say(HWND owner, const std::string& text, int captionId, UINT style) {
    return ShowMessageBox(owner, text.c_str(), LoadResString(captionId, 1), style);
}

GAUGE BarOver(HWND dialog, int placeId, std::int32_t fillIndex) {
    std::int16_t r[4];
    GetControlRect(dialog, placeId, r, kRectBorder, 1);
    // r holds left, top, width and height, so left 90 with width 140 puts the far corner at 230.
    return GAUGE(PackLocation(r[0], r[1]),
                 PackLocation(std::int16_t(r[0] + r[2]), std::int16_t(r[1] + r[3])), fillIndex);
}

void ITEMLIST::Filled(HWND dialog) {
    const int shown = GetItemListSel(dialog);
    line = shown == CB_ERR ? 0 : shown;
    SetFocus(GetDlgItem(dialog, kItemListId));
}

void ITEMLIST::Follow(HWND dialog) {
    const int shown = GetItemListSel(dialog);
    // Filled describes nothing and an unchanged line is skipped here, so the first description
    // must come from elsewhere.
    if (shown == CB_ERR || shown == line) return;
    line = shown;
    ShowItemDescription(dialog, line);
}

int ITEMLIST::Position(HWND dialog) const {
    const int shown = GetItemListSel(dialog);
    if (shown == CB_ERR) return -1;
    // Every line of these lists names a pack position.
    const int position = ListMapEntry(shown);
    return position >= kFirstPackPosition && position < kInventorySize ? position : -1;
}

} // namespace bdlgutil
