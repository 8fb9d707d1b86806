// The two text panes: how far a text scrolls, what each scroll code does,
// the top margin of the first position, the hidden bar of a text that fits,
// and the statistics help with its caption and resource text.
#include "ui_test_util.h"

#include "ui/table_dialog.h"
#include "ui/text_pane.h"

#include <string>

using namespace w32;

namespace {

std::string paneText;
// The pane asks for its text through a plain function pointer, which can carry no state, so the
// text lives in a global.
const char* PaneText() {
    return paneText.c_str();
}

class TextPaneTest : public uitest::DialogTest {
  protected:
    void SetUp() override {
        // The base comes first because it installs the backend and the fonts. The main window has
        // to exist before MakePane, which uses it as the parent.
        DialogTest::SetUp();
        RegisterTextPanes(nullptr);
        RegisterStatsHelpRows();
        SetQuestPaneTextSource(PaneText);
        MakeMainWindow();
    }
    void TearDown() override {
        // The pane goes before the base destroys its parent; afterwards this handle would be dead.
        if (pane) DestroyWindow(pane);
        SetQuestPaneTextSource(nullptr);
        DialogTest::TearDown();
    }
    // The quest pane as the quest map makes it: 580 x 105 with a border.
    void MakePane(const std::string& text) {
        // Set before the window is created, so that the pane finds the new text when it first
        // asks.
        paneText = text;
        pane =
            CreateWindowExA(0, kQuestPaneClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER, 18, 368, 580,
                            105, hWndMain, reinterpret_cast<HMENU>(INT_PTR(-1)), nullptr, nullptr);
        ASSERT_NE(pane, nullptr);
        UpdateWindow(pane);
    }
    int Scroll(WORD code, int thumb = 0) {
        // Packed as a real scroll bar does it, code in the low word and thumb in the high one. A
        // thumb of -7 arrives as 0xFFF9 and must be read as signed to stop at 0.
        SendMessageA(pane, WM_VSCROLL, MAKELONG(code, WORD(thumb)), 0);
        UpdateWindow(pane);
        return QuestPaneView().position;
    }
    static std::string Lines(int n) {
        std::string text;
        for (int i = 0; i < n; ++i)
            text += "Line " + std::to_string(i + 1) + "\n";
        return text;
    }
    HWND pane = nullptr;
};

TEST_F(TextPaneTest, TenLinesScrollFromZeroToFourByEveryCode) {
    MakePane(Lines(10));
    EXPECT_EQ(QuestPaneView().largest, 10 - kQuestPaneLines);
    EXPECT_TRUE(IsWindowVisible(QuestPaneView().scrollBar));
    // The cases form a chain: each starts at the position where the one before it ended. Steps and
    // thumbs past either end stop at 0 or 4.
    struct Case {
        WORD code;
        int thumb;
        int from, to;
    } cases[] = {
        {SB_LINEDOWN, 0, 0, 1},       {SB_LINEUP, 0, 1, 0},         {SB_LINEUP, 0, 0, 0},
        {SB_BOTTOM, 0, 0, 4},         {SB_LINEDOWN, 0, 4, 4},       {SB_TOP, 0, 4, 0},
        {SB_PAGEDOWN, 0, 0, 4},       {SB_PAGEUP, 0, 4, 0},         {SB_THUMBPOSITION, 2, 0, 2},
        {SB_THUMBTRACK, 3, 2, 2}, // dragging changes nothing until the thumb is released
        {SB_THUMBPOSITION, -7, 2, 0}, {SB_THUMBPOSITION, 99, 0, 4},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(QuestPaneView().position, c.from);
        EXPECT_EQ(Scroll(c.code, c.thumb), c.to) << c.code << " from " << c.from;
        EXPECT_EQ(GetScrollPos(QuestPaneView().scrollBar, SB_CTL), c.to);
    }
}

TEST_F(TextPaneTest, APageIsThePaneHeightInLines) {
    // Thirty lines leave 24 positions, enough for two whole pages; with ten lines a page down
    // stops at 4.
    MakePane(Lines(30));
    const int page = (103 + 2) / QuestPaneView().lineHeight; // client height 103 inside the border
    EXPECT_EQ(Scroll(SB_PAGEDOWN), page);
    EXPECT_EQ(Scroll(SB_PAGEDOWN), 2 * page);
    EXPECT_EQ(Scroll(SB_PAGEUP), page);
}

TEST_F(TextPaneTest, TheFirstLineDownMovesTheTextByALineAndTheTopMargin) {
    MakePane(Lines(10));
    // A copy, so that it still holds the first position's values after the scrolling.
    const TEXTPANEVIEW top = QuestPaneView();
    EXPECT_EQ(top.previousTop, 5);
    Scroll(SB_LINEDOWN);
    EXPECT_EQ(top.previousTop - QuestPaneView().previousTop, top.lineHeight + 5);
    Scroll(SB_LINEDOWN);
    // The margin of 5 belongs to position 0 alone. With a line height of 16 the tops would be 5,
    // -16 and -32.
    EXPECT_EQ(QuestPaneView().previousTop, -2 * top.lineHeight);
}

TEST_F(TextPaneTest, ALongLineIsWrappedAndCounted) {
    std::string words;
    for (int i = 0; i < 120; ++i)
        words += "word ";
    // The text has no newline, so any line after the first comes from wrapping.
    MakePane(words);
    EXPECT_GT(QuestPaneView().largest, 0) << "600 characters take more than six lines";
}

TEST_F(TextPaneTest, ATextThatFitsOrNoTextHidesTheBar) {
    for (const char* text : {"A short text.", ""}) {
        MakePane(text);
        EXPECT_EQ(QuestPaneView().largest, 0);
        EXPECT_FALSE(IsWindowVisible(QuestPaneView().scrollBar)) << text;
        EXPECT_EQ(Scroll(SB_LINEDOWN), 0);
        DestroyWindow(pane);
        // Cleared so that TearDown does not destroy the same window a second time.
        pane = nullptr;
    }
    SetQuestPaneTextSource(nullptr); // no source at all: an empty pane
    MakePane("");
    EXPECT_EQ(QuestPaneView().largest, 0);
}

TEST_F(TextPaneTest, TheStatisticsHelpNamesWhoseStatsItExplains) {
    struct Case {
        int selector;
        const char* caption;
    } cases[] = {{kHeroHelp, "Player Character"}, {kEnemyHelp, "Enemy Character"}};
    // Indexed by the selector, so the two help constants have to be 0 and 1.
    int largest[2] = {};
    for (const Case& c : cases) {
        // Set before the dialog runs, since the call below passes nothing else that tells whose
        // statistics to explain.
        nHelpSelector = c.selector;
        Step([&] {
            char caption[40] = {};
            GetWindowTextA(Top(), caption, sizeof caption);
            EXPECT_STREQ(caption, c.caption);
            largest[c.selector] = StatsPaneView().largest;
            EXPECT_TRUE(IsWindowVisible(StatsPaneView().scrollBar))
                << "the help always has its bar";
        });
        Shot(c.selector == kHeroHelp ? "stats_help_hero" : "stats_help_enemy");
        Key(VK_RETURN);
        EXPECT_EQ(RunTableDialog(hWndMain, kStatsHelpDialog, StatsHelpDlgProc), 1);
    }
    EXPECT_GT(largest[kHeroHelp], largest[kEnemyHelp]) << "the hero help is the longer";
    // The selector is global; this puts the hero's help back for whatever runs next.
    nHelpSelector = kHeroHelp;
}

} // namespace
