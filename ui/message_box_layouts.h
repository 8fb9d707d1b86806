// The message box's layouts, dialogs 50 to 59. Each shown layout (51, 53, 55,
// 57) has a spare twin with the same rows that is never shown; before each
// use the shown layout is reset from its spare and then grown with the text,
// so growth never accumulates. 59 is the question box, 58 an unused copy.
#pragma once

#include "ui/dialog_table.h"

constexpr int kFirstMessageBoxLayout = 50;
constexpr int kMessageBoxLayoutCount = 10;
constexpr int kMessageTextControlId = 3000;

// Message-box styles.
constexpr w32::UINT kBoxOk = 0;            // OK
constexpr w32::UINT kBoxYesNoCancel = 3;   // Yes, No and Cancel
constexpr w32::UINT kBoxYesNo = 4;         // Yes and No
constexpr w32::UINT kBoxQuestion = 0x20;   // Yes and No, caption only
constexpr w32::UINT kBoxSystemOk = 0x1000; // system-modal OK

// The rows of layout `index` (50 to 59), else null.
const DIALOGITEM* MessageBoxLayoutRows(int index);
// The layout shown for a style (51, 53, 55, 57 or 59), or -1 for any other style.
int MessageBoxLayoutFor(w32::UINT style);
// The spare twin of a shown layout, or -1 when it has none (59).
int SpareLayoutOf(int shown);
// Copies the spare's header and rows over the shown layout.
void ResetMessageBoxLayout(int shown);
// Adds `grow` table units to the dialog's height, the y of its buttons and the
// height of its text control.
void GrowMessageBoxLayout(int shown, int grow);
