/*
 * Runs the choices for one party slot and leaves the chosen member in CurrentHero. The new member
 * dialog loads that record, from the first premade hero or from a blank template, and then opens
 * the premade list or the editor on top of itself. A nested dialog that ends with IDOK closes the
 * one below it too, while a cancelled one returns the player to it. The slot itself is not touched
 * here: the caller learns from the end code whether to store CurrentHero or delete the member.
 * After a cancel the record may hold a hero that was merely looked at.
 */
#include "frontend/party_member_dlgs.h"

#include "frontend/party_common.h"
#include "frontend/party_dialogs.h"
#include "frontend/party_edit_member_dlg.h"
#include "frontend/party_rules.h"

#include "data/game_buffers.h"
#include "data/game_records.h"
#include "sheets/hero_sheets.h"
#include "sheets/member_editor.h"
#include "ui/message_box.h"
#include "ui/table_dialog.h"

#include "w32/gdi.h"

using namespace w32;

namespace {

constexpr int kMemberTitle = 687;     // "Party Member..."
constexpr int kNewMemberTitle1 = 688; // "Party"
constexpr int kNewMemberTitle2 = 689; // "Member..."
constexpr int kPremadeTitle = 690;    // "Premade Member..."
constexpr int kDeleteText = 503;      // "Are you sure?"
constexpr int kDeleteCaption = 502;   // "Delete Character"

// True when the player accepted the member. After false the editor has restored CurrentHero, so
// the calling dialog can simply stay open.
bool RunEditor(HWND dialog) {
    return RunTableDialog(dialog, kEditMemberDialog, EditMemberDlgProc) == IDOK;
}

// Deletes nothing itself; a yes ends the dialog with 131 and leaves the deletion to the caller.
void AskDelete(HWND dialog) {
    if (AskPlayer(dialog, kDeleteText, kDeleteCaption, kBoxYesNo) == IDYES)
        EndDialog(dialog, kDeleteMemberButton);
    SetFocus(dialog);
}

// A member made from nothing: no abilities, range 1, every base stat 1, no
// picture and no gender.
void StartCustomMember() {
    // The copy replaces the whole record, so nothing remains of a hero viewed or edited before.
    CurrentHero = HeroTemplate;
    CurrentHero.Init(0, 0, 1, 0, 0, kStatMin, kStatMin, kStatMin, kStatMin, kStatMin, kStatMin, -1);
}

// Loads a fresh copy of a premade hero, which discards changes made to the previous one.
// nPremadeLine must already hold the new line, because the combo box is refilled with it.
void ShowPremade(HWND dialog, int index) {
    CurrentHero = GameBuffers.pPremadeHeroes[index];
    FillPictureCombo(dialog, nPremadeLine);
    RedrawSheet(dialog, FillPremadeHeroSheet);
}

void PaintPremade(HWND dialog) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    DrawDialogTitle(dialog, dc, FontSmall, {kPremadeTitle});
    FillPremadeHeroSheet(dialog, dc);
    EndPaint(dialog, &ps);
    // Taken from the record on every paint, so the marks follow the hero shown, including the
    // first one, for which WM_INITDIALOG sets no mark.
    CheckRadioButton(dialog, kMaleRadio, kFemaleRadio,
                     CurrentHero.GetGender() != kGenderMale ? kFemaleRadio : kMaleRadio);
}

void PickPremadeLine(HWND dialog) {
    const int line = GetPictureComboSel(dialog);
    // Any notification of the combo box leads here, since the caller looks at just the low word of
    // wParam. Without the comparison, merely opening the list would reload the hero.
    if (line == CB_ERR || line == nPremadeLine) return;
    nPremadeLine = static_cast<std::int16_t>(line);
    ShowPremade(dialog, PremadeIndex(line, CurrentHero.GetGender()));
}

} // namespace

INT_PTR PartyMemberDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    INT_PTR result = 0;
    if (PartyDialogMessage(dialog, msg, {kMemberTitle}, &result)) return result;
    if (msg == WM_INITDIALOG) {
        CenterDialog(dialog, kPartyMemberDialog, 0);
        return 1;
    }
    if (msg != WM_COMMAND) return 0;
    switch (LOWORD(wParam)) {
    case kDeleteMemberButton:
        AskDelete(dialog);
        return 1;
    case kEditMemberButton:
        // Ends with the button's own id rather than IDOK, so the caller can tell an edited member
        // from a deleted one.
        if (RunEditor(dialog)) EndDialog(dialog, kEditMemberButton);
        return 1;
    case IDCANCEL:
        return EndWith(dialog, IDCANCEL);
    default:
        return 0;
    }
}

INT_PTR NewMemberDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    INT_PTR result = 0;
    if (PartyDialogMessage(dialog, msg, {kNewMemberTitle1, kNewMemberTitle2}, &result))
        return result;
    if (msg == WM_INITDIALOG) {
        CenterDialog(dialog, kNewMemberDialog, 0);
        return 1;
    }
    if (msg != WM_COMMAND) return 0;
    switch (LOWORD(wParam)) {
    case kPremadeButton:
        CurrentHero = GameBuffers.pPremadeHeroes[0];
        if (RunTableDialog(dialog, kPremadeMemberDialog, PremadeMemberDlgProc) == IDOK)
            EndDialog(dialog, IDOK);
        return 1;
    case kCustomButton:
        // Must come before the editor opens, because the editor takes its undo copy from the
        // record at that moment.
        StartCustomMember();
        if (RunEditor(dialog)) EndDialog(dialog, IDOK);
        return 1;
    case IDCANCEL:
        return EndWith(dialog, IDCANCEL);
    default:
        return 0;
    }
}

INT_PTR PremadeMemberDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    INT_PTR result = 0;
    if (PartyDialogColour(msg, &result)) return result;
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dialog, kPremadeMemberDialog, 0);
        nPremadeLine = 0;
        FillPictureCombo(dialog, 0);
        return 1;
    case WM_PAINT:
        PaintPremade(dialog);
        return 0;
    case WM_COMMAND:
        break;
    default:
        return 0;
    }
    switch (LOWORD(wParam)) {
    case kMaleRadio:
    case kFemaleRadio:
        CheckRadioButton(dialog, kMaleRadio, kFemaleRadio, LOWORD(wParam));
        // The gender comes from the clicked button, as CurrentHero still holds the old hero; the
        // line stays the same.
        ShowPremade(dialog,
                    PremadeIndex(nPremadeLine,
                                 LOWORD(wParam) == kFemaleRadio ? kGenderFemale : kGenderMale));
        return 1;
    case kPremadeComboId:
        PickPremadeLine(dialog);
        return 1;
    case kPremadeEditButton:
        // An accepted edit needs no SetAlive here, as the editor's OK has done it.
        if (RunEditor(dialog)) EndDialog(dialog, IDOK);
        return 1;
    case IDOK:
        // A premade hero is complete as it stands: it joins without the checks.
        CurrentHero.SetAlive(1);
        return EndWith(dialog, IDOK);
    case IDCANCEL:
        return EndWith(dialog, IDCANCEL);
    default:
        return 0;
    }
}
