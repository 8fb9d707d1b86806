/*
 * Edits a line of text held with two positions, caret and anchor; the selection is the span
 * between them and is empty when they meet. Typing and deleting a selection go through
 * ReplaceSelection, and the caret keys through MoveTo, which keeps the caret within the text.
 */
#include "controls/edit_line.h"

#include <algorithm>

namespace w32::plat {

void EditLine::SetText(const std::string& text) {
    // The limit is not applied here, so the text may already be longer than it.
    text_ = text;
    SelectAll();
}

void EditLine::SelectAll() {
    anchor_ = 0;
    caret_ = Length();
}

void EditLine::SetSelection(int start, int end) {
    if (start < 0) {
        anchor_ = caret_ = std::clamp(caret_, 0, Length());
        return;
    }
    if (end < 0) end = Length();
    anchor_ = std::clamp(start, 0, Length());
    caret_ = std::clamp(end, 0, Length());
}

bool EditLine::ReplaceSelection(const std::string& s) {
    std::string insert = s;
    if (limit_ > 0) {
        // Selected characters make room: with a limit of 8, a text of 8 and 3 selected, "ABCDE" is
        // cut to "ABC".
        int room = limit_ - (Length() - (SelEnd() - SelStart()));
        if (room <= 0 && !HasSelection()) return false;
        insert.resize(std::min<std::size_t>(insert.size(), std::max(room, 0)));
    }
    int start = SelStart();
    text_.replace(start, SelEnd() - start, insert);
    caret_ = anchor_ = start + static_cast<int>(insert.size());
    return true;
}

bool EditLine::Type(char c) {
    if (static_cast<unsigned char>(c) < 32) return false;
    return ReplaceSelection(std::string(1, c));
}

bool EditLine::Backspace() {
    if (HasSelection()) return ReplaceSelection("");
    if (caret_ == 0) return false;
    text_.erase(caret_ - 1, 1);
    anchor_ = --caret_;
    return true;
}

bool EditLine::Delete() {
    if (HasSelection()) return ReplaceSelection("");
    if (caret_ >= Length()) return false;
    text_.erase(caret_, 1);
    return true;
}

void EditLine::MoveTo(int caret, bool extend) {
    caret_ = std::clamp(caret, 0, Length());
    if (!extend) anchor_ = caret_;
}

void EditLine::Left(bool extend) {
    // Without Shift a selection collapses to its near end: from 2 to 5, Left goes to 2 and Right
    // to 5.
    if (!extend && HasSelection()) return MoveTo(SelStart(), false);
    MoveTo(caret_ - 1, extend);
}

void EditLine::Right(bool extend) {
    if (!extend && HasSelection()) return MoveTo(SelEnd(), false);
    MoveTo(caret_ + 1, extend);
}

void EditLine::Home(bool extend) {
    MoveTo(0, extend);
}
void EditLine::End(bool extend) {
    MoveTo(Length(), extend);
}

} // namespace w32::plat
