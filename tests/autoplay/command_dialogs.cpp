/*
 * Recognises a command's dialog by its controls and works its list one input per call, so the
 * caller comes back until the wanted line shows and the button is clicked.
 */
#include "command_dialogs.h"

#include "player_input.h"

#include "battle/dialogs/battle_dialog_ids.h"
#include "sheets/item_lists.h"

#include "w32.h"

namespace autoplay {

using namespace w32;

COMMANDDIALOG KindOfDialog(HWND dialog) {
    const std::string ok = LabelOf(dialog, IDOK);
    if (!GetDlgItem(dialog, kItemListId))
        return ok == "Use" && LabelOf(dialog, bdlg::kDiscardButton) == "Give/Discard"
                   ? COMMANDDIALOG::Items
                   : COMMANDDIALOG::None;
    if (ok == "Use") return COMMANDDIALOG::UseItem;
    if (ok == "Cast") return COMMANDDIALOG::Magic;
    return COMMANDDIALOG::None;
}

bool TakeListLine(HWND dialog, const std::string& line) {
    HWND list = GetDlgItem(dialog, kItemListId);
    const int count = int(SendMessageA(list, CB_GETCOUNT, 0, 0));
    int wanted = -1;
    for (int i = 0; i < count && wanted < 0; ++i) {
        char text[256] = {};
        // A text of 256 characters or more would not fit with its closing zero, so its line is
        // passed over.
        if (SendMessageA(list, CB_GETLBTEXTLEN, WPARAM(i), 0) >= LRESULT(sizeof text)) continue;
        SendMessageA(list, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text));
        if (line == text) wanted = i;
    }
    HWND ok = Button(dialog, IDOK);
    if (wanted < 0 || !ok) return false;
    const int shown = int(SendMessageA(list, CB_GETCURSEL, 0, 0));
    if (shown == wanted) {
        ClickControl(ok);
        return true;
    }
    if (GetFocus() != list) return false;
    const int by = wanted - (shown < 0 ? 0 : shown);
    PressKey(by < 0 ? VK_UP : VK_DOWN, shown < 0 ? 1 + wanted : (by < 0 ? -by : by));
    return true;
}

} // namespace autoplay
