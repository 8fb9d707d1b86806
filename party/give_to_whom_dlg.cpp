/*
 * Offers the other party members as buttons and moves one item from CurrentHero to the member
 * picked. Two lookups lie between the click and the gift: aMemberChoiceList turns the button into
 * a party index, and ListMapEntry turns nListLine into a pack position. The receiver is changed
 * directly in PlayerParty while the giver is only the CurrentHero copy, so the gift is complete
 * once the caller has written that copy back.
 */
#include "party/give_to_whom_dlg.h"

#include "party/dialog_common.h"
#include "party/party_dialogs.h"
#include "party/party_state.h"

#include "sheets/item_lists.h"
#include "sheets/member_choice.h"

#include "data/game_flags.h"
#include "data/game_records.h"
#include "data/item_table.h"
#include "ui/message_box_layouts.h"
#include "ui/table_dialog.h"

#include <string>

using namespace w32;

namespace {

constexpr int kTitle = 709;           // "Give to whom..."
constexpr int kPackFullText = 554;    // "%s cannot hold anymore."
constexpr int kPackFullCaption = 549; // "Orlemarch II"
constexpr int kGiveText = 525;        // "Do you want to give this\n%s to %s."
constexpr int kGiveCaption = 567;     // "Confirm Give"

// The other members: one fewer than the party, at most the five buttons.
int OtherMembers() {
    // A party of four gives 3 and a lone hero 0; the clamp keeps an empty party from giving -1.
    const int n = PlayerParty.MemberCount() - 1;
    return n < 0 ? 0 : (n > kMemberChoiceSize ? kMemberChoiceSize : n);
}

void GiveTo(HWND dialog, int k) {
    const int receiverIndex = aMemberChoiceList.index[k];
    // The list is filled by the paint; never give to the giver or past the party.
    if (receiverIndex == nGiver || receiverIndex >= PlayerParty.MemberCount()) return;
    nSelectedMember = static_cast<std::int16_t>(receiverIndex);
    HERO& receiver = PlayerParty.member[receiverIndex];
    const std::string name(receiver.creature.GetName());
    const int p = ListMapEntry(nListLine);
    // A full pack is reported before the question, so the player is not asked to confirm a gift
    // that GiveItem would refuse.
    if (receiver.CountFreeSlots() == 0) {
        ShowNamedMessage(dialog, kPackFullText, kPackFullCaption, kBoxOk, name.c_str());
    } else {
        const std::string item(GetItem(CurrentHero.GetInventoryItem(p)).GetName());
        if (ShowNamedMessage(dialog, kGiveText, kGiveCaption, kBoxYesNo, item.c_str(),
                             name.c_str()) == IDYES) {
            GiveItem(CurrentHero, p, receiver);
            GameFlags.Set(flags::UnsavedChanges, 1);
            GameFlags.Set(flags::HeroChangedInShop, 1);
            InvalidateRect(dialog, nullptr, TRUE);
            // IDYES differs from the IDOK and IDCANCEL of the plain exits, which is how the
            // inventory knows that an item has left and its list must be refilled.
            EndDialog(dialog, IDYES);
        }
    }
    SetFocus(dialog);
}

} // namespace

int GiveItem(HERO& giver, int p, HERO& receiver) {
    // Every refusal comes before TakeItem: once the item is out of the giver's pack, a receiver
    // without room would mean it is lost. An empty list reads position 0, which the first test
    // turns away.
    if (p < kFirstPackPosition || receiver.CountFreeSlots() == 0 || giver.GetInventoryItem(p) == 0)
        return 0;
    return receiver.AddItem(giver.TakeItem(p));
}

INT_PTR GiveToWhomDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dialog, kGiveToWhomDialog, 0);
        nSelectedMember = -1;
        HideEmptyChoices(dialog, OtherMembers(), kMemberChoiceSize);
        return 1;
    case WM_PAINT:
        PaintWithTitle(dialog, kTitle, FillOtherMemberButtons);
        return 1;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return DialogColours();
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id == IDOK || id == IDCANCEL) {
            EndDialog(dialog, id);
            return 1;
        }
        const int k = id - kMemberButtons;
        // Id 212 gives k = 2 and counts only when at least three other members exist. The same
        // bound keeps k within the entries GiveTo looks up.
        if (k < 0 || k >= OtherMembers()) return 0;
        GiveTo(dialog, k);
        return 1;
    }
    default:
        return 0;
    }
}
