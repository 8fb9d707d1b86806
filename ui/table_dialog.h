// Running table dialogs and the conventions every table-dialog procedure
// follows: centred on the 800x600 screen, the control font on every control,
// the title painted in a bitmap font over the hidden placeholder 2100, white
// background, IDOK and IDCANCEL ending the dialog.
#pragma once

#include "ui/bitmap_font.h"
#include "ui/dialog_table.h"

#include "w32/controls.h"

#include <initializer_list>

// Builds dialog `index` from its table and runs it modally with `proc`.
// Returns the EndDialog value, -1 when the dialog could not be created, and 0
// when there was no memory for the template (after the system message
// "Insufficient memory.").
int RunTableDialog(w32::HWND parent, int index, w32::DLGPROC proc);
// The same for a header and rows outside the tables.
int RunDialogFrom(w32::HWND parent, const DIALOGHEADER& header, const DIALOGITEM* rows,
                  w32::DLGPROC proc);

// Moves the dialog to the middle of the screen, dy pixels lower, and sends
// the control font to every control of its table; index -1 sends no font.
// First it stops whatever the edge-scroll stopper stops (the battle view).
void CenterDialog(w32::HWND dialog, int index, int dy);
// What CenterDialog calls first: the battle view's StopEdgeScroll, installed
// by InstallBattleScreen from InstallGameSeams.
using EDGESCROLLSTOPPER = void (*)();
// Absent (or null): nothing is stopped.
void SetEdgeScrollStopper(EDGESCROLLSTOPPER stop);

// GetControlRect flags: what is added to the dialog's top-left corner.
constexpr int kRectCaption = 1; // the caption height
constexpr int kRectFrame = 2;   // the thick frame
constexpr int kRectBorder = 4;  // the one-pixel border: client coordinates of a bordered dialog
constexpr int kRectFrame2 = 8;  // the thick frame again
// The control's x, y, width and height relative to the dialog's corner moved
// by `flags`; hides the control when `hide` is non-zero.
void GetControlRect(w32::HWND dialog, int id, std::int16_t out[4], int flags, int hide);

// Does nothing; the About, main menu, Information, Music and message-box
// procedures call it last at WM_INITDIALOG.
void DialogInitHook(w32::HWND dialog);
// The refusal beep.
void Beep();
// The white brush every table dialog answers WM_CTLCOLORDLG and WM_CTLCOLORSTATIC with.
w32::HBRUSH DialogBrush();

// The title convention: takes the placeholder 2100's rectangle (hiding it),
// draws the first string id centred in `font` and each further one on the
// next line. Every text is loaded into slot 0.
void DrawDialogTitle(w32::HWND dialog, w32::HDC dc, BITMAPFONT& font,
                     std::initializer_list<int> stringIds);
