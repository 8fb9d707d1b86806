// What the battle's dialog procedures share: the white brush, the title over
// placeholder 2100, messages owned by the dialog with up to two names in
// their text, and the value bars over a placeholder.
#pragma once

#include "sheets/gauge.h"

#include "w32/base.h"

#include <string>

class BITMAPFONT;

namespace bdlgutil {

// True (with *result set) for the colour messages every table dialog answers.
bool AnswersColour(w32::UINT msg, w32::INT_PTR* result);
// The string id's text drawn in font over placeholder 2100.
void DrawTitle(w32::HWND dialog, w32::HDC dc, int titleId);
void DrawTitle(w32::HWND dialog, w32::HDC dc, int titleId, BITMAPFONT& font);
// The string's text with its %s filled from a and then b, at most 511
// characters.
std::string Formatted(int textId, const std::string& a = {}, const std::string& b = {});
// A message box owned by owner; its button's id.
int Say(w32::HWND owner, const std::string& text, int captionId, w32::UINT style);
// A bar over the rectangle of a hidden placeholder (the placeholder is hidden).
GAUGE BarOver(w32::HWND dialog, int placeId, std::int32_t fillIndex);

// The item lists of dialogs 43, 35 and 34 (combo box 202). The list line is
// the line the effect text describes; it is always taken from the line the
// combo box really shows, so a button uses the line the player sees.
struct ITEMLIST {
    int line = 0;
    // After a fill: the line the list shows (0 when it shows none), the
    // keyboard focus on the list.
    void Filled(w32::HWND dialog);
    // Any notification from the list: a new shown line is described.
    void Follow(w32::HWND dialog);
    // The shown line's inventory position, or -1 when the list shows none.
    int Position(w32::HWND dialog) const;
};

} // namespace bdlgutil
