// The member editor and the premade member dialog of party creation: the
// stat scroll bars, the name combos, the premade labels, and the check of a
// new hero before it joins the party. All work on the current-hero record.
#pragma once

#include "w32/base.h"

constexpr int kStatBarIds = 620; // 620 + k: base stat k's scroll bar
constexpr int kNameComboId = 602;
constexpr int kSpeciesComboId = 603;
constexpr int kClassComboId = 604;
constexpr int kPremadeComboId = 606;
constexpr int kCreatePartyCaption = 528;

// Scroll bars 620 to 625: range 1 to 100, at the hero's base stats; a missing
// bar ends the game.
void InitStatScrollBars(w32::HWND dialog);
// The name, species and class combos filled, and their edit texts set to the
// hero's where those are not empty.
void FillHeroCombos(w32::HWND dialog);
// Combo 606: the premade labels of the hero's gender, `line` selected.
void FillPictureCombo(w32::HWND dialog, int line);
int GetPictureComboSel(w32::HWND dialog);

// Reads the three combos into the hero and checks the hero is complete, the
// points left taken afresh from the base stats (signed): 0 as soon as a test
// fails (the text of each step passed stays stored), with that step's string
// id in *failed; 1 when complete.
int CheckNewHero(w32::HWND dialog, int* failed);
// The same, with the failing step's message in a box owned by the dialog.
int ValidateNewHero(w32::HWND dialog);
