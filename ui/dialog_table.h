// The table dialogs: one header row per dialog index and, per index, an array
// of control rows. Every window of the game but the main window is a modal
// dialog built from these rows. One table unit is two pixels.
#pragma once

#include "w32/base.h"
#include "w32/controls.h"
#include "w32/user.h"

#include <cstdint>

constexpr int kDialogCount = 62;       // indexes 0 to 61
constexpr int kMaxDialogControls = 64; // the largest dialog has 64 controls
constexpr int kEndControlId = 845;     // the 1x1 white rectangle that ends every table
constexpr int kTitleControlId = 2100;  // the hidden placeholder the title is painted over

// One dialog's header. x and y go to the template unconverted (only the
// command menu, 32, has any); cx and cy are table units.
struct DIALOGHEADER {
    w32::DWORD style;
    std::uint8_t itemCount; // always 0: the builder counts the rows
    std::uint16_t x;
    std::uint16_t y;
    std::uint16_t cx;
    std::uint16_t cy;
    const char* menu;       // always ""
    const char* cls;        // always ""
    const char* caption;    // "" except the stats help (60)
    std::int16_t pointSize; // used only with DS_SETFONT, which no dialog has
    const char* face;
};

// One control row. Coordinates are table units relative to the dialog's
// client area; WS_CHILD is added by the builder. A row whose class is null
// ends the table.
struct DIALOGITEM {
    int x, y, cx, cy;
    w32::DWORD id;    // only the low 16 bits reach the template
    w32::DWORD style; // without WS_CHILD
    const char* cls;  // "BUTTON", "STATIC", "COMBOBOX", "SCROLLBAR" (any case)
    const char* text;
};

// The two rows every table ends with: control 845, a 1x1 white rectangle at
// (0, 0), then the zero row.
constexpr DIALOGITEM kEndControlRow{
    0, 0, 1, 1, kEndControlId, w32::WS_VISIBLE | w32::SS_WHITERECT, "static", ""};
constexpr DIALOGITEM kTerminatorRow{0, 0, 0, 0, 0, 0, nullptr, nullptr};

// The header rows of every index. The message box's shown layouts are grown
// in place before each use, so the table is not constant.
extern DIALOGHEADER DialogHeaders[kDialogCount];

// The control rows of a dialog, or null when no rows were given for it.
const DIALOGITEM* GetDialogItems(int index);
// Gives a dialog index its rows. The Part that owns a dialog's procedure
// registers its rows with it (before the dialog first runs); the rows must
// outlive every run. A later call replaces the earlier rows.
void SetDialogItems(int index, const DIALOGITEM* rows);
// Fills the control-array table with the rows this library owns (the message
// box's layouts). Called once by InitInstance before any dialog runs.
void InitDialogItemTables();

// The number of rows before the terminator.
int CountDialogItems(const DIALOGITEM* rows);
