// The lines and the selection of a list box or of a combo box's list, with the
// return values of the CB_ and LB_ messages (CB_ERR and LB_ERR are both -1,
// CB_ERRSPACE and LB_ERRSPACE both -2).
#pragma once

#include "w32/base.h"

#include <string>
#include <vector>

namespace w32::plat {

class ItemList {
  public:
    static constexpr LRESULT kErr = -1;
    static constexpr LRESULT kErrSpace = -2;
    // More lines than this are refused with kErrSpace.
    static constexpr int kMaxItems = 32767;

    explicit ItemList(bool sorted = false) : sorted_(sorted) {}

    int Count() const { return static_cast<int>(items_.size()); }
    int Selection() const { return selection_; }
    const std::string& Text(int index) const { return items_[index].text; }
    bool Valid(int index) const { return index >= 0 && index < Count(); }

    // Index of the new line (at the end, or in order when sorted), kErr for a
    // null text, kErrSpace when the list is full.
    LRESULT Add(const char* text);
    // Inserts before `index` (-1 appends); returns the index or an error.
    LRESULT Insert(int index, const char* text);
    // Count left, or kErr for a bad index.
    LRESULT Delete(int index);
    void Reset();

    // Selects a line and returns its index; -1 or a bad index removes the
    // selection and returns kErr.
    LRESULT SetSelection(int index);
    // First line after `start` (from the top for -1, wrapping round) that
    // begins with `prefix`, ignoring case; kErr when none.
    LRESULT FindPrefix(int start, const char* prefix) const;
    LRESULT FindExact(int start, const char* text) const;
    // FindPrefix, then selects the line found; the selection is kept on kErr.
    LRESULT SelectPrefix(int start, const char* prefix);

    std::uintptr_t Data(int index) const { return items_[index].data; }
    void SetData(int index, std::uintptr_t data) { items_[index].data = data; }

  private:
    struct Item {
        std::string text;
        std::uintptr_t data = 0;
    };
    template <class Match> LRESULT FindFrom(int start, Match match) const;

    bool sorted_;
    std::vector<Item> items_;
    int selection_ = -1;
};

} // namespace w32::plat
