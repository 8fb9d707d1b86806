// Keyboard navigation among a dialog's controls, in creation (z) order: tab
// stops, groups, mnemonics and the default push button. Pure functions over a
// snapshot of the controls, so the rules can be tested without windows.
#pragma once

#include <string>
#include <vector>

namespace w32::plat {

enum class NavKind {
    PushButton,
    DefPushButton,
    Radio,
    GroupBox,
    Static,
    Edit,
    Combo,
    ScrollBar,
    Other
};

struct NavItem {
    NavKind kind = NavKind::Other;
    int id = 0;
    std::string text;
    bool visible = true;
    bool enabled = true;
    bool tabStop = false;
    bool groupStart = false;
};

// The character after the first single '&' of a text, lower-cased; 0 when the
// text has none ("&&" is a literal ampersand).
char MnemonicOf(const std::string& text);

// Index of the first visible, enabled tab stop, or -1.
int FirstTabStop(const std::vector<NavItem>& items);
// Next (or previous) visible, enabled tab stop after `from`, wrapping round;
// `from` -1 starts at the ends. Returns -1 when there is none.
int NextTabStop(const std::vector<NavItem>& items, int from, bool backward);
// Next (or previous) visible, enabled control of the group that holds `from`,
// wrapping inside the group (arrow keys). Group boxes and statics are skipped.
int NextInGroup(const std::vector<NavItem>& items, int from, bool backward);

// What a mnemonic letter does.
struct MnemonicTarget {
    int index = -1;     // control that takes the focus (-1: no match)
    bool click = false; // a button is pressed at once
};
// The control whose mnemonic is `c` (any case), searching after `from` and
// wrapping. A static or group box's mnemonic moves to the next control that
// can take the focus; a button's clicks it.
MnemonicTarget FindMnemonic(const std::vector<NavItem>& items, int from, char c);

// Index of the visible, enabled default push button, or -1.
int DefaultButton(const std::vector<NavItem>& items);

} // namespace w32::plat
