// The enemy editor: behaviour, gender and the six base stats of the
// shown-enemy record, edited in place with its derived stats, spell, gold and
// picture shown; Cancel puts the whole record back as it was when the editor
// opened. No screen of the game opens it; its layout is its own (it is not
// one of the table dialogs) and is run with RunDialogFrom.
#pragma once

#include "data/enemy.h"

#include "ui/dialog_table.h"

#include "w32/controls.h"

#include <cstdint>

// Controls.
constexpr int kEditorDetailsButton = 129;
constexpr int kEditorGenderButton = 137;
constexpr int kEditorFirstBehavior = 1501; // 1501 + behaviour: defensive, offensive, aggressive
constexpr int kEditorLastBehavior = 1503;
constexpr int kEditorGoldId = 214;
constexpr int kEditorNameId = 602;
constexpr int kEditorFirstBar = 620; // 620 + stat: Endurance ... Mana
constexpr int kEditorLastBar = 625;
constexpr int kEditorGenderText = 2000;
constexpr int kEditorSpellText = 2001;
constexpr int kEditorPicture = 2004;
constexpr int kEditorStatIds = 2010; // 2010 + i: stat i (0 to 9)
constexpr int kEditorHitPercentId = 2020;
constexpr int kEditorAbilityIds = 2021; // 2021 + i: ability i (0 to 4)

// The editor's own layout.
extern const DIALOGHEADER kEnemyEditorHeader;
extern const DIALOGITEM kEnemyEditorRows[];

// Ends with 1 (OK) or 2 (Cancel, the record restored).
w32::INT_PTR EnemyEditorDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                                w32::LPARAM lParam);
// The enemy's gold into 214 and its name, when it has one, into 602.
void FillEnemyEditorHeader(w32::HWND dialog);
// The picture, spell, stats, Hit % (0 to 100), abilities and gender text.
void DrawEnemyEditorSheet(w32::HWND dialog, w32::HDC dc);

// The scroll rule: the position a scroll code leads to from p (line steps of
// one, the thumb's own position, nothing else moves it). No limits and no
// budget.
int EnemyStatStep(int p, int code, int thumb);
// Sets base stat i (0 to 5) through the creature's own setters.
void SetEnemyStat(ENEMY& enemy, int i, std::int16_t v);
// The gender button: not specified or female become male, male becomes female.
std::int16_t ToggledEnemyGender(std::int16_t gender);
// "Not Specified", "Female" or "Male".
const char* EnemyGenderText(std::int16_t gender);
