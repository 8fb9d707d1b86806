/*
 * Pages through the party and shows each member's stats sheet. Show copies the member at the
 * current index into CurrentHero, which the sheet is then painted from, and sets the arrows to
 * match. The index arithmetic is kept apart in BrowseAt and Browse, which touch no window or party
 * data.
 */
#include "party/stats_dlg.h"

#include "party/dialog_common.h"
#include "party/party_dialogs.h"

#include "sheets/hero_sheets.h"

#include "data/game_flags.h"
#include "data/game_records.h"
#include "ui/table_dialog.h"
#include "ui/text_pane.h"

using namespace w32;

namespace {

constexpr int kTitle = 686; // "Stats..."
constexpr int kNoSlot = 7;

// Remembers the member shown between two button presses; Show sets it again each time the dialog
// opens.
int browseIndex = 0;

void Show(HWND dialog, const BROWSESTATE& s) {
    browseIndex = s.index;
    CurrentHero = PlayerParty.member[s.index];
    // Dialog 12 has no arrows, and nothing happens there.
    ShowWindow(GetDlgItem(dialog, kNextMemberButton), s.next ? SW_SHOW : SW_HIDE);
    ShowWindow(GetDlgItem(dialog, kPreviousMemberButton), s.previous ? SW_SHOW : SW_HIDE);
}

void Step(HWND dialog, int step) {
    Show(dialog, Browse(browseIndex, step, PlayerParty.MemberCount()));
    // Show only replaces the record and the arrows, so the sheet needs a repaint to follow.
    InvalidateRect(dialog, nullptr, TRUE);
}

} // namespace

BROWSESTATE BrowseAt(int index, int count) {
    // In a party of three, index 0 has only ">", index 1 both arrows and index 2 only "<"; a lone
    // member has neither.
    return {index, index + 1 < count, index > 0};
}

BROWSESTATE Browse(int index, int step, int count) {
    int next = index + step;
    // The upper limit comes first so that an empty party ends at 0: count 0 gives -1 here, and the
    // next test lifts it. With four members, a step of +1 from index 3 stays at 3.
    if (next > count - 1) next = count - 1;
    if (next < 0) next = 0;
    return BrowseAt(next, count);
}

INT_PTR StatsDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        nHelpSelector = 0;
        CenterDialog(dialog, kStatsBrowseDialog, 0);
        // 7 lies outside the equipment slots 0 to 4, so no slot is marked as being changed while
        // the sheet is shown.
        GameFlags.Set(flags::ShopKind, kNoSlot);
        Show(dialog, BrowseAt(0, PlayerParty.MemberCount()));
        return 1;
    case WM_PAINT:
        PaintWithTitle(dialog, kTitle, FillHeroStatsSheet);
        return 1;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return DialogColours();
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
            // The button's own id is the result; nothing has to be saved on either exit, since
            // CurrentHero is just a copy here.
            EndDialog(dialog, LOWORD(wParam));
            return 1;
        case kHelpButton:
            RunTableDialog(dialog, kStatsHelpDialog, StatsHelpDlgProc);
            return 1;
        case kNextMemberButton:
            Step(dialog, 1);
            return 1;
        case kPreviousMemberButton:
            Step(dialog, -1);
            return 1;
        default:
            return 0;
        }
    default:
        return 0;
    }
}
