/*
 * Runs the dialog that edits an enemy's stats, gender and behavior. Changes go straight into the
 * global ShownEnemy, so the sheet can be redrawn from it at once; the copy saved when the dialog
 * opens is what Cancel puts back. Scroll bars reach SetEnemyStat through Scroll, and buttons go
 * through Command. Painting and redrawing after an edit share DrawEnemyEditorSheet, while the name
 * and gold are filled in once at the start.
 */
#include "party/enemy_editor.h"

#include "party/dialog_common.h"
#include "party/dialog_rows.h"

#include "sheets/enemy_pictures.h"

#include "data/game_records.h"
#include "ui/table_dialog.h"

#include "w32/kernel.h"

#include <string>

using namespace w32;
using namespace rows;

namespace {

// All the bars share one size, 72 by 9 table units, so a row gives only the place and the id.
constexpr DIALOGITEM ScrollBar(int x, int y, int id) {
    return {x, y, 72, 9, DWORD(id), kVisible | WS_TABSTOP | SBS_HORZ, "SCROLLBAR", ""};
}
constexpr DIALOGITEM Radio(int x, int y, int id, const char* text) {
    return {x, y, 56, 10, DWORD(id), kVisible | WS_TABSTOP | BS_RADIOBUTTON, "BUTTON", text};
}

// ShownEnemy as it was when the dialog opened. There is one copy, so only one editor can be open
// at a time.
ENEMY undo;

} // namespace

const DIALOGHEADER kEnemyEditorHeader{WS_POPUP | WS_BORDER, 0, 0, 0, 230, 232, "", "", "", 0, ""};

// Laid out like the other stat sheets: the picture and identity at the top,
// the six base stats with their bars, the derived stats and abilities below.
const DIALOGITEM kEnemyEditorRows[] = {
    Frame(10, 10, 16, 19, kEditorPicture),
    Left(32, 10, 110, 8, kEditorNameId, ""),
    Left(32, 20, 24, 8, 2500, "Gold:"),
    Left(58, 20, 40, 8, kEditorGoldId, "0"),
    Left(150, 10, 24, 8, 2501, "Spell:"),
    Left(176, 10, 50, 8, kEditorSpellText, ""),
    Push(150, 20, 30, 12, kEditorGenderButton, "&Gender"),
    Left(184, 22, 42, 8, kEditorGenderText, ""),
    Group(6, 36, 218, 24, 2502, "Behavior"),
    Radio(14, 46, kEditorFirstBehavior, "&Defensive"),
    Radio(84, 46, kEditorFirstBehavior + 1, "&Offensive"),
    Radio(154, 46, kEditorFirstBehavior + 2, "&Aggressive"),
    Group(6, 64, 218, 74, 2503, "Stats"),
    Left(14, 76, 46, 8, 2510, "Endurance:"),
    Left(14, 86, 46, 8, 2511, "Dexterity:"),
    Left(14, 96, 46, 8, 2512, "Intelligence:"),
    Left(14, 106, 46, 8, 2513, "Strength:"),
    Left(14, 116, 46, 8, 2514, "Agility:"),
    Left(14, 126, 46, 8, 2515, "Mana:"),
    Right(60, 76, 20, 8, kEditorStatIds + 0, "0"),
    Right(60, 86, 20, 8, kEditorStatIds + 1, "0"),
    Right(60, 96, 20, 8, kEditorStatIds + 2, "0"),
    Right(60, 106, 20, 8, kEditorStatIds + 3, "0"),
    Right(60, 116, 20, 8, kEditorStatIds + 4, "0"),
    Right(60, 126, 20, 8, kEditorStatIds + 5, "0"),
    ScrollBar(84, 75, kEditorFirstBar + 0),
    ScrollBar(84, 85, kEditorFirstBar + 1),
    ScrollBar(84, 95, kEditorFirstBar + 2),
    ScrollBar(84, 105, kEditorFirstBar + 3),
    ScrollBar(84, 115, kEditorFirstBar + 4),
    ScrollBar(84, 125, kEditorFirstBar + 5),
    Left(160, 76, 40, 8, 2516, "HP:"),
    Left(160, 86, 40, 8, 2517, "AP:"),
    Left(160, 96, 40, 8, 2518, "MP:"),
    Left(160, 106, 40, 8, 2519, "Movement:"),
    Left(160, 116, 40, 8, 2520, "Hit %:"),
    Right(200, 76, 20, 8, kEditorStatIds + 6, "0"),
    Right(200, 86, 20, 8, kEditorStatIds + 7, "0"),
    Right(200, 96, 20, 8, kEditorStatIds + 8, "0"),
    Right(200, 106, 20, 8, kEditorStatIds + 9, "0"),
    Right(200, 116, 20, 8, kEditorHitPercentId, "0"),
    Group(6, 142, 218, 44, 2504, "Abilities"),
    Left(14, 154, 24, 8, 2521, "DP:"),
    Left(14, 164, 30, 8, 2522, "AP Mod:"),
    Left(84, 154, 24, 8, 2523, "Range:"),
    Left(84, 164, 24, 8, 2524, "Resist:"),
    Left(150, 154, 42, 8, 2525, "Hit % Mod:"),
    Right(46, 154, 20, 8, kEditorAbilityIds + 0, "0"),
    Right(46, 164, 20, 8, kEditorAbilityIds + 1, "0"),
    Right(112, 154, 20, 8, kEditorAbilityIds + 2, "0"),
    Right(112, 164, 20, 8, kEditorAbilityIds + 3, "0"),
    Right(194, 154, 22, 8, kEditorAbilityIds + 4, "0"),
    DefPush(40, 200, 40, 13, IDOK, "&OK"),
    Push(95, 200, 40, 13, IDCANCEL, "&Cancel"),
    Push(150, 200, 40, 13, kEditorDetailsButton, "De&tails"),
    kEndControlRow,
    kTerminatorRow,
};

