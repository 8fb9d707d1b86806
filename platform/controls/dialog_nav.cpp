/*
 * Decides where keyboard focus goes in a dialog, working on a plain list of items and touching no
 * window. Positions are indexes into that list, in its order, and -1 stands for none. The tab,
 * group and mnemonic searches step from the current item and wrap round, testing that item last or
 * falling back to it.
 */
#include "controls/dialog_nav.h"

#include <cctype>

namespace w32::plat {
namespace {

bool Usable(const NavItem& it) {
    return it.visible && it.enabled;
}

bool TakesFocus(const NavItem& it) {
    return Usable(it) && it.kind != NavKind::GroupBox && it.kind != NavKind::Static;
}

bool IsButton(NavKind k) {
    return k == NavKind::PushButton || k == NavKind::DefPushButton || k == NavKind::Radio;
}

int Wrap(int i, int n) {
    // The remainder of a negative number is negative in C++, so n is added: Wrap(-1, 5) gives 4.
    return ((i % n) + n) % n;
}

} // namespace

char MnemonicOf(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        // A doubled && is a literal ampersand and is skipped as a pair: "Save && E&xit" gives 'x'.
        // A single & at the end marks nothing.
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

int FirstTabStop(const std::vector<NavItem>& items) {
    return NextTabStop(items, -1, false);
}

int NextTabStop(const std::vector<NavItem>& items, int from, bool backward) {
    int n = static_cast<int>(items.size());
    if (n == 0) return -1;
    // Without a current item the start is chosen so that the first step lands on item 0 going
    // forward, or on n - 1 going backward. The loop ends on the start itself, so a lone tab stop
    // finds itself.
    int start = from < 0 ? (backward ? 0 : n - 1) : from;
    for (int k = 1; k <= n; ++k) {
        int i = Wrap(start + (backward ? -k : k), n);
        if (items[i].tabStop && TakesFocus(items[i])) return i;
    }
    return -1;
}

int NextInGroup(const std::vector<NavItem>& items, int from, bool backward) {
    int n = static_cast<int>(items.size());
    if (from < 0 || from >= n) return -1;
    // A group runs from an item with groupStart up to the next such item. With starts at 0 and 2
    // among five items, going forward from 4 wraps to 2.
    int first = from;
    while (first > 0 && !items[first].groupStart)
        --first;
    int last = from;
    while (last + 1 < n && !items[last + 1].groupStart)
        ++last;
    int size = last - first + 1;
    for (int k = 1; k < size; ++k) {
        int i = first + Wrap(from - first + (backward ? -k : k), size);
        if (TakesFocus(items[i])) return i;
    }
    return from;
}

MnemonicTarget FindMnemonic(const std::vector<NavItem>& items, int from, char c) {
    int n = static_cast<int>(items.size());
    char want = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Zero is also what MnemonicOf returns for text without a mnemonic, so it would match those
    // items.
    if (n == 0 || want == 0) return {};
    for (int k = 1; k <= n; ++k) {
        // Starting after the current item lets repeated presses cycle through items sharing a
        // letter.
        int i = Wrap((from < 0 ? -1 : from) + k, n);
        const NavItem& it = items[i];
        if (!Usable(it) || MnemonicOf(it.text) != want) continue;
        if (IsButton(it.kind)) return {i, true};
        if (it.kind == NavKind::Static || it.kind == NavKind::GroupBox) {
            // A label passes its letter to the next item that can take focus, without wrapping. If
            // none follows, the search goes on.
            for (int j = i + 1; j < n; ++j)
                if (TakesFocus(items[j])) return {j, false};
            continue;
        }
        return {i, false};
    }
    return {};
}

int DefaultButton(const std::vector<NavItem>& items) {
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (items[i].kind == NavKind::DefPushButton && Usable(items[i])) return i;
    return -1;
}

} // namespace w32::plat
