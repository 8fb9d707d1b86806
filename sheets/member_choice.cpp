/*
 * Offers heroes for a choice, each as a figure and a named button. For the pick dialogs button i
 * is simply member i. The other two fillers go through aMemberChoiceList, which
 * FillOtherMemberButtons writes and FillListedHeroButtons reads. nGiver must be set before
 * FillOtherMemberButtons runs.
 */
#include "sheets/member_choice.h"

#include "sheets/figure_drawing.h"

#include "data/game_records.h"

#include "ui/table_dialog.h"

#include "w32/controls.h"

#include <string>

using namespace w32;

MEMBERCHOICELIST aMemberChoiceList;
std::int16_t nGiver = 0;

namespace {

// The k-th offered hero's cell and button.
void ShowChoice(HWND dialog, HDC dc, int k, const HERO& hero) {
    std::int16_t r[4];
    GetControlRect(dialog, kChoiceCellIds + k, r, kRectBorder, 1);
    DrawHeroFigureCell(dc, r[0], r[1], hero);
    SetDlgItemTextA(dialog, kChoiceButtonIds + k, std::string(hero.creature.GetName()).c_str());
}

} // namespace

void FillMemberPickButtons(HWND dialog, HDC dc) {
    for (int i = 0; i < PlayerParty.MemberCount(); ++i)
        ShowChoice(dialog, dc, i, PlayerParty.member[i]);
}

void FillOtherMemberButtons(HWND dialog, HDC dc) {
    for (std::int16_t& index : aMemberChoiceList.index)
        index = 0;
    int j = 0;
    // i counts members and j the heroes shown: with giver 1 in a party of four, index starts 0, 2,
    // 3. The bound on j keeps the writes inside the array.
    for (int i = 0; i < PlayerParty.MemberCount() && j < kMemberChoiceSize; ++i) {
        if (i == nGiver) continue;
        ShowChoice(dialog, dc, j, PlayerParty.member[i]);
        aMemberChoiceList.index[j++] = static_cast<std::int16_t>(i);
    }
}

void FillListedHeroButtons(HWND dialog, HDC dc, const PARTY& battleParty) {
    // The cap keeps k inside index even if count is larger than the array.
    const int count =
        aMemberChoiceList.count < kMemberChoiceSize ? aMemberChoiceList.count : kMemberChoiceSize;
    for (int k = 0; k < count; ++k) {
        const int i = aMemberChoiceList.index[k];
        // A passed-over entry leaves its place empty and later heroes do not move up, so button k
        // still stands for index[k].
        if (i < 0 || i >= battleParty.MemberCount()) continue;
        ShowChoice(dialog, dc, k, battleParty.member[i]);
    }
}
