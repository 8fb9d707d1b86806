// Give to whom (dialog 25): the other members of the player's party, one of
// whom gets the inventory's listed item from the current-hero record (the
// giver). The battle's resurrect choice runs the same rows with its own
// procedure.
#pragma once

#include "data/hero.h"

#include "ui/dialog_table.h"

#include "w32/controls.h"

#include <cstdint>

// Ends with 6 after a gift, 1 or 2 otherwise. The receiver is changed in the
// party at once; the giver's copy is the caller's to write back.
w32::INT_PTR GiveToWhomDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                               w32::LPARAM lParam);

// The rows of dialog 25.
const DIALOGITEM* GiveToWhomRows();

// A gift: the item at the giver's pack position p goes to the receiver's
// first free position. Returns the receiver's position, 0 (and nothing moved)
// when the receiver's pack is full or p is no pack position with an item
// (an empty list's line reads position 0).
int GiveItem(HERO& giver, int p, HERO& receiver);
