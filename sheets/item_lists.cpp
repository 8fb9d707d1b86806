/*
 * Fills a dialog's combo box and keeps a parallel table, GameBuffers.pListMap, with a number for
 * each line. A fill runs BeginItemList, AddItemLine for the lines, SelectItemLine if wanted, then
 * EndItemList. Later GetItemListSel and ListMapEntry turn the selection back into the recorded
 * number. All lists share the one map, so a new fill makes the lines of an earlier list
 * meaningless.
 */
#include "sheets/item_lists.h"

#include "data/fatal.h"
#include "data/game_buffers.h"
#include "data/hero.h"

#include "w32/controls.h"
#include "w32/user.h"

#include <string>

using namespace w32;

void ClearListMap() {
    if (!GameBuffers.pListMap) return;
    for (int i = 0; i < kListMapCleared; ++i)
        GameBuffers.pListMap[i] = 0;
}

std::uint16_t ListMapEntry(int line) {
    // CB_ERR is -1, so a dialog without a selection gets 0 instead of a read before the map.
    if (!GameBuffers.pListMap || line < 0 || line >= kListMapEntries) return 0;
    return GameBuffers.pListMap[line];
}

void BeginItemList(HWND combo) {
    SendMessageA(combo, WM_SETREDRAW, FALSE, 0);
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    ClearListMap();
}

static void AssertComboAnswer(LRESULT r) {
    AssertResult(r != CB_ERR);
    AssertResult(r != CB_ERRSPACE);
}

int AddItemLine(HWND combo, std::string_view text, std::uint16_t entry) {
    // CB_ADDSTRING needs a closing null, which a string_view does not promise.
    const std::string line(text);
    const LRESULT r = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    AssertComboAnswer(r);
    // The entry goes to the index the combo box reports and earlier entries are not moved, so
    // lines must be appended, not sorted in.
    if (GameBuffers.pListMap && r >= 0 && r < kListMapCleared) GameBuffers.pListMap[r] = entry;
    return static_cast<int>(r);
}

void SelectItemLine(HWND combo, int line) {
    AssertComboAnswer(SendMessageA(combo, CB_SETCURSEL, WPARAM(line), 0));
}

void EndItemList(HWND combo) {
    SendMessageA(combo, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(combo, nullptr, TRUE);
}

int GetItemListSel(HWND dialog) {
    return static_cast<int>(SendDlgItemMessageA(dialog, kItemListId, CB_GETCURSEL, 0, 0));
}

// The slots hold inventory positions, not item ids, so two equal items are told apart.
bool IsWornPosition(const HERO& hero, int p) {
    for (int k = 0; k < kSlotCount; ++k)
        if (hero.equipped[k] == p) return true;
    return false;
}
