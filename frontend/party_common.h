// What the party creation dialogs share: their state between dialogs, the
// answers every one of them gives besides its commands, and the redraw of a
// sheet outside a paint.
#pragma once

#include "data/hero.h"

#include "w32/controls.h"

#include <cstdint>
#include <initializer_list>

// The slot (1 to 5) whose Edit button was pressed; -1 when none or after a
// delete.
extern int nEditedSlot;
// The line of the premade list shown now, 0 to 20.
extern std::int16_t nPremadeLine;
// What the gender and picture dialogs put back on Cancel.
extern std::int16_t nSavedGender;
extern std::int16_t nSavedPicture;

// The quest's own hero, who stands in slot 0 (the quest number of the flags).
const HERO& CurrentQuestHero();

// WM_PAINT (the title strings centred over the title place) and the white
// brush of WM_CTLCOLORDLG and WM_CTLCOLORSTATIC: true with the answer in
// *result when msg is one of them.
bool PartyDialogMessage(w32::HWND dialog, w32::UINT msg, std::initializer_list<int> title,
                        w32::INT_PTR* result);
// The white brush for the two colour messages; true when msg is one of them.
bool PartyDialogColour(w32::UINT msg, w32::INT_PTR* result);
// Message `text` under `caption` (string ids) in a box owned by the dialog;
// the button that closed it.
int AskPlayer(w32::HWND dialog, int text, int caption, w32::UINT style);
// Ends the dialog with `result`; the answer a handled command gives.
w32::INT_PTR EndWith(w32::HWND dialog, int result);
// Runs a sheet filler on a window DC of the dialog at once.
void RedrawSheet(w32::HWND dialog, void (*fill)(w32::HWND, w32::HDC));
