// The battle's magic and item dialogs: the current hero's scrolls and
// potions in combo box 202, the list map holding their pack positions.
#pragma once

#include "data/hero.h"
#include "data/item.h"

#include "w32/base.h"

constexpr int kLastSpellSlots = 6;
constexpr int kMagicCaption = 627;
constexpr int kNoScrollsText = 628;

// The spell each battle party member cast last, by the battle's selected-hero
// number; emptied when a battle starts or a saved battle is resumed.
extern char aLastSpell[kLastSpellSlots][kItemSpellNameWidth];
void ClearLastSpells();

// Every scroll of pack positions 5 to 29, worn or not, by spell name; the line
// of the hero's last spell selected (line 0 when it is gone). `selectedHero`
// picks the last-spell entry; outside 0..5 no entry is looked for.
void FillScrollList(w32::HWND dialog, int selectedHero);
// The number of scrolls the current hero carries; with none, "NAME has no
// scrolls." in a message box owned by the main window, and 0.
int HasScrolls();
int CountScrolls(const HERO& hero);
// The unworn healing and magic potions of the pack, line 0 selected.
void FillPotionList(w32::HWND dialog);
