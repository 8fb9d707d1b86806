// The statistics: dialog 13 from the genie's services browses the player's
// party with ">" and "<"; dialog 12 (party creation's View) shows member 0.
// Both show the member's stats sheet and open the stats help (60). The
// dialog only reads: the current-hero record is never written back.
#pragma once

#include "w32/controls.h"

// Ends with 1 or 2.
w32::INT_PTR StatsDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam, w32::LPARAM lParam);

// The browse rule: which member a step shows and which arrows stand then.
struct BROWSESTATE {
    int index;
    bool next;     // ">" shown
    bool previous; // "<" shown
};
// The arrows at a member: ">" while a later member exists, "<" after the first.
BROWSESTATE BrowseAt(int index, int count);
// One step (+1 ">", -1 "<"), never past the first or the last member.
BROWSESTATE Browse(int index, int step, int count);
