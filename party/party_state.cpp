/*
 * Holds the state the party dialogs share and moves a hero between the party and CurrentHero.
 * Editing works on a copy: ChooseMember takes it, the dialogs change it, and WriteBackChosenMember
 * stores it, so leaving out the last call discards the edits.
 */
#include "party/party_state.h"

#include "party/party_dialogs.h"

#include "data/game_records.h"
#include "ui/message_box.h"
#include "ui/res_strings.h"

#include "w32/controls.h"

#include <cstdio>
#include <string>

using namespace w32;

std::int16_t nSelectedMember = -1;
HERO* pChosenMember = nullptr;
std::int16_t nListLine = 0;

void ChooseMember(int i) {
    nSelectedMember = static_cast<std::int16_t>(i);
    // i indexes the party directly, so callers must pass an existing member.
    pChosenMember = &PlayerParty.member[i];
    CurrentHero = *pChosenMember;
}

void WriteBackChosenMember() {
    // Before the first choice the pointer is null and nothing is written.
    if (pChosenMember) *pChosenMember = CurrentHero;
}

void HideEmptyChoices(HWND dialog, int shown, int buttons) {
    // With 4 shown of 6 buttons, 214 and 215 and the frames 2004 and 2005 are hidden.
    for (int k = shown < 0 ? 0 : shown; k < buttons; ++k) {
        ShowWindow(GetDlgItem(dialog, kMemberButtons + k), SW_HIDE);
        ShowWindow(GetDlgItem(dialog, kMemberCells + k), SW_HIDE);
    }
}

int ShowNamedMessage(HWND dialog, int textId, int captionId, UINT style, const char* first,
                     const char* second) {
    char text[kStringSlotBytes + 128];
    // A text with a single %s ignores the extra argument, and a result too long for the buffer is
    // cut off.
    std::snprintf(text, sizeof text, LoadResString(textId, 0), first, second);
    const std::string caption = LoadResString(captionId, 1);
    return ShowMessageBox(dialog, text, caption.c_str(), style);
}
