/*
 * Edits one party member directly in the global CurrentHero record, with no working copy of its
 * own. Opening the editor copies the record to UndoHero; the buttons and scroll bars then write
 * straight to CurrentHero and redraw the sheet from it. Cancel copies UndoHero back, while OK
 * keeps the record if it passes ValidateNewHero. Whoever opens the editor must therefore load
 * CurrentHero first and take it over only after IDOK. The details dialog at the end just shows
 * fixed text.
 */
#include "frontend/party_edit_member_dlg.h"

#include "frontend/party_common.h"
#include "frontend/party_dialogs.h"
#include "frontend/party_look_dlgs.h"
#include "frontend/party_rules.h"

#include "data/fatal.h"
#include "data/game_records.h"
#include "sheets/hero_sheets.h"
#include "sheets/member_editor.h"
#include "ui/res_strings.h"
#include "ui/table_dialog.h"

#include "w32/gdi.h"

using namespace w32;

namespace {

constexpr int kEditTitle = 691;    // "Edit Member..."
constexpr int kDetailsTitle = 694; // "Details..."

using STATSETTER = void (HERO::*)(std::int16_t);
// The stat each bar 620 + k sets.
constexpr STATSETTER kStatSetters[kBaseStatCount] = {
    &HERO::SetEndurance, &HERO::SetDexterity, &HERO::SetIntelligence,
    &HERO::SetStrength,  &HERO::SetAgility,   &HERO::SetMana,
};

void Paint(HWND dialog) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    std::int16_t r[4];
    GetControlRect(dialog, kTitleControlId, r, kRectBorder, 1);
    FontSmall.DrawAt(dc, PackShorts(r[0], r[1]), PackShorts(r[2], r[3]),
                     LoadResString(kEditTitle, 0));
    FillCreateHeroSheet(dialog, dc);
    EndPaint(dialog, &ps);
}

// A hero without a gender has no figures to choose from yet, so the gender dialog runs instead. It
// opens the picture dialog itself on OK, which is why this branch returns without running it
// again.
void Picture(HWND dialog) {
    if (CurrentHero.GetGender() == kGenderNone) {
        if (RunTableDialog(dialog, kGenderDialog, GenderDlgProc) == IDOK)
            InvalidateRect(dialog, nullptr, TRUE);
        return;
    }
    // The result can be ignored: on Cancel the picture dialog has already put the old picture
    // back.
    RunTableDialog(dialog, kPictureDialog, PictureDlgProc);
    RedrawSheet(dialog, FillCreateHeroSheet);
}

void Gender(HWND dialog) {
    const std::int16_t gender = ToggleGender(CurrentHero.GetGender());
    // ToggleGender returns a value it does not know unchanged, and then neither the text nor the
    // record is touched.
    if (gender != CurrentHero.GetGender()) {
        SetDlgItemTextA(dialog, kGenderTextId, GenderText(gender));
        CurrentHero.SetGender(gender);
    }
    RedrawSheet(dialog, FillCreateHeroSheet);
}

// A scroll step on base stat k's bar, spent from the points left now (the
// sum is taken afresh, so the budget never goes stale between paints).
void Scroll(HWND dialog, HWND bar, int code, int thumb) {
    AssertWindow(bar);
    // The bar ids are consecutive and in the order of kStatSetters, so the offset picks the
    // setter: the bar at kStatBarIds + 3 sets strength.
    const int k = GetDlgCtrlID(bar) - kStatBarIds;
    if (k < 0 || k >= kBaseStatCount) return;
    CurrentHero.UpdateStatPointsLeft();
    // With a bar at 40, 5 points left and the thumb dragged to 60, the step comes back as 45
    // without a beep.
    const STATSTEP step =
        StatScroll(CurrentHero.GetStatPointsLeft(), GetScrollPos(bar, SB_CTL), code, thumb);
    if (step.beep) Beep();
    // A scroll bar control does not keep a new position by itself. Without this call the thumb
    // would spring back and the next GetScrollPos would return the old value.
    SetScrollPos(bar, SB_CTL, step.pos, TRUE);
    (CurrentHero.*kStatSetters[k])(static_cast<std::int16_t>(step.pos));
    RedrawSheet(dialog, FillCreateHeroSheet);
}

void Ok(HWND dialog) {
    if (!ValidateNewHero(dialog)) {
        SetFocus(dialog);
        return;
    }
    // Being alive is what marks a slot as filled; FirstEmptySlot would still report a member
    // without it as empty.
    CurrentHero.SetAlive(1);
    EndDialog(dialog, IDOK);
}

// Commands are told apart by the whole wParam, so the combo boxes'
// notifications (a code in the high word) match none of them.
bool Command(HWND dialog, WPARAM wParam) {
    switch (wParam) {
    case IDOK:
        Ok(dialog);
        return true;
    case IDCANCEL:
        CurrentHero = UndoHero;
        EndDialog(dialog, IDCANCEL);
        return true;
    case kPictureButton:
        Picture(dialog);
        return true;
    case kGenderButton:
        Gender(dialog);
        return true;
    case kDetailsButton:
        RunTableDialog(dialog, kDetailsDialog, DetailsDlgProc);
        return true;
    default:
        return false;
    }
}

} // namespace

INT_PTR EditMemberDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    if (PartyDialogColour(msg, &result)) return result;
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dialog, kEditMemberDialog, 0);
        // Taken before the controls are set up, so that Cancel returns to the record exactly as
        // the caller loaded it.
        UndoHero = CurrentHero;
        InitStatScrollBars(dialog);
        FillHeroCombos(dialog);
        return 1;
    case WM_PAINT:
        Paint(dialog);
        return 0;
    case WM_COMMAND:
        return Command(dialog, wParam);
    case WM_HSCROLL:
        // The high word is cast to short because the thumb position is a signed 16-bit value.
        Scroll(dialog, reinterpret_cast<HWND>(lParam), LOWORD(wParam),
               static_cast<short>(HIWORD(wParam)));
        return 0;
    default:
        return 0;
    }
}

INT_PTR DetailsDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    INT_PTR result = 0;
    if (PartyDialogMessage(dialog, msg, {kDetailsTitle}, &result)) return result;
    if (msg == WM_INITDIALOG) {
        CenterDialog(dialog, kDetailsDialog, 0);
        return 1;
    }
    // Esc arrives as IDCANCEL although the dialog has no such button.
    if (msg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        return EndWith(dialog, LOWORD(wParam));
    }
    return 0;
}
