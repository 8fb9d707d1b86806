/*
 * Checks combo boxes and scroll bars from the parent's side: the values their messages return, the
 * notices and scroll codes they send, and what they draw. Where input is needed, a test queues
 * keys, clicks and steps first; Run then plays them against the dialog and returns when it has
 * ended, and the locals filled in by the steps are compared. Notices and ScrollLog record what the
 * parent is told. ScrollLog leaves the bar's position alone after the start, which the position
 * checks rely on.
 */
#include "controls_test_util.h"

#include "w32/kernel.h"

using namespace w32;
using namespace controls_test;

namespace {

constexpr DWORD kDialog = WS_POPUP | WS_BORDER;
constexpr DWORD kShown = WS_VISIBLE;
constexpr DWORD kDropList = kShown | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL;

class Combos : public DialogTest {};
class ScrollBars : public DialogTest {};

// Sends a message to combo 202 of dialog d, with the text pointer as lParam. A combo with another
// id, such as 602 below, cannot be reached this way.
LRESULT Cb(HWND d, UINT msg, WPARAM wp = 0, const char* text = nullptr) {
    return SendDlgItemMessageA(d, 202, msg, wp, reinterpret_cast<LPARAM>(text));
}

struct Notice {
    WORD id, code;
    bool operator==(const Notice&) const = default;
};

// Logs every command but IDCANCEL, which ends the dialog instead. The caller's vector is held by
// reference, so a step can clear or copy it while the dialog is still running.
DialogHandler Notices(std::vector<Notice>& log) {
    return [&log](HWND h, UINT msg, WPARAM wp, LPARAM) -> INT_PTR {
        if (msg != WM_COMMAND) return 0;
        if (LOWORD(wp) == IDCANCEL)
            EndDialog(h, IDCANCEL);
        else
            log.push_back({LOWORD(wp), HIWORD(wp)});
        return 1;
    };
}

TEST_F(Combos, MessagesGiveTheExactReturnValues) {
    TemplateWriter t(kDialog, 0, 0, 150, 80);
    t.Item("COMBOBOX", "", 202, kDropList, 5, 5, 100, 56);
    std::vector<LRESULT> got;
    Run(t, nullptr, [&](HWND d, UINT msg, WPARAM, LPARAM) -> INT_PTR {
        if (msg != WM_INITDIALOG) return 0;
        got = {Cb(d, CB_SETCURSEL, 0), // empty list
               Cb(d, CB_GETCURSEL),
               Cb(d, CB_ADDSTRING, 0, "Scroll of Fire"),
               Cb(d, CB_ADDSTRING, 0, "Potion of Healing"),
               Cb(d, CB_ADDSTRING, 0, "scroll of Light"),
               Cb(d, CB_SETCURSEL, 1),
               Cb(d, CB_GETCURSEL),
               Cb(d, CB_SELECTSTRING, WPARAM(-1), "SCROLL OF L"),
               Cb(d, CB_GETCURSEL),
               Cb(d, CB_SELECTSTRING, WPARAM(-1), "Wand"),
               Cb(d, CB_GETCURSEL), // kept
               Cb(d, CB_GETCOUNT),
               Cb(d, CB_RESETCONTENT),
               Cb(d, CB_GETCURSEL),
               Cb(d, CB_GETCOUNT)};
        char buf[8];
        EXPECT_EQ(GetDlgItemTextA(d, 202, buf, sizeof buf), 0u);
        EXPECT_EQ(SendDlgItemMessageA(d, 999, CB_ADDSTRING, 0, 0), 0) << "no such control";
        EndDialog(d, 1);
        return 1;
    });
    std::vector<LRESULT> expected{CB_ERR, CB_ERR, 0, 1, 2,       1,      1, 2,
                                  2,      CB_ERR, 2, 3, CB_OKAY, CB_ERR, 0};
    EXPECT_EQ(got, expected);
}

TEST_F(Combos, FillWithRedrawOffDrawsNothingUntilRedrawComesBack) {
    TemplateWriter t(kDialog, 0, 0, 150, 80);
    t.Item("BUTTON", "&OK", 1, kShown | WS_TABSTOP, 110, 5, 30, 14) // has the focus
        .Item("COMBOBOX", "", 202, kDropList, 5, 5, 100, 56);
    auto& backend = dynamic_cast<plat::HeadlessBackend&>(plat::CurrentBackend());
    int presentsDuringFill = -1, darkBefore = -1, darkAfter = -1;
    auto dark = [] {
        RECT r = ControlRect(202);
        const auto& screen = plat::ComposeScreen();
        int n = 0;
        // Leaves out three pixels of edge and the drop button at the right, and counts a pixel as
        // dark when all three colour bytes are below 0x40: 0x3F3F3F counts, 0x404040 does not.
        for (int y = r.top + 3; y < r.bottom - 3; ++y)
            for (int x = r.left + 3; x < r.right - 20; ++x)
                n += (screen.Row(y)[x] & 0xC0C0C0) == 0;
        return n;
    };
    Step([&] {
        darkBefore = dark();
        HWND d = Top();
        int before = backend.PresentCount();
        Cb(d, WM_SETREDRAW, FALSE);
        Cb(d, CB_RESETCONTENT);
        for (const char* s : {"Scroll of Fire", "Scroll of Light", "Potion"})
            Cb(d, CB_ADDSTRING, 0, s);
        Cb(d, CB_SETCURSEL, 1);
        presentsDuringFill = backend.PresentCount() - before;
        Cb(d, WM_SETREDRAW, TRUE);
    });
    Step([&] { darkAfter = dark(); });
    Key(VK_ESCAPE);
    std::vector<Notice> log;
    Run(t, nullptr, Notices(log));
    EXPECT_EQ(presentsDuringFill, 0);
    EXPECT_EQ(darkBefore, 0);
    EXPECT_GT(darkAfter, 20) << "the new selection shows once drawing is back";
}

TEST_F(Combos, ClickDropsTheListAndAClickPicksALine) {
    TemplateWriter t(kDialog, 10, 10, 150, 100);
    t.Item("COMBOBOX", "", 202, kDropList, 5, 5, 100, 56)
        .Item("BUTTON", "&OK", 1, kShown | WS_TABSTOP, 110, 5, 30, 14);
    std::vector<Notice> log;
    bool dropped = false;
    int fieldHeight = 0;
    RECT combo{};
    ClickControl(202);
    Step([&] {
        dropped = Cb(Top(), CB_GETDROPPEDSTATE) != 0;
        GetWindowRect(GetDlgItem(Top(), 202), &combo);
        fieldHeight = combo.bottom - combo.top;
        // Drops the notices of the opening click, so that the copy taken after the pick holds
        // those of the pick alone.
        log.clear();
    });
    // The third line of the list under the field.
    Step([&] {
        // The field is taken to be one line plus six pixels of edge. For a field of 22 pixels a
        // line is 16, and y becomes combo.bottom + 1 + 32 + 8, the middle of the third line, index
        // 2.
        int lineH = fieldHeight - 6;
        int x = combo.left + 20, y = combo.bottom + 1 + lineH * 2 + lineH / 2;
        plat::QueueMouseMove(x, y);
        plat::QueueMouseButton(x, y, plat::MouseButton::Left, true);
        plat::QueueMouseButton(x, y, plat::MouseButton::Left, false);
    });
    LRESULT sel = -5;
    bool open = true;
    std::vector<Notice> afterPick;
    Step([&] {
        afterPick = log;
        sel = Cb(Top(), CB_GETCURSEL);
        open = Cb(Top(), CB_GETDROPPEDSTATE) != 0;
    });
    Key(VK_ESCAPE);
    Run(t, nullptr, [&](HWND d, UINT msg, WPARAM wp, LPARAM lp) -> INT_PTR {
        if (msg == WM_INITDIALOG) {
            for (const char* s : {"Dagger", "Mace", "Sword", "Axe"})
                Cb(d, CB_ADDSTRING, 0, s);
            Cb(d, CB_SETCURSEL, 0);
        }
        return Notices(log)(d, msg, wp, lp);
    });
    EXPECT_TRUE(dropped);
    EXPECT_FALSE(open);
    EXPECT_EQ(sel, 2);
    std::vector<Notice> expected{{202, CBN_SELCHANGE}, {202, CBN_SELENDOK}, {202, CBN_CLOSEUP}};
    EXPECT_EQ(afterPick, expected);
    for (const Notice& n : log)
        EXPECT_NE(n.code, 0) << "combo notices are never BN_CLICKED";
}

TEST_F(Combos, LongDroppedListScrollsByItsBarAndStaysOpen) {
    TemplateWriter t(kDialog, 10, 10, 150, 100);
    t.Item("COMBOBOX", "", 202, kDropList, 5, 5, 100, 56);
    std::vector<Notice> log;
    RECT combo{};
    int lineH = 0;
    bool openAfterBar = false;
    LRESULT sel = -5;
    ClickControl(202);
    Step([&] {
        GetWindowRect(GetDlgItem(Top(), 202), &combo);
        lineH = combo.bottom - combo.top - 6;
    });
    // One step for each click lets the list handle it before the next is queued. Three clicks move
    // the top line from 0 to 3.
    for (int i = 0; i < 3; ++i) {
        Step([&] { // the down arrow at the bottom right of the dropped list
            // The template's height of 56 units, 112 pixels, includes the dropped list, so the
            // list's end is measured from the top of the field and not from its bottom.
            int x = combo.right - 8, y = combo.top + 112 - 4; // the list ends at the table height
            plat::QueueMouseMove(x, y);
            plat::QueueMouseButton(x, y, plat::MouseButton::Left, true);
            plat::QueueMouseButton(x, y, plat::MouseButton::Left, false);
        });
    }
    Step([&] { openAfterBar = Cb(Top(), CB_GETDROPPEDSTATE) != 0; });
    Step([&] { // the first line shown is now line 3
        int x = combo.left + 20, y = combo.bottom + 1 + lineH / 2;
        plat::QueueMouseMove(x, y);
        plat::QueueMouseButton(x, y, plat::MouseButton::Left, true);
        plat::QueueMouseButton(x, y, plat::MouseButton::Left, false);
    });
    Step([&] { sel = Cb(Top(), CB_GETCURSEL); });
    Key(VK_ESCAPE);
    Run(t, nullptr, [&](HWND d, UINT msg, WPARAM wp, LPARAM lp) -> INT_PTR {
        // Twenty lines are more than 112 pixels can hold, so the list needs its bar. No line is
        // selected here, so the 3 found at the end comes from the click.
        if (msg == WM_INITDIALOG)
            for (int i = 0; i < 20; ++i)
                Cb(d, CB_ADDSTRING, 0, ("Potion " + std::to_string(i)).c_str());
        return Notices(log)(d, msg, wp, lp);
    });
    EXPECT_TRUE(openAfterBar);
    EXPECT_EQ(sel, 3);
}

TEST_F(Combos, ArrowKeysMoveTheSelectionOfAFocusedCombo) {
    TemplateWriter t(kDialog, 0, 0, 150, 80);
    t.Item("COMBOBOX", "", 202, kDropList, 5, 5, 100, 56);
    std::vector<Notice> log;
    std::vector<LRESULT> sels;
    auto note = [&] { sels.push_back(Cb(Top(), CB_GETCURSEL)); };
    Key(VK_DOWN), Step(note);
    Key(VK_DOWN), Step(note);
    Key(VK_DOWN), Step(note); // stays on the last line
    Key(VK_UP), Step(note);
    Key('M', 'm'), Step(note); // a letter picks the next line starting with it
    Key(VK_ESCAPE);
    Run(t, nullptr, [&](HWND d, UINT msg, WPARAM wp, LPARAM lp) -> INT_PTR {
        if (msg == WM_INITDIALOG)
            for (const char* s : {"Dagger", "Mace", "Sword"})
                Cb(d, CB_ADDSTRING, 0, s);
        return Notices(log)(d, msg, wp, lp);
    });
    std::vector<LRESULT> expected{0, 1, 2, 1, 1};
    EXPECT_EQ(sels, expected);
    int changes = 0;
    for (const Notice& n : log)
        changes += n.code == CBN_SELCHANGE;
    EXPECT_EQ(changes, 4) << "0, 1, 2, back to 1; the last line and 'm' change nothing";
}

TEST_F(Combos, DroppedListTakesArrowsEnterAndEscape) {
    TemplateWriter t(kDialog, 0, 0, 150, 80);
    t.Item("COMBOBOX", "", 202, kDropList, 5, 5, 100, 56);
    std::vector<Notice> log;
    std::vector<LRESULT> sels;
    auto note = [&] {
        sels.push_back(Cb(Top(), CB_GETCURSEL) * 10 + Cb(Top(), CB_GETDROPPEDSTATE));
    };
    Key(VK_F4), Step(note);                 // drops: line 0, dropped
    Key(VK_DOWN), Key(VK_DOWN), Step(note); // the highlight moves, the selection not yet
    Key(VK_RETURN), Step(note);             // picks line 2 and closes, the dialog stays
    Key(VK_F4), Key(VK_UP), Key(VK_ESCAPE), Step(note); // Esc closes without a change
    Key(VK_ESCAPE);                                     // now Esc is the dialog's
    EXPECT_EQ(Run(t, nullptr,
                  [&](HWND d, UINT msg, WPARAM wp, LPARAM lp) -> INT_PTR {
                      if (msg == WM_INITDIALOG) {
                          for (const char* s : {"Dagger", "Mace", "Sword"})
                              Cb(d, CB_ADDSTRING, 0, s);
                          Cb(d, CB_SETCURSEL, 0);
                      }
                      return Notices(log)(d, msg, wp, lp);
                  }),
              IDCANCEL);
    std::vector<LRESULT> expected{1, 1, 20, 20};
    EXPECT_EQ(sels, expected);
    int changes = 0;
    for (const Notice& n : log)
        changes += n.code == CBN_SELCHANGE;
    // Enter's pick is the one change; moving the highlight, and the Up that Escape abandons, send
    // no CBN_SELCHANGE.
    EXPECT_EQ(changes, 1);
}

TEST_F(Combos, DropDownComboTakesTyping) {
    TemplateWriter t(kDialog, 0, 0, 150, 80);
    t.Item("COMBOBOX", "", 602, kShown | WS_TABSTOP | CBS_DROPDOWN | WS_VSCROLL, 5, 5, 100, 56)
        .Item("BUTTON", "&OK", 1, kShown | WS_TABSTOP, 110, 5, 30, 14);
    std::vector<std::string> texts;
    auto note = [&] {
        char buf[64];
        GetDlgItemTextA(Top(), 602, buf, sizeof buf);
        texts.push_back(buf);
    };
    Step(note);
    Type("Thor"); // replaces the selected text
    Step(note);
    // From Thor, Backspace leaves Tho and Delete at the start leaves ho; the n typed at the end
    // then makes hon.
    Key(VK_BACK), Key(VK_HOME), Key(VK_DELETE), Step(note);
    Key(VK_END), Type("n"), Step(note);
    Step([] { SetDlgItemTextA(Top(), 602, "Brakus"); });
    Step(note);
    Step([] { // a click left of the field's text puts the caret at its start
        RECT r = ControlRect(602);
        plat::QueueMouseMove(r.left + 3, r.top + 5);
        plat::QueueMouseButton(r.left + 3, r.top + 5, plat::MouseButton::Left, true);
        plat::QueueMouseButton(r.left + 3, r.top + 5, plat::MouseButton::Left, false);
    });
    Type("Sir "), Step(note);
    Key(VK_ESCAPE);
    std::vector<Notice> log;
    Run(t, nullptr, [&](HWND d, UINT msg, WPARAM wp, LPARAM lp) -> INT_PTR {
        if (msg == WM_INITDIALOG) SetDlgItemTextA(d, 602, "Unnamed");
        return Notices(log)(d, msg, wp, lp);
    });
    std::vector<std::string> expected{"Unnamed", "Thor", "ho", "hon", "Brakus", "Sir Brakus"};
    EXPECT_EQ(texts, expected);
}

// ------------------------------------------------------------------ scroll bars

struct Scroll {
    // The code and position of a scroll message. The position comes from the high word of wParam
    // and so has 16 bits; the arrow and page codes are expected with 0 there.
    WORD code;
    SHORT pos;
    bool operator==(const Scroll&) const = default;
};

// Sets the bar to 50 in a range of 1 to 100 and logs what it reports. It never calls SetScrollPos
// in answer to a scroll message, so the tests can tell whether the bar moves its own thumb.
DialogHandler ScrollLog(std::vector<Scroll>& log) {
    return [&log](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> INT_PTR {
        if (msg == WM_INITDIALOG) {
            HWND bar = GetDlgItem(h, 620);
            SetScrollRange(bar, SB_CTL, 1, 100, FALSE);
            SetScrollPos(bar, SB_CTL, 50, TRUE);
        }
        if (msg == WM_HSCROLL) {
            EXPECT_EQ(reinterpret_cast<HWND>(lp), GetDlgItem(h, 620));
            // SB_ENDSCROLL closes a mouse action and would add an entry after each click, so it is
            // left out.
            if (LOWORD(wp) != SB_ENDSCROLL)
                log.push_back({LOWORD(wp), static_cast<SHORT>(HIWORD(wp))});
            return 0;
        }
        if (msg == WM_COMMAND && LOWORD(wp) == IDCANCEL) EndDialog(h, 2);
        return 0;
    };
}

TEST_F(ScrollBars, ArrowsAndPagesSendCodesAndLeaveThePositionToTheParent) {
    TemplateWriter t(kDialog, 0, 0, 150, 40);
    t.Item("SCROLLBAR", "", 620, kShown | SBS_HORZ, 10, 10, 34, 8); // 68 x 16 pixels
    std::vector<Scroll> log;
    std::vector<int> positions;
    // A positive dx counts from the left edge, a negative one from the right. The step runs after
    // this call has returned, so it must hold dx by value.
    auto at = [this](int dx) {
        Step([dx] {
            RECT r = ControlRect(620);
            int x = dx < 0 ? r.right + dx : r.left + dx, y = r.top + 8;
            plat::QueueMouseMove(x, y);
            plat::QueueMouseButton(x, y, plat::MouseButton::Left, true);
            plat::QueueMouseButton(x, y, plat::MouseButton::Left, false);
        });
    };
    at(3);   // left arrow
    at(-3);  // right arrow
    // With arrows and thumb 16 pixels wide, the track of 36 leaves the thumb 20 to travel; at 50
    // it covers 26 to 42. Offset 18 falls between the left arrow and the thumb, and -18 is pixel
    // 50, between the thumb and the right arrow at 52.
    at(18);  // page area left of the thumb (in the middle at 50)
    at(-18); // page area right of it
    Step([&] { positions.push_back(GetScrollPos(GetDlgItem(Top(), 620), SB_CTL)); });
    Key(VK_ESCAPE);
    Run(t, nullptr, ScrollLog(log));
    std::vector<Scroll> expected{
        {SB_LINELEFT, 0}, {SB_LINERIGHT, 0}, {SB_PAGELEFT, 0}, {SB_PAGERIGHT, 0}};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(positions, std::vector<int>{50}) << "clicks do not move the thumb";
}

TEST_F(ScrollBars, ThumbDragTracksThenGivesThePositionAtRelease) {
    TemplateWriter t(kDialog, 0, 0, 150, 40);
    t.Item("SCROLLBAR", "", 620, kShown | SBS_HORZ, 10, 10, 34, 8);
    std::vector<Scroll> log;
    int posAfterDrag = 0;
    Step([] {
        RECT r = ControlRect(620);
        int y = r.top + 8, x = r.left + 16 + 10 + 8; // the thumb's middle at position 50
        plat::QueueMouseMove(x, y);
        plat::QueueMouseButton(x, y, plat::MouseButton::Left, true);
        // The thumb was grabbed 8 pixels from its leading edge, so the pointer at 24 puts that
        // edge at 16, the track's start, which is position 1.
        plat::QueueMouseMove(r.left + 16 + 8, y); // leading edge at the track's start
    });
    Step([] {
        RECT r = ControlRect(620);
        plat::QueueMouseMove(r.right, r.top + 8); // past the end: the last position
    });
    Step([] {
        RECT r = ControlRect(620);
        // The release has its own step and reports 100 once more, as SB_THUMBPOSITION;
        // GetScrollPos still gives 50 after it, since the handler stores nothing.
        plat::QueueMouseButton(r.right, r.top + 8, plat::MouseButton::Left, false);
    });
    Step([&] { posAfterDrag = GetScrollPos(GetDlgItem(Top(), 620), SB_CTL); });
    Key(VK_ESCAPE);
    Run(t, nullptr, ScrollLog(log));
    std::vector<Scroll> expected{{SB_THUMBTRACK, 1}, {SB_THUMBTRACK, 100}, {SB_THUMBPOSITION, 100}};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(posAfterDrag, 50) << "the parent owns the position";
}

TEST_F(ScrollBars, HeldArrowRepeats) {
    TemplateWriter t(kDialog, 0, 0, 150, 40);
    t.Item("SCROLLBAR", "", 620, kShown | SBS_HORZ, 10, 10, 34, 8);
    std::vector<Scroll> log;
    Step([] {
        RECT r = ControlRect(620);
        plat::QueueMouseMove(r.left + 3, r.top + 8);
        plat::QueueMouseButton(r.left + 3, r.top + 8, plat::MouseButton::Left, true);
    });
    Wait(1000); // the button stays down for a second
    Step([] {
        RECT r = ControlRect(620);
        plat::QueueMouseButton(r.left + 3, r.top + 8, plat::MouseButton::Left, false);
    });
    Key(VK_ESCAPE);
    Run(t, nullptr, ScrollLog(log));
    // A single press would log one code. The check sets a lower bound alone, as the exact number
    // depends on the repeat timing.
    ASSERT_GE(log.size(), 5u);
    for (const Scroll& s : log)
        EXPECT_EQ(s.code, SB_LINELEFT);
}

TEST_F(ScrollBars, FocusedVerticalBarTurnsKeysIntoCodes) {
    TemplateWriter t(kDialog, 0, 0, 150, 80);
    t.Item("SCROLLBAR", "", 620, kShown | SBS_VERT | WS_TABSTOP, 10, 10, 8, 60);
    std::vector<Scroll> log;
    for (UINT vk : {VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_HOME, VK_END})
        Key(vk);
    Key(VK_ESCAPE);
    // ScrollLog listens for WM_HSCROLL, so a vertical bar needs its own handler. It filters no
    // codes: six keys must give exactly six entries, without an SB_ENDSCROLL.
    Run(t, nullptr, [&](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> INT_PTR {
        if (msg == WM_VSCROLL) {
            log.push_back({LOWORD(wp), 0});
            return 0;
        }
        if (msg == WM_COMMAND && LOWORD(wp) == IDCANCEL) EndDialog(h, 2);
        return 0;
    });
    std::vector<Scroll> expected{{SB_LINEUP, 0},   {SB_LINEDOWN, 0}, {SB_PAGEUP, 0},
                                 {SB_PAGEDOWN, 0}, {SB_TOP, 0},      {SB_BOTTOM, 0}};
    EXPECT_EQ(log, expected);
}

// The stats help: a pane of the game's own class inside the dialog, its bar a
// child of the pane, the focus put on the bar at WM_INITDIALOG (which returns 0).
TEST_F(ScrollBars, BarInsideAPaneGetsTheKeysAndTheDialogKeepsEnterAndEsc) {
    TemplateWriter t(kDialog, 0, 0, 170, 212);
    HWND pane = nullptr;
    std::vector<WPARAM> commands;
    for (UINT vk : {VK_NEXT, VK_UP, VK_END})
        Key(vk);
    Key(VK_RETURN);
    Key(VK_ESCAPE);
    Run(t, nullptr, [&](HWND d, UINT msg, WPARAM wp, LPARAM) -> INT_PTR {
        if (msg == WM_INITDIALOG) {
            pane = CreateWindowExA(0, "Rec", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 322,
                                   360, d, nullptr, nullptr, nullptr);
            HWND bar = CreateWindowExA(0, "scrollbar", nullptr, WS_CHILD | WS_VISIBLE | SBS_VERT, 0,
                                       0, 0, 0, pane, nullptr, nullptr, nullptr);
            MoveWindow(bar, 322 - 16, -1, 16, 362, TRUE);
            SetScrollRange(bar, SB_CTL, 0, 40, FALSE);
            SetFocus(bar);
            // Returning 0 tells the dialog not to set the focus itself, so the bar keeps it and
            // gets the keys.
            return 0;
        }
        if (msg == WM_COMMAND) {
            commands.push_back(LOWORD(wp));
            if (LOWORD(wp) == IDCANCEL) EndDialog(d, 2);
        }
        return 0;
    });
    // A scroll bar reports to its parent, here the pane, so the dialog's handler never sees the
    // codes; they are picked out of the message log by the pane's handle.
    std::vector<WORD> codes;
    for (const auto& l : usertest::Log())
        if (l.hwnd == pane && l.msg == WM_VSCROLL) codes.push_back(LOWORD(l.wParam));
    EXPECT_EQ(codes, (std::vector<WORD>{SB_PAGEDOWN, SB_LINEUP, SB_BOTTOM}));
    // With no button in the dialog Enter still arrives as IDOK. It ends nothing here, so Escape's
    // IDCANCEL can follow.
    EXPECT_EQ(commands, (std::vector<WPARAM>{IDOK, IDCANCEL}));
}

TEST(ScrollBarCalls, FailForWindowScrollBarsAndDeadHandles) {
    // SetScrollPos returns the position before the call, so its failure reads as 0 and not as a
    // separate error value.
    EXPECT_EQ(SetScrollPos(nullptr, SB_CTL, 3, TRUE), 0);
    EXPECT_FALSE(SetScrollRange(nullptr, SB_HORZ, 0, 5, FALSE));
    EXPECT_FALSE(ShowScrollBar(nullptr, SB_CTL, FALSE));
}

} // namespace
