// The game's message box: styles and the buttons that end it, growth with the
// text, reset from the spare layout, and the caption's font.
#include "ui_test_util.h"

#include "ui/message_box.h"
#include "ui/res_strings.h"

#include <string>

using namespace w32;

namespace {

// Growth is the larger of wrappedLines - 1 and newlines, times the line height, halved to turn
// pixels into dialog units. For {14, 2, 3} that is max(1, 3) * 14 / 2 = 21. With no lines at all
// the -1 loses to 0, so the result does not go negative.
TEST(MessageBoxGrowth, ExtraLinesOrNewlinesWhicheverIsMore) {
    struct Case {
        TEXTMEASURE m;
        int grow;
    } cases[] = {
        {{14, 1, 0}, 0},  // one line
        {{14, 3, 0}, 14}, // three wrapped lines: two line heights in pixels
        {{14, 1, 2}, 14}, // two '\n' on one wrapped line
        {{14, 2, 3}, 21}, // newlines win
        {{15, 2, 0}, 7},  // half the pixels, rounded down
        {{14, 0, 0}, 0},  // the empty text
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageBoxGrowth(c.m), c.grow) << c.m.lineHeight << " " << c.m.wrappedLines;
}

// A layout that can grow has its spare at the index just below it, as 52 for 53. The question
// layout 59 has none, and a style without a box gives -1.
TEST(MessageBoxLayouts, StylesPickTheirLayoutAndSpare) {
    struct Case {
        UINT style;
        int shown, spare;
    } cases[] = {{kBoxOk, 53, 52},       {kBoxSystemOk, 51, 50},
                 {kBoxYesNo, 55, 54},    {kBoxYesNoCancel, 57, 56},
                 {kBoxQuestion, 59, -1}, {1, -1, -1},
                 {0x30, -1, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(MessageBoxLayoutFor(c.style), c.shown) << c.style;
        // For the last two styles c.shown is -1, so SpareLayoutOf has to take -1 as well and hand
        // it back.
        EXPECT_EQ(SpareLayoutOf(c.shown), c.spare) << c.style;
    }
}

TEST(MessageBoxLayouts, GrowthMovesButtonsAndTheTextAndResetUndoesIt) {
    InitDialogItemTables();
    // Growth adds up over calls: two calls of 10 take the height from 75 to 95. That is why a
    // layout has to be reset before it is grown for a new text.
    GrowMessageBoxLayout(57, 10);
    GrowMessageBoxLayout(57, 10);
    EXPECT_EQ(DialogHeaders[57].cy, 95);
    // This pointer is read again after the reset, so growing and resetting must both edit the rows
    // in place.
    const DIALOGITEM* rows = GetDialogItems(57);
    for (int i = 0; rows[i].cls; ++i) {
        const DWORD id = rows[i].id;
        if (id == IDYES || id == IDNO || id == IDCANCEL) {
            // The buttons started at 52 and move down by the whole growth, 52 + 20. The text row
            // keeps its place and becomes taller instead, from 8 to 28.
            EXPECT_EQ(rows[i].y, 72) << id;
        } else if (id == DWORD(kMessageTextControlId)) {
            EXPECT_EQ(rows[i].cy, 28);
        } else if (id == DWORD(kTitleControlId)) {
            EXPECT_EQ(rows[i].y, 14) << "the title stays";
        }
    }
    ResetMessageBoxLayout(57);
    EXPECT_EQ(DialogHeaders[57].cy, 75);
    for (int i = 0; rows[i].cls; ++i) {
        if (rows[i].id == IDYES) {
            EXPECT_EQ(rows[i].y, 52);
        }
    }
    // The reset can only bring back the 52 if the spare still holds it; growing both layouts would
    // make the larger size permanent.
    EXPECT_EQ(GetDialogItems(56)[1].y, 52) << "the spare is never grown";
}

// The whole caption has to match, case included: "Victory" and "defeat!" stay small. Null is a
// valid caption and counts as small.
TEST(MessageBoxCaption, OnlyDefeatAndVictoryUseTheLargeFont) {
    struct Case {
        const char* caption;
        bool large;
    } cases[] = {{"Defeat!", true},  {"Victory is yours!", true}, {"defeat!", false},
                 {"Victory", false}, {"Orlemarch II", false},     {"", false},
                 {nullptr, false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsLargeCaption(c.caption), c.large) << (c.caption ? c.caption : "null");
}

// ShowMessageBox returns only once its box has ended, so each test queues its checks and a closing
// key first and makes the call last. The fixture's idle handler plays them while the box runs.
class MessageBoxRun : public uitest::DialogTest {
  protected:
    // The client height of the box that is up, in pixels.
    static int ClientHeight() {
        RECT r{};
        GetClientRect(Top(), &r);
        return r.bottom;
    }
};

// Escape gives IDCANCEL in each style here, also in boxes that have no Cancel button. Enter
// presses the default button, OK or Yes, and a letter picks the button it belongs to.
TEST_F(MessageBoxRun, EveryStyleReturnsTheButtonPressed) {
    struct Case {
        UINT style;
        UINT vk;
        unsigned char typed;
        int result;
    } cases[] = {
        {kBoxOk, VK_RETURN, 13, IDOK},
        {kBoxOk, VK_ESCAPE, 27, IDCANCEL},
        {kBoxSystemOk, VK_RETURN, 13, IDOK},
        {kBoxSystemOk, VK_ESCAPE, 27, IDCANCEL},
        {kBoxYesNo, VK_RETURN, 13, IDYES},
        {kBoxYesNo, 'N', 'n', IDNO},
        {kBoxYesNo, VK_ESCAPE, 27, IDCANCEL},
        {kBoxYesNoCancel, 'Y', 'y', IDYES},
        {kBoxYesNoCancel, 'N', 'n', IDNO},
        {kBoxYesNoCancel, 'C', 'c', IDCANCEL},
        {kBoxYesNoCancel, VK_ESCAPE, 27, IDCANCEL},
        {kBoxQuestion, 'N', 'n', IDNO},
        {kBoxQuestion, VK_RETURN, 13, IDYES},
        {kBoxQuestion, VK_ESCAPE, 27, IDCANCEL},
    };
    for (const Case& c : cases) {
        Key(c.vk, c.typed);
        EXPECT_EQ(ShowMessageBox(nullptr, "Are you sure?", "Delete Character", c.style), c.result)
            << "style " << c.style << " key " << c.vk;
    }
    // No key is queued for this call: it has to return without running a box. If one did come up,
    // the idle handler would find no step, report a failure and end it with -99.
    EXPECT_EQ(ShowMessageBox(nullptr, "x", "y", 1), -1) << "no box for another style";
}

TEST_F(MessageBoxRun, TheBoxGrowsWithItsTextAndNeverAccumulates) {
    HWND main = MakeMainWindow();
    // Copied into a string because a text held from slot 0 changes with the next load into that
    // slot.
    const std::string longText = LoadResString(649, 0); // three lines, two of them broken by hand
    const TEXTMEASURE m = MeasureMessageText(longText.c_str());
    ASSERT_GE(m.wrappedLines, 2) << "the text wraps in the 264-pixel control";
    const int grow = MessageBoxGrowth(m);
    // With a growth of 0 the height checks below would also pass for a box that never grows.
    ASSERT_GT(grow, 0);

    Step([grow] {
        // 75 is the layout's own height in dialog units, and a vertical unit is two pixels, so an
        // ungrown box is 150 pixels high.
        EXPECT_EQ(ClientHeight(), 2 * (75 + grow));
        RECT text{}, ok{};
        GetWindowRect(GetDlgItem(Top(), kMessageTextControlId), &text);
        GetWindowRect(GetDlgItem(Top(), IDOK), &ok);
        EXPECT_EQ(text.bottom - text.top, 2 * (8 + grow));
        EXPECT_GE(ok.top, text.bottom) << "the button stays below the text";
    });
    Shot("message_box_grown");
    Key(VK_RETURN, 13);
    EXPECT_EQ(ShowMessageBox(main, longText.c_str(), "Treasure Boxes...", kBoxOk), IDOK);

    // 2 * 75 again: the growth left by the previous box is undone before this text is laid out.
    Step([] { EXPECT_EQ(ClientHeight(), 150) << "a one-line text after a long one"; });
    Key(VK_RETURN, 13);
    EXPECT_EQ(ShowMessageBox(main, "It is now your turn.", "Orlemarch II", kBoxOk), IDOK);

    // 106 pixels are 53 units, the question layout's own height. It has no spare to be reset from,
    // so the same long text must leave it unchanged.
    Step([] { EXPECT_EQ(ClientHeight(), 106) << "the question box never grows"; });
    Key(VK_ESCAPE, 27);
    EXPECT_EQ(ShowMessageBox(main, longText.c_str(), "Quit...", kBoxQuestion), IDCANCEL);
}

TEST_F(MessageBoxRun, NewlinesGrowAOneLineText) {
    // The empty middle line counts, so both measures ask for two extra lines. The larger is taken,
    // not the sum, so the box grows by two lines and not four.
    const TEXTMEASURE m = MeasureMessageText("a\n\nb");
    EXPECT_EQ(m.newlines, 2);
    EXPECT_EQ(m.wrappedLines, 3);
    const TEXTMEASURE one = MeasureMessageText("It is now your turn.");
    EXPECT_EQ(one.wrappedLines, 1);
    EXPECT_EQ(one.newlines, 0);
    EXPECT_EQ(MessageBoxGrowth(one), 0);
    const TEXTMEASURE none = MeasureMessageText(nullptr);
    EXPECT_EQ(none.newlines, 0);
    EXPECT_EQ(MessageBoxGrowth(none), 0);
}

// The width of the dark pixels in the title row of the box that is up.
int CaptionInkWidth() {
    RECT w{};
    GetWindowRect(GetActiveWindow(), &w);
    const w32::plat::Surface& screen = w32::plat::ComposeScreen();
    // Starting values that any dark pixel replaces. With no ink at all the result is -1 - 10000 +
    // 1 = -10000, which fails the test for the large font.
    int first = 10000, last = -1;
    // The 1 steps over the window's border, and the scan covers the 24 pixel rows that begin 28
    // below it. The x loop leaves out the border column on either side.
    for (int y = w.top + 1 + 28; y < w.top + 1 + 28 + 24; ++y)
        for (int x = w.left + 1; x < w.right - 1; ++x)
            if ((screen.Row(y)[x] & 0xFF) < 0x60) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    // Both ends are dark pixels themselves, hence the + 1: 300 to 388 is 89 wide.
    return last - first + 1;
}

TEST_F(MessageBoxRun, SpecialCaptionsArePaintedInTheLargeFont) {
    struct Case {
        const char* caption;
        BITMAPFONT* font;
    } cases[] = {
        {"Defeat!", &FontLarge}, {"Victory is yours!", &FontLarge}, {"Orlemarch II", &FontSmall}};
    for (const Case& c : cases) {
        const int small = FontSmall.Measure(c.caption), large = FontLarge.Measure(c.caption);
        // The captures are copies, and the step runs inside the ShowMessageBox call below. Ink
        // wider than the caption measures in the small font can only come from the large one.
        Step([=] {
            const int ink = CaptionInkWidth();
            if (c.font == &FontLarge)
                EXPECT_GT(ink, small) << c.caption;
            else
                EXPECT_LE(ink, small) << c.caption;
            EXPECT_LE(ink, large) << c.caption;
        });
        if (c.font == &FontLarge)
            Shot(std::string("message_box_") + (c.caption[0] == 'D' ? "defeat" : "victory"));
        Key(VK_RETURN, 13);
        EXPECT_EQ(ShowMessageBox(nullptr, "Your party was defeated. Try again.", c.caption, kBoxOk),
                  IDOK);
    }
}

} // namespace