// Gives the position a scroll message asks for, without limiting it: from 10, a right arrow gives
// 11. Page clicks and the end-of-scroll message leave the position alone.
int EnemyStatStep(int p, int code, int thumb) {
    switch (code) {
    case SB_LINELEFT:
        return p - 1;
    case SB_LINERIGHT:
        return p + 1;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return thumb;
    default:
        return p;
    }
}

// Each stat goes through its own setter on the creature; an index outside the six base stats
// changes nothing.
void SetEnemyStat(ENEMY& enemy, int i, std::int16_t v) {
    CREATURE& c = enemy.creature;
    switch (i) {
    case STAT_ENDURANCE:
        c.SetEndurance(v);
        break;
    case STAT_DEXTERITY:
        c.SetDexterity(v);
        break;
    case STAT_INTELLIGENCE:
        c.SetIntelligence(v);
        break;
    case STAT_STRENGTH:
        c.SetStrength(v);
        break;
    case STAT_AGILITY:
        c.SetAgility(v);
        break;
    case STAT_MANA:
        c.SetMana(v);
        break;
    default:
        break;
    }
}

std::int16_t ToggledEnemyGender(std::int16_t gender) {
    // An enemy with no gender becomes male on the first press; after that the button alternates,
    // and "Not Specified" cannot be reached again except by Cancel.
    return gender == kGenderMale ? kGenderFemale : kGenderMale;
}

const char* EnemyGenderText(std::int16_t gender) {
    if (gender == kGenderNone) return "Not Specified";
    return gender == kGenderFemale ? "Female" : "Male";
}

void FillEnemyEditorHeader(HWND dialog) {
    // Sixteen characters hold the longest int, -2147483648, with its sign and ending zero.
    char text[16];
    wsprintfA(text, "%i", ShownEnemy.GetGold());
    SetDlgItemTextA(dialog, kEditorGoldId, text);
    const std::string name(ShownEnemy.creature.GetName());
    // Without a name the field keeps the empty text of its row.
    if (!name.empty()) SetDlgItemTextA(dialog, kEditorNameId, name.c_str());
}

void DrawEnemyEditorSheet(HWND dialog, HDC dc) {
    const ENEMY& enemy = ShownEnemy;
    std::int16_t r[4];
    // The hidden work is in the frame control: it marks where the picture goes, and r[0] and r[1]
    // are used as its left and top.
    GetControlRect(dialog, kEditorPicture, r, kRectBorder, 1);
    DrawEnemyCell(dc, r[0], r[1], enemy.GetGender(), enemy.creature.GetPicture());
    SetDlgItemTextA(dialog, kEditorSpellText, std::string(enemy.GetSpellName()).c_str());
    char text[16];
    // Stats 0 to 5 are the base stats beside the bars; 6 to 9 fill the HP, AP, MP and Movement
    // fields. The control ids run in the same order, so stat 7 goes to kEditorStatIds + 7.
    for (int i = 0; i < 10; ++i) {
        wsprintfA(text, "%i", enemy.creature.GetStat(i));
        SetDlgItemTextA(dialog, kEditorStatIds + i, text);
    }
    wsprintfA(text, "%i", enemy.creature.GetHitPercent());
    SetDlgItemTextA(dialog, kEditorHitPercentId, text);
    for (int i = 0; i < kAbilityCount; ++i) {
        wsprintfA(text, "%i", enemy.creature.GetAbility(i));
        SetDlgItemTextA(dialog, kEditorAbilityIds + i, text);
    }
    SetDlgItemTextA(dialog, kEditorGenderText, EnemyGenderText(enemy.GetGender()));
}

