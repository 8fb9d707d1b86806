/*
 * Lets the player choose the gender and the picture of the hero in CurrentHero. Both dialogs write
 * a choice to the record at once and keep the value found on opening in a shared variable,
 * nSavedGender or nSavedPicture, which Cancel writes back. OK therefore has nothing left to store.
 * The gender dialog runs the picture dialog on top of itself and closes only when that one ends
 * with IDOK. The picture dialog needs a gender in the record, as its figures are drawn from it.
 */
#include "frontend/party_look_dlgs.h"

#include "frontend/party_common.h"
#include "frontend/party_dialogs.h"

#include "data/game_records.h"
#include "sheets/figure_drawing.h"
#include "shell/process.h"
#include "ui/table_dialog.h"

#include "w32/gdi.h"

using namespace w32;

namespace {

constexpr int kGenderTitle = 692;  // "Gender..."
constexpr int kPictureTitle = 693; // "Select a Picture..."
constexpr int kPictureButtonSize = 32;

// Hides each picture's place and puts an owner-drawn button of its own id
// there.
void MakePictureButtons(HWND dialog) {
    // The places come from the dialog's rows, so this can run no earlier than WM_INITDIALOG, when
    // those controls exist.
    for (int i = 0; i < kPictureCount; ++i) {
        std::int16_t r[4];
        GetControlRect(dialog, kPicturePlaces + i, r, kRectBorder, 1);
        // For a child window the menu argument carries the control id. It is 3100 + i, which
        // DrawPictureButton and PictureOfCommand turn back into the picture number.
        CreateWindowExA(0, "button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, r[0], r[1],
                        kPictureButtonSize, kPictureButtonSize, dialog,
                        reinterpret_cast<HMENU>(std::intptr_t(kPictureButtons + i)), hInst,
                        nullptr);
    }
}

void DrawPictureButton(const DRAWITEMSTRUCT& item) {
    const int picture = static_cast<int>(item.CtlID) - kPictureButtons;
    // Ignores owner-drawn items outside the range, so no picture number beyond 0 to 24 reaches the
    // drawing.
    if (picture < 0 || picture >= kPictureCount) return;
    DrawHeroCell(item.hDC, 0, 0, CurrentHero.GetGender(), static_cast<std::int16_t>(picture));
}

void ChoosePicture(HWND dialog, int picture) {
    // Clears the marks on ids 1000 to 1024 and sets the chosen one, which is needed because these
    // radio buttons do not mark themselves.
    CheckRadioButton(dialog, kPictureRadios, kPictureRadios + kPictureCount - 1,
                     kPictureRadios + picture);
    CurrentHero.SetPicture(static_cast<std::int16_t>(picture));
}

// The picture a command names: its radio button or its picture button.
int PictureOfCommand(int id) {
    // Picture 4 can arrive as 1004 from its radio button or as 3104 from its picture; both give 4.
    if (id >= kPictureRadios && id < kPictureRadios + kPictureCount) return id - kPictureRadios;
    if (id >= kPictureButtons && id < kPictureButtons + kPictureCount) return id - kPictureButtons;
    return -1;
}

} // namespace

INT_PTR GenderDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    INT_PTR result = 0;
    if (PartyDialogMessage(dialog, msg, {kGenderTitle}, &result)) return result;
    if (msg == WM_INITDIALOG) {
        CenterDialog(dialog, kGenderDialog, 0);
        nSavedGender = CurrentHero.GetGender();
        // A hero without a gender starts as male, so that a radio button is marked and OK works
        // without a click. The saved value stays at none, and Cancel restores that.
        if (nSavedGender == kGenderNone) CurrentHero.SetGender(kGenderMale);
        // The gender doubles as an offset from kMaleRadio, the reverse of the subtraction in the
        // click case below.
        CheckRadioButton(dialog, kMaleRadio, kFemaleRadio, kMaleRadio + CurrentHero.GetGender());
        return 1;
    }
    if (msg != WM_COMMAND) return 0;
    const int id = LOWORD(wParam);
    switch (id) {
    case kMaleRadio:
    case kFemaleRadio:
        CheckRadioButton(dialog, kMaleRadio, kFemaleRadio, id);
        CurrentHero.SetGender(static_cast<std::int16_t>(id - kMaleRadio));
        return 1;
    case IDOK:
        if (RunTableDialog(dialog, kPictureDialog, PictureDlgProc) == IDOK) EndDialog(dialog, IDOK);
        return 1;
    case IDCANCEL:
        CurrentHero.SetGender(nSavedGender);
        return EndWith(dialog, IDCANCEL);
    default:
        return 0;
    }
}

INT_PTR PictureDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    if (PartyDialogColour(msg, &result)) return result;
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dialog, kPictureDialog, 0);
        nSavedPicture = CurrentHero.creature.GetPicture();
        // -1 stands for no picture. Left as it is, it would make the paint code mark id 999, which
        // is outside the radio range.
        if (nSavedPicture == -1) CurrentHero.SetPicture(0);
        MakePictureButtons(dialog);
        return 1;
    case WM_PAINT:
        PartyDialogMessage(dialog, msg, {kPictureTitle}, &result);
        // Marks the radio button from the record on every paint. This also sets the first mark, as
        // WM_INITDIALOG sets none.
        CheckRadioButton(dialog, kPictureRadios, kPictureRadios + kPictureCount - 1,
                         kPictureRadios + CurrentHero.creature.GetPicture());
        return 0;
    case WM_DRAWITEM:
        DrawPictureButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return 1;
    case WM_COMMAND:
        break;
    default:
        return 0;
    }
    const int id = LOWORD(wParam);
    if (const int picture = PictureOfCommand(id); picture >= 0) {
        ChoosePicture(dialog, picture);
        return 1;
    }
    if (id == IDOK) {
        return EndWith(dialog, IDOK);
    }
    if (id == IDCANCEL) {
        CurrentHero.SetPicture(nSavedPicture);
        return EndWith(dialog, IDCANCEL);
    }
    return 0;
}
