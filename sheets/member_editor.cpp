/*
 * Moves the new hero between CurrentHero and the controls of the creation dialogs. The fillers put
 * its stats, texts and the labels for its gender into scroll bars and combos. CheckNewHero goes
 * the other way: it stores the combo texts in the record and then tests it, so it changes the hero
 * even when it fails. ValidateNewHero adds a message for the failing step.
 */
#include "sheets/member_editor.h"

#include "sheets/name_tables.h"

#include "content/names.h"

#include "data/combo_fill.h"
#include "data/fatal.h"
#include "data/game_records.h"

#include "ui/message_box.h"
#include "ui/res_strings.h"

#include "w32/controls.h"
#include "w32/user.h"

#include <string>

using namespace w32;

namespace {

// String ids of the messages for the tests in CheckNewHero. None may be 0, which stands there for
// no failure.
constexpr int kNoNameText = 507;
constexpr int kNoSpeciesText = 508;
constexpr int kNoClassText = 509;
constexpr int kPointsLeftText = 510;
constexpr int kNoPictureText = 505;
constexpr int kStatBarMin = 1;
constexpr int kStatBarMax = 100;
// The member editor keeps at most 30 characters of each text.
constexpr int kEditorTextMax = 31;

void SetComboText(HWND dialog, int id, std::string_view text) {
    if (text.empty()) return;
    SetDlgItemTextA(dialog, id, std::string(text).c_str());
}

// Reads a combo's text into a 32-byte field; true when it is not empty.
bool ReadComboText(HWND dialog, int id, char* field) {
    // The limit counts the closing null, so a longer text is cut to 30 characters and the 32-byte
    // field cannot overflow.
    GetDlgItemTextA(dialog, id, field, kEditorTextMax);
    return field[0] != 0;
}

} // namespace

void InitStatScrollBars(HWND dialog) {
    for (int k = 0; k < kBaseStatCount; ++k) {
        HWND bar = GetDlgItem(dialog, kStatBarIds + k);
        AssertWindow(bar);
        // The range is set before the position, because a position is held within the range the
        // bar has at that moment. Only the second call repaints.
        SetScrollRange(bar, SB_CTL, kStatBarMin, kStatBarMax, FALSE);
        SetScrollPos(bar, SB_CTL, CurrentHero.creature.GetStat(k), TRUE);
    }
}

void FillHeroCombos(HWND dialog) {
    FillComboBox(GetDlgItem(dialog, kNameComboId), kFirstNames);
    FillComboBox(GetDlgItem(dialog, kSpeciesComboId), kSpeciesNames);
    FillComboBox(GetDlgItem(dialog, kClassComboId), kClassNames);
    // Sets the edit text, not a selection, so a name that is not in the list can show too.
    SetComboText(dialog, kNameComboId, CurrentHero.creature.GetName());
    SetComboText(dialog, kSpeciesComboId, CurrentHero.GetSpecies());
    SetComboText(dialog, kClassComboId, CurrentHero.GetClass());
}

void FillPictureCombo(HWND dialog, int line) {
    HWND combo = GetDlgItem(dialog, kPremadeComboId);
    FillComboBox(combo, CurrentHero.GetGender() != 0 ? kFemalePremadeLabels : kMalePremadeLabels);
    // The line must exist in the list: CB_SETCURSEL answers CB_ERR for -1 as well as for a line
    // past the end, and the check below then fails. The hero's gender must already be set, since
    // it picks the list.
    const LRESULT r = SendMessageA(combo, CB_SETCURSEL, WPARAM(line), 0);
    AssertResult(r != CB_ERR);
    AssertResult(r != CB_ERRSPACE);
}

int GetPictureComboSel(HWND dialog) {
    return static_cast<int>(SendDlgItemMessageA(dialog, kPremadeComboId, CB_GETCURSEL, 0, 0));
}

int CheckNewHero(HWND dialog, int* failed) {
    HERO& hero = CurrentHero;
    *failed = 0;
    // Recomputed before the tests, so the points test below does not see an old figure.
    hero.UpdateStatPointsLeft();
    // Each read stores its text before testing it, and the chain stops at the first failure. With
    // a name given but the species left empty, the name is stored, the species becomes empty,
    // *failed is 508 and the class keeps its old text.
    if (!ReadComboText(dialog, kNameComboId, hero.GetNameBuffer()))
        *failed = kNoNameText;
    else if (!ReadComboText(dialog, kSpeciesComboId, hero.GetSpeciesBuffer()))
        *failed = kNoSpeciesText;
    else if (!ReadComboText(dialog, kClassComboId, hero.GetClassBuffer()))
        *failed = kNoClassText;
    else if (hero.GetStatPointsLeft() != 0)
        *failed = kPointsLeftText;
    else if (hero.creature.GetPicture() == -1)
        *failed = kNoPictureText;
    return *failed == 0 ? 1 : 0;
}

int ValidateNewHero(HWND dialog) {
    int failed = 0;
    if (CheckNewHero(dialog, &failed)) return 1;
    const std::string text = LoadResString(failed, 0);
    ShowMessageBox(dialog, text.c_str(), LoadResString(kCreatePartyCaption, 1), kBoxOk);
    return 0;
}