namespace {

// Draws at once, outside WM_PAINT, so an edit shows without waiting for the window to be
// invalidated.
void RedrawSheet(HWND dialog) {
    HDC dc = GetDC(dialog);
    DrawEnemyEditorSheet(dialog, dc);
    ReleaseDC(dialog, dc);
}

// Each bar covers every value its stat's 16-bit field holds, at the stat.
void InitBars(HWND dialog) {
    for (int i = 0; i < kBaseStatCount; ++i) {
        HWND bar = GetDlgItem(dialog, kEditorFirstBar + i);
        // The range has to be set before the position, because a position outside the current
        // range is clamped.
        SetScrollRange(bar, SB_CTL, -32768, 32767, FALSE);
        SetScrollPos(bar, SB_CTL, ShownEnemy.creature.GetStat(i), TRUE);
    }
}

void Scroll(HWND dialog, WPARAM wParam, LPARAM lParam) {
    HWND bar = reinterpret_cast<HWND>(lParam);
    // The bar's place among the six ids is also the stat's index; other scroll bars are ignored.
    const int i = GetDlgCtrlID(bar) - kEditorFirstBar;
    if (i < 0 || i >= kBaseStatCount) return;
    // The thumb position arrives as an unsigned word, so the cast restores the sign: 0xFFFB is -5,
    // not 65531.
    const int thumb = static_cast<std::int16_t>(HIWORD(wParam));
    const int p = EnemyStatStep(GetScrollPos(bar, SB_CTL), LOWORD(wParam), thumb);
    SetScrollPos(bar, SB_CTL, p, TRUE);
    // The position is read back because the bar clamps it to its range. A right arrow at 32767
    // asks for 32768, which the cast would otherwise turn into -32768.
    SetEnemyStat(ShownEnemy, i, static_cast<std::int16_t>(GetScrollPos(bar, SB_CTL)));
    // The whole sheet is drawn again, so the derived values are read afresh along with the changed
    // stat.
    RedrawSheet(dialog);
}

void Paint(HWND dialog) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    DrawEnemyEditorSheet(dialog, dc);
    EndPaint(dialog, &ps);
}

INT_PTR Command(HWND dialog, int id) {
    if (id >= kEditorFirstBehavior && id <= kEditorLastBehavior) {
        CheckRadioButton(dialog, kEditorFirstBehavior, kEditorLastBehavior, id);
        // The radio ids follow the behavior values: Defensive stores 0, Offensive 1 and Aggressive
        // 2.
        ShownEnemy.SetBehavior(static_cast<std::int16_t>(id - kEditorFirstBehavior));
        return 1;
    }
    switch (id) {
    case kEditorGenderButton:
        ShownEnemy.SetGender(ToggledEnemyGender(ShownEnemy.GetGender()));
        RedrawSheet(dialog);
        return 1;
    case IDOK:
        // Nothing needs saving here, since every edit is already in ShownEnemy.
        EndDialog(dialog, IDOK);
        return 1;
    case IDCANCEL:
        // Puts back the whole record, so gender, behavior and stats all return to their values at
        // opening.
        ShownEnemy = undo;
        EndDialog(dialog, IDCANCEL);
        return 1;
    case kEditorDetailsButton:
        // The game has no details dialog for an enemy: nothing opens.
        return 1;
    default:
        return 0;
    }
}

} // namespace

INT_PTR EnemyEditorDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dialog, -1, 0);
        // Taken before any control can send a command, so the copy holds no edits.
        undo = ShownEnemy;
        FillEnemyEditorHeader(dialog);
        CheckRadioButton(dialog, kEditorFirstBehavior, kEditorLastBehavior,
                         kEditorFirstBehavior + ShownEnemy.GetBehavior());
        // Sets the bars from the stats once; afterwards Scroll keeps each bar and its stat
        // together.
        InitBars(dialog);
        return 1;
    case WM_PAINT:
        Paint(dialog);
        return 1;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return DialogColours();
    case WM_HSCROLL:
        Scroll(dialog, wParam, lParam);
        return 0;
    case WM_COMMAND:
        // The low word is the control's id; the high word, a notification code, is not looked at.
        return Command(dialog, LOWORD(wParam));
    default:
        return 0;
    }
}
