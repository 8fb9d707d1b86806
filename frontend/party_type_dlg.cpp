/*
 * Runs the two dialogs that start a party: the choice between a preset and a custom party, and the
 * list of presets. Either choice overwrites the shared PlayerParty, sets the phase, then runs the
 * member dialog on that party. Success travels outwards as kPartyAccepted: the preset list ends
 * with it first, then the party type dialog beneath it. When the members are not completed, the
 * dialog that started them stays open for another choice.
 */
#include "frontend/party_type_dlg.h"

#include "frontend/frontend_dialogs.h"
#include "frontend/party_common.h"
#include "frontend/party_create_dlg.h"
#include "frontend/party_dialogs.h"
#include "frontend/party_rules.h"

#include "data/game_flags.h"
#include "data/game_records.h"
#include "ui/table_dialog.h"

using namespace w32;

// The position of a name is also its index into PresetParties and its button's offset from
// kPresetNameButtons; the closing nullptr stops the loop that labels the buttons.
const char* const kPresetPartyNames[] = {
    "The Archer's Circle",     "The Fighter's Circle", "The Wizard's Circle",
    "The Adventurer's Circle", "The Hero's Circle",    nullptr,
};

namespace {

// "Select party members", "to accompany you on", "your quest..."
constexpr std::initializer_list<int> kPartyTypeTitle = {679, 680, 681};
constexpr int kPresetTitle = 682; // "Select party..."

// Runs the member dialog on the party just started; true when it was
// completed. A cancelled one leaves the blank party with no members.
bool RunMembers(HWND dialog) {
    const int result = RunTableDialog(dialog, kCreatePartyDialog, CreatePartyDlgProc);
    // Results other than IDCANCEL keep the members, though only kPartyComplete counts as success.
    if (result == IDCANCEL) PlayerParty.SetCount(0);
    return result == kPartyComplete;
}

void ChooseCustom(HWND dialog) {
    // The party is started again on every choice, so a new try after a cancel keeps nothing of the
    // last one.
    StartCustomParty(PlayerParty, PartyTemplate, CurrentQuestHero());
    GameFlags.Set(flags::Phase, flags::PhaseCustomParty);
    if (RunMembers(dialog)) EndDialog(dialog, kPartyAccepted);
}

void ChoosePreset(HWND dialog, int preset) {
    StartPresetParty(PlayerParty, PresetParties[preset], CurrentQuestHero());
    GameFlags.Set(flags::Phase, flags::PhasePresetParty);
    if (RunMembers(dialog)) EndDialog(dialog, kPartyAccepted);
}

void ChoosePresetParty(HWND dialog) {
    // Only a completed party is accepted: a dialog that failed to run (0 or
    // -1) is not.
    if (RunTableDialog(dialog, kPresetPartyDialog, PresetPartyDlgProc) != kPartyAccepted) return;
    GameFlags.Set(flags::PartyAccepted, 1);
    EndDialog(dialog, kPartyAccepted);
}

} // namespace

INT_PTR PartyTypeDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    INT_PTR result = 0;
    // The shared handler sees each message first; one it takes is answered with its result and
    // does not reach the code below.
    if (PartyDialogMessage(dialog, msg, kPartyTypeTitle, &result)) return result;
    if (msg == WM_INITDIALOG) {
        PlayerParty = PartyTemplate;
        CenterDialog(dialog, kPartyTypeDialog, 0);
        return 1;
    }
    if (msg != WM_COMMAND) return 0;
    switch (LOWORD(wParam)) {
    case kPresetPartyButton:
        ChoosePresetParty(dialog);
        return 1;
    case kCustomPartyButton:
        ChooseCustom(dialog);
        return 1;
    case IDCANCEL:
        return EndWith(dialog, IDCANCEL);
    default:
        return 0;
    }
}

INT_PTR PresetPartyDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    INT_PTR result = 0;
    if (PartyDialogMessage(dialog, msg, {kPresetTitle}, &result)) return result;
    if (msg == WM_INITDIALOG) {
        CenterDialog(dialog, kPresetPartyDialog, 0);
        PlayerParty = PartyTemplate;
        for (int i = 0; kPresetPartyNames[i]; ++i)
            SetDlgItemTextA(dialog, kPresetNameButtons + i, kPresetPartyNames[i]);
        return 1;
    }
    if (msg != WM_COMMAND) return 0;
    const int id = LOWORD(wParam);
    // Button 114, for example, gives preset 2, "The Wizard's Circle".
    if (id >= kPresetNameButtons && id < kPresetNameButtons + kPresetPartyCount) {
        ChoosePreset(dialog, id - kPresetNameButtons);
        return 1;
    }
    if (id == IDCANCEL) {
        return EndWith(dialog, IDCANCEL);
    }
    return 0;
}
