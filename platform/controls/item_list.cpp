/*
 * Keeps the text lines and the single selection behind a list box, apart from any window or
 * drawing. Changes go through Insert and Delete, which move the selection index so that it stays
 * on the same line, and the searches share one wrapping loop. Errors are returned as negative
 * values in the form the list messages expect, so callers can pass them straight on.
 */
#include "controls/item_list.h"

#include "w32/kernel.h"

#include <cctype>
#include <cstring>

namespace w32::plat {
namespace {

// An empty prefix matches each line. The casts keep characters above 127 from reaching tolower as
// negative values.
bool StartsWithNoCase(const std::string& s, const char* prefix) {
    std::size_t n = std::strlen(prefix);
    if (n > s.size()) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

} // namespace

LRESULT ItemList::Add(const char* text) {
    if (!text) return kErr;
    if (!sorted_) return Insert(-1, text);
    int at = 0;
    // Passing over equal texts puts a duplicate after those already there. Inserting directly at
    // an index skips this ordering.
    while (at < Count() && w32::_stricmp(items_[at].text.c_str(), text) <= 0)
        ++at;
    return Insert(at, text);
}

LRESULT ItemList::Insert(int index, const char* text) {
    if (!text) return kErr;
    if (Count() >= kMaxItems) return kErrSpace;
    if (index == -1) index = Count();
    if (index < 0 || index > Count()) return kErr;
    items_.insert(items_.begin() + index, Item{text, 0});
    if (selection_ >= index) ++selection_;
    return index;
}

LRESULT ItemList::Delete(int index) {
    if (!Valid(index)) return kErr;
    items_.erase(items_.begin() + index);
    if (selection_ == index)
        selection_ = -1;
    else if (selection_ > index)
        --selection_;
    return Count();
}

void ItemList::Reset() {
    items_.clear();
    selection_ = -1;
}

LRESULT ItemList::SetSelection(int index) {
    if (!Valid(index)) {
        selection_ = -1;
        return kErr;
    }
    selection_ = index;
    return index;
}

template <class Match> LRESULT ItemList::FindFrom(int start, Match match) const {
    int n = Count();
    if (n == 0) return kErr;
    // The search begins after start and tries start itself last: with 4 lines and start 2 the
    // order is 3, 0, 1, 2.
    int first = (start < 0 || start >= n) ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
        int i = (first + k) % n;
        if (match(items_[i].text)) return i;
    }
    return kErr;
}

LRESULT ItemList::FindPrefix(int start, const char* prefix) const {
    if (!prefix) return kErr;
    return FindFrom(start, [&](const std::string& s) { return StartsWithNoCase(s, prefix); });
}

LRESULT ItemList::FindExact(int start, const char* text) const {
    if (!text) return kErr;
    return FindFrom(start,
                    [&](const std::string& s) { return w32::_stricmp(s.c_str(), text) == 0; });
}

// Finding nothing leaves the selection alone, unlike SetSelection with a bad index, which removes
// it.
LRESULT ItemList::SelectPrefix(int start, const char* prefix) {
    LRESULT found = FindPrefix(start, prefix);
    if (found >= 0) selection_ = static_cast<int>(found);
    return found;
}

} // namespace w32::plat
