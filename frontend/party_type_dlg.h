// The first choice of party creation: a preset party (dialog 8) or a party
// of the player's own making (dialog 9 straight away).
#pragma once

#include "w32/controls.h"

// The preset parties' names, in the order of their buttons 112 to 116.
extern const char* const kPresetPartyNames[];

// Dialog 7. Starts from the blank party; ends with 209 once the party is
// complete (every slot filled, 600 gold, the phase and party accepted set),
// with 2 on Cancel.
w32::INT_PTR PartyTypeDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                              w32::LPARAM lParam);
// Dialog 8: one of the five preset parties, then its members (dialog 9).
// Ends with 209 once the party is complete, 2 on Cancel.
w32::INT_PTR PresetPartyDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                                w32::LPARAM lParam);
