// The game's own message box: a white table dialog with the caption painted
// as a title in a bitmap font, the text in the control font, buttons chosen by
// the style, grown downwards with the text's length.
#pragma once

#include "ui/message_box_layouts.h"

#include "w32/controls.h"

// The text width of the box's text control, in pixels (132 table units).
constexpr int kMessageTextWidth = 264;

// Shows text under caption with the buttons of `style` (kBoxOk,
// kBoxSystemOk, kBoxYesNo, kBoxYesNoCancel, kBoxQuestion). Returns the button
// that closed it (IDOK, IDCANCEL, IDYES, IDNO; Esc gives IDCANCEL in every
// layout), 0 when the template could not be made, -1 for any other style (and
// nothing is shown). A null text is the empty text. Both texts stay the
// caller's and must live until the box closes.
int ShowMessageBox(w32::HWND parent, const char* text, const char* caption, w32::UINT style);

w32::INT_PTR MessageBoxDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                               w32::LPARAM lParam);

// The text's measures in the control font: one line's height, the number of
// lines it wraps to at kMessageTextWidth, and its '\n' count.
struct TEXTMEASURE {
    int lineHeight;
    int wrappedLines;
    int newlines;
};
TEXTMEASURE MeasureMessageText(const char* text);
// Table units the box grows by: half the pixel height of the lines beyond the
// first, counting the wrapped lines or the newlines, whichever is more.
int MessageBoxGrowth(const TEXTMEASURE& m);

// The caption the box shows now (for its paint).
const char* CurrentMessageCaption();
// True when the caption is drawn in the large font: "Defeat!" and "Victory is yours!".
bool IsLargeCaption(const char* caption);
