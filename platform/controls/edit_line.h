// The text, caret and selection of a single-line edit field (the name field of
// the file dialogs and the field of a drop-down combo box).
#pragma once

#include <string>

namespace w32::plat {

class EditLine {
  public:
    const std::string& Text() const { return text_; }
    int Caret() const { return caret_; }
    int SelStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    int SelEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    bool HasSelection() const { return caret_ != anchor_; }

    // Replaces the text and selects all of it (as a field does when its text
    // is set or it takes the focus by keyboard).
    void SetText(const std::string& text);
    void SelectAll();
    // Selects [start, end); -1 as start removes the selection, -1 as end
    // means the end of the text.
    void SetSelection(int start, int end);
    // Limit in characters; 0 means no limit.
    void SetLimit(int limit) { limit_ = limit; }

    // Each returns true when the text changed.
    bool Type(char c); // replaces the selection with c
    bool ReplaceSelection(const std::string& s);
    bool Backspace();
    bool Delete();
    // Caret movement; with `extend` the selection grows instead.
    void Left(bool extend);
    void Right(bool extend);
    void Home(bool extend);
    void End(bool extend);
    void MoveTo(int caret, bool extend);

  private:
    int Length() const { return static_cast<int>(text_.size()); }

    std::string text_;
    int caret_ = 0;
    int anchor_ = 0;
    int limit_ = 0;
};

} // namespace w32::plat
