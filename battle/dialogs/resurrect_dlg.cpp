// The resurrect choice (dialogs 25 to 28): one button per dead hero offered,
// a question before the choice is taken, and the chooser the turn engine
// calls.
#include "battle/dialogs/battle_dialogs.h"

#include "battle/screen/battle.h"
#include "battle/dialogs/battle_dialog_common.h"
#include "battle/dialogs/battle_dialog_ids.h"
#include "battle/dialogs/battle_dialog_rules.h"
#include "battle/commands/item_choices.h"
#include "sheets/member_choice.h"
#include "ui/message_box_layouts.h"
#include "ui/table_dialog.h"

#include "w32.h"

#include <algorithm>
#include <string>

using namespace w32;
using namespace bdlgutil;

namespace {

constexpr int kTitle = 712;            // "Resurrect whom..."
constexpr int kQuestion = 634;         // "Do you want to resurrect %s?"
constexpr int kResurrectCaption = 637; // "Resurrect"

std::string MemberName(int i) {
    if (i < 0 || i >= Battle.GetParty()->MemberCount()) return {};
    return std::string(Battle.GetHero(std::int16_t(i))->creature.GetName());
}

void Choose(HWND dialog, int buttonId) {
    nResurrectChoice = std::int16_t(ResurrectButtonMember(buttonId));
    const std::string question = Formatted(kQuestion, MemberName(nResurrectChoice));
    if (Say(dialog, question, kResurrectCaption, kBoxYesNo) == IDYES) {
        EndDialog(dialog, 1);
        return;
    }
    nResurrectChoice = -1;
    SetFocus(dialog);
}

} // namespace

INT_PTR ResurrectDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    INT_PTR colour = 0;
    if (AnswersColour(msg, &colour)) return colour;
    switch (msg) {
    case WM_INITDIALOG:
        // One table gives the font to all four layouts.
        CenterDialog(dialog, bdlg::kResurrectFive, 0);
        nResurrectChoice = -1;
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(dialog, &ps);
        FillListedHeroButtons(dialog, dc, *Battle.GetParty());
        DrawTitle(dialog, dc, kTitle);
        EndPaint(dialog, &ps);
        return 1;
    }
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id >= kChoiceButtonIds && id < kChoiceButtonIds + kMemberChoiceSize) {
            Choose(dialog, id);
            return 1;
        }
        // The "&Cancel" button has id 1: it ends the dialog with no choice.
        if (id == IDOK || id == IDCANCEL) {
            EndDialog(dialog, id);
            return 1;
        }
        return 0;
    }
    default:
        return 0;
    }
}

int ChooseResurrectHero(HWND parent, int dialogIndex, const DEADHEROES& dead) {
    aMemberChoiceList.count = std::int16_t(std::min<int>(dead.count, kMemberChoiceSize));
    for (int k = 0; k < kMemberChoiceSize; ++k)
        aMemberChoiceList.index[k] = dead.index[k];
    InstallBattleDialogRows();
    nResurrectChoice = -1;
    RunTableDialog(parent, dialogIndex, ResurrectDlgProc);
    return nResurrectChoice;
}
