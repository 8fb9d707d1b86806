/*
 * Holds the state the party creation dialogs pass to one another and the small helpers they share
 * for painting, colours, questions and ending. A dialog procedure offers its message to a helper
 * first and goes on with its own handling when the helper returns false.
 */
#include "frontend/party_common.h"

#include "data/game_flags.h"
#include "data/game_records.h"
#include "ui/message_box.h"
#include "ui/res_strings.h"
#include "ui/table_dialog.h"

#include "w32/gdi.h"

#include <string>

using namespace w32;

int nEditedSlot = -1;
std::int16_t nPremadeLine = 0;
std::int16_t nSavedGender = 0;
std::int16_t nSavedPicture = 0;

const HERO& CurrentQuestHero() {
    return QuestHeroes[GameFlags.Get(flags::QuestNumber)];
}

bool PartyDialogColour(UINT msg, INT_PTR* result) {
    if (msg != WM_CTLCOLORDLG && msg != WM_CTLCOLORSTATIC) return false;
    *result = reinterpret_cast<INT_PTR>(DialogBrush());
    return true;
}

bool PartyDialogMessage(HWND dialog, UINT msg, std::initializer_list<int> title, INT_PTR* result) {
    // The colour messages are tried first, so a dialog that paints more than a title can call
    // PartyDialogColour alone.
    if (PartyDialogColour(msg, result)) return true;
    if (msg != WM_PAINT) return false;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    DrawDialogTitle(dialog, dc, FontSmall, title);
    EndPaint(dialog, &ps);
    *result = 0;
    return true;
}

void RedrawSheet(HWND dialog, void (*fill)(HWND, HDC)) {
    HDC dc = GetDC(dialog);
    fill(dialog, dc);
    ReleaseDC(dialog, dc);
}

int AskPlayer(HWND dialog, int text, int caption, UINT style) {
    // The text gets a string of its own before the caption is loaded, so the second load cannot
    // change it.
    const std::string shown = LoadResString(text, 0);
    return ShowMessageBox(dialog, shown.c_str(), LoadResString(caption, 1), style);
}

// Returns 1 so that a procedure can end and answer its command in one return statement.
INT_PTR EndWith(HWND dialog, int result) {
    EndDialog(dialog, result);
    return 1;
}
