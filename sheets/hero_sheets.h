// The character sheets of the statistics, hero and enemy information, command
// menu, member editor and premade member dialogs: texts and numbers written
// into the dialog's fixed controls from one record, figures drawn at hidden
// placeholders. Nothing is kept between two calls.
#pragma once

#include "data/enemy.h"
#include "data/hero.h"

#include "w32/base.h"

// Controls of the sheets.
constexpr int kGenderTextId = 2000;
constexpr int kClassTextId = 2001;
constexpr int kSpeciesTextId = 2002;
constexpr int kNameTextId = 2003;
constexpr int kSheetFigureId = 2004;
constexpr int kStatPointsLeftId = 2004; // the member editor's points left
constexpr int kStatIds = 2010;          // 2010 + i: stat i (0 to 10)
constexpr int kAbilityIds = 2021;       // 2021 + i: ability i (0 to 4)
constexpr int kHpTextId = 2010;         // the command menu's "HP/max"
constexpr int kMpTextId = 2011;

// "Male" for a gender word of 0, "Female" for any other.
const char* GenderText(std::int16_t gender);

// Statistics (and the equip character dialog): figure, gender, class,
// species, name, stats 0 to 9 unsigned, Hit % and the abilities clamped and
// signed.
void FillHeroStatsSheet(w32::HWND dialog, w32::HDC dc);
// The battle's hero information: as the statistics but only the base stats,
// AP and Movement (the bars are the dialog's own).
void FillHeroInfoSheet(w32::HWND dialog, w32::HDC dc);
// The shown-enemy record: name, cell, gender, AP, Movement, Hit %, abilities
// (all unsigned) and its spell.
void FillEnemyInfoSheet(w32::HWND dialog, w32::HDC dc);
// The command menu: "HP/max", "MP/max" and the name.
void FillHeroHpMp(w32::HWND dialog);
// The member editor: figure, "Not Specified"/"Female"/"Male", the stat points
// left (recomputed) and stats 0 to 10.
void FillCreateHeroSheet(w32::HWND dialog, w32::HDC dc);
// The premade member dialog: figure, name and stats 0 to 10.
void FillPremadeHeroSheet(w32::HWND dialog, w32::HDC dc);
