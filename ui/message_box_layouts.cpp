/*
 * Holds the rows of dialogs 50 to 59 and the operations that pick, restore and enlarge them.
 * MessageBoxLayoutFor turns a style into a layout number, ResetMessageBoxLayout puts that layout
 * back to its constant rows, and GrowMessageBoxLayout then stretches it. Growth is written both to
 * the mutable rows here and to the layout's DialogHeaders entry, so the two have to change and be
 * restored together. Layouts 58 and 59 have no mutable copy, and both operations leave them alone.
 */
#include "ui/message_box_layouts.h"

#include <algorithm>
#include <array>

using namespace w32;

namespace {

using BOXLAYOUT = std::array<DIALOGITEM, 7>;

constexpr DWORD kShown = WS_VISIBLE;
constexpr DWORD kButton = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kDefault = WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;

// The frame carries kTitleControlId, the control that DrawDialogTitle measures and hides before it
// paints a title in its place.
constexpr DIALOGITEM Title(int x, int y, int cx, int cy) {
    return {x, y, cx, cy, kTitleControlId, kShown | SS_BLACKFRAME, "static", ""};
}
// The text starts one line high, 8 units, at the same place in each layout that has it; only the
// alignment differs. GrowMessageBoxLayout finds the row by its id.
constexpr DIALOGITEM Text(DWORD align) {
    return {10, 32, 132, 8, kMessageTextControlId, kShown | align, "STATIC", "One line of text"};
}
constexpr DIALOGITEM Button(int x, int y, int id, DWORD style, const char* text) {
    return {x, y, 38, 14, DWORD(id), style, "BUTTON", text};
}

constexpr BOXLAYOUT kSystemOk{Title(7, 14, 138, 14), Button(57, 52, IDOK, kDefault, "&OK"),
                              Text(SS_LEFT), kEndControlRow, kTerminatorRow};
constexpr BOXLAYOUT kOk{Title(7, 14, 138, 14), Button(57, 52, IDOK, kDefault, "&OK"),
                        Text(SS_CENTER), kEndControlRow, kTerminatorRow};
constexpr BOXLAYOUT kYesNo{Title(7, 14, 138, 14),
                           Button(32, 52, IDYES, kDefault, "&Yes"),
                           Button(82, 52, IDNO, kButton, "&No"),
                           Text(SS_CENTER),
                           kEndControlRow,
                           kTerminatorRow};
// Three buttons fill all seven entries of BOXLAYOUT; another row would need a larger array.
constexpr BOXLAYOUT kYesNoCancel{Title(7, 14, 138, 12),
                                 Button(12, 52, IDYES, kDefault, "&Yes"),
                                 Button(56, 52, IDNO, kButton, "&No"),
                                 Button(101, 52, IDCANCEL, kButton, "&Cancel"),
                                 Text(SS_CENTER),
                                 kEndControlRow,
                                 kTerminatorRow};
constexpr BOXLAYOUT kQuestionUnused{Title(1, 12, 104, 14), Button(10, 38, IDYES, kDefault, "&Yes"),
                                    Button(60, 38, IDNO, kButton, "&No"), kEndControlRow,
                                    kTerminatorRow};
constexpr BOXLAYOUT kQuestion{Title(1, 10, 104, 14), Button(12, 30, IDYES, kDefault, "&Yes"),
                              Button(57, 30, IDNO, kButton, "&No"), kEndControlRow, kTerminatorRow};

// Indexes 50 to 59: spares are constant, shown layouts are grown in place.
BOXLAYOUT shownSystemOk = kSystemOk;
BOXLAYOUT shownOk = kOk;
BOXLAYOUT shownYesNo = kYesNo;
BOXLAYOUT shownYesNoCancel = kYesNoCancel;

// Both tables are indexed by layout number minus 50 and interleave: spare 52 is entry 2 here, its
// shown twin 53 is entry 3 of kShownLayouts. Entries 8 and 9 are null in both, which is how 58 and
// 59 reach the question rows in MessageBoxLayoutRows.
const BOXLAYOUT* const kSpares[kMessageBoxLayoutCount] = {
    &kSystemOk, nullptr, &kOk, nullptr, &kYesNo, nullptr, &kYesNoCancel, nullptr, nullptr, nullptr};
BOXLAYOUT* const kShownLayouts[kMessageBoxLayoutCount] = {
    nullptr,     &shownSystemOk, nullptr,           &shownOk, nullptr,
    &shownYesNo, nullptr,        &shownYesNoCancel, nullptr,  nullptr};

bool IsLayout(int index) {
    return index >= kFirstMessageBoxLayout &&
           index < kFirstMessageBoxLayout + kMessageBoxLayoutCount;
}

bool IsButton(DWORD id) {
    return id == IDOK || id == IDCANCEL || id == IDYES || id == IDNO;
}

} // namespace

const DIALOGITEM* MessageBoxLayoutRows(int index) {
    if (!IsLayout(index)) return nullptr;
    const int i = index - kFirstMessageBoxLayout;
    // These rows are handed out as they stand, with whatever growth was added since the last
    // reset.
    if (kShownLayouts[i]) return kShownLayouts[i]->data();
    if (kSpares[i]) return kSpares[i]->data();
    return index == 58 ? kQuestionUnused.data() : kQuestion.data();
}

// Styles are compared whole, not bit by bit: kBoxYesNo combined with kBoxQuestion, 0x24, gives -1.
int MessageBoxLayoutFor(UINT style) {
    switch (style) {
    case kBoxOk:
        return 53;
    case kBoxSystemOk:
        return 51;
    case kBoxYesNo:
        return 55;
    case kBoxYesNoCancel:
        return 57;
    case kBoxQuestion:
        return 59;
    default:
        return -1;
    }
}

// A spare lies directly below its shown layout, so 53 gives 52. Spares, 58 and numbers out of
// range also give -1, and that result makes the reset and grow functions ignore them.
int SpareLayoutOf(int shown) {
    if (!IsLayout(shown) || !kShownLayouts[shown - kFirstMessageBoxLayout]) return -1;
    return shown - 1;
}

void ResetMessageBoxLayout(int shown) {
    const int spare = SpareLayoutOf(shown);
    if (spare < 0) return;
    *kShownLayouts[shown - kFirstMessageBoxLayout] = *kSpares[spare - kFirstMessageBoxLayout];
    // Growth raises the header's height too; with only the rows restored the dialog would stay
    // tall.
    DialogHeaders[shown] = DialogHeaders[spare];
}

// With a grow of 16 the text goes from 8 to 24 units high and the buttons from y 52 to 68, while
// the title row keeps its place. Calls add up until the next reset.
void GrowMessageBoxLayout(int shown, int grow) {
    if (SpareLayoutOf(shown) < 0) return;
    DialogHeaders[shown].cy = std::uint16_t(DialogHeaders[shown].cy + grow);
    for (DIALOGITEM& row : *kShownLayouts[shown - kFirstMessageBoxLayout]) {
        // A null class ends the rows; a shorter layout leaves unused array entries behind it.
        if (row.cls == nullptr) break;
        if (IsButton(row.id)) row.y += grow;
        if (row.id == DWORD(kMessageTextControlId)) row.cy += grow;
    }
}
