/*
 * Drives buttons, a group box and a static through simulated mouse and key input, and checks the
 * commands, focus and pixels that result. A dialog test builds a template, queues its clicks, keys
 * and steps, and then calls Run, which plays them and returns once the dialog has ended. The steps
 * write to locals captured by reference, which are checked after Run. Escape comes last in each
 * queue, since its IDCANCEL is what ends the dialog. The final test has no dialog and drains the
 * message queue itself.
 */
#include "controls_test_util.h"

#include "w32/gdi.h"

using namespace w32;
using namespace controls_test;

namespace {

constexpr DWORD kDialog = WS_POPUP | WS_BORDER;
constexpr DWORD kShown = WS_VISIBLE;

class Buttons : public DialogTest {};

// Records WM_COMMANDs and ends the dialog on IDCANCEL.
DialogHandler Recorder(std::vector<WPARAM>& log) {
    // The handler keeps a reference to log, so the vector must outlive Run. It returns 1 for a
    // command it has dealt with and 0 to leave other messages to the dialog's default handling.
    return [&log](HWND h, UINT msg, WPARAM wp, LPARAM) -> INT_PTR {
        if (msg != WM_COMMAND) return 0;
        if (LOWORD(wp) == IDCANCEL)
            EndDialog(h, IDCANCEL);
        else
            log.push_back(wp);
        return 1;
    };
}

TEST_F(Buttons, RadioClickOnlyNotifiesAndCheckRadioButtonChecks) {
    TemplateWriter t(kDialog, 0, 0, 150, 80);
    t.Item("BUTTON", "Music &on", 108, kShown | BS_RADIOBUTTON | WS_TABSTOP, 5, 5, 60, 10)
        .Item("BUTTON", "Music o&ff", 109, kShown | BS_RADIOBUTTON, 5, 20, 60, 10)
        .Item("BUTTON", "", 110, kShown | BS_RADIOBUTTON, 5, 35, 7, 11);
    std::vector<WPARAM> log;
    std::vector<UINT> checks;
    auto note = [&] {
        // Each call adds three values, so the nine expected ones read as rows: 0 0 0 after the
        // click, 0 1 0 once 109 is checked, 0 0 1 once 110 is.
        for (int id : {108, 109, 110})
            checks.push_back(IsDlgButtonChecked(Top(), id));
    };
    ClickControl(109);
    Step(note);
    // The range runs to 112 although the template stops at 110, so the call has to cope with ids
    // that have no control.
    Step([] { CheckRadioButton(Top(), 108, 112, 109); });
    Step(note);
    Step([] { CheckRadioButton(Top(), 108, 112, 110); });
    Step(note);
    Key(VK_ESCAPE);
    Run(t, nullptr, Recorder(log));
    // A single entry also shows that CheckRadioButton sends no click of its own; the assertion
    // keeps log[0] from being read when the log is empty.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], MAKEWPARAM(109, BN_CLICKED));
    std::vector<UINT> expected{0, 0, 0, 0, 1, 0, 0, 0, 1};
    EXPECT_EQ(checks, expected);
}

TEST_F(Buttons, ClickTakesTheFocusAndNotifiesOnReleaseInside) {
    TemplateWriter t(kDialog, 0, 0, 150, 60);
    t.Item("BUTTON", "&Menu", 234, kShown, 5, 5, 40, 14)
        .Item("BUTTON", "&Save", 245, kShown | WS_TABSTOP, 50, 5, 40, 14);
    std::vector<WPARAM> log;
    int focusAfterClick = 0;
    ClickControl(234);
    Step([&] { focusAfterClick = GetDlgCtrlID(GetFocus()); });
    // Pressed on Save, released outside it: no command.
    Step([] {
        RECT r = ControlRect(245);
        plat::QueueMouseMove(r.left + 5, r.top + 5);
        plat::QueueMouseButton(r.left + 5, r.top + 5, plat::MouseButton::Left, true);
        plat::QueueMouseMove(r.right + 30, r.bottom + 30);
        plat::QueueMouseButton(r.right + 30, r.bottom + 30, plat::MouseButton::Left, false);
    });
    Key(VK_SPACE, ' '); // Space presses the focused button (Save, clicked last)
    Key(VK_ESCAPE);
    Run(t, nullptr, Recorder(log));
    EXPECT_EQ(focusAfterClick, 234);
    // The one entry for 245 comes from Space; a command for the release outside would make it
    // three entries.
    std::vector<WPARAM> expected{MAKEWPARAM(234, BN_CLICKED), MAKEWPARAM(245, BN_CLICKED)};
    EXPECT_EQ(log, expected);
}

TEST_F(Buttons, GroupBoxIsTransparentToClicksAndKeepsWhatIsInside) {
    TemplateWriter t(kDialog, 0, 0, 150, 80);
    // The group box comes after the button inside it, as in the game's tables.
    t.Item("BUTTON", "&Inside", 1500, kShown | BS_RADIOBUTTON, 20, 20, 50, 10)
        .Item("button", "Gender", 2500, kShown | BS_GROUPBOX, 5, 5, 120, 60);
    std::vector<WPARAM> log;
    COLORREF inside = 0, frame = 0;
    ClickControl(1500);
    Step([&] {
        RECT g = ControlRect(2500);
        const auto& screen = plat::ComposeScreen();
        // At two pixels a unit this point is 110, 50 in the dialog. That lies within the radio
        // button's rectangle (40 to 140 by 40 to 60), so the colour also depends on the background
        // painted there.
        inside = plat::ColorFromPixel(screen.Row(g.top + 40)[g.left + 100]);
        frame = plat::ColorFromPixel(screen.Row(g.bottom - 2)[g.left + 60]);
    });
    Click(0, 0); // the frame of the group box itself takes nothing either
    Key(VK_ESCAPE);
    Run(t, nullptr, [&](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> INT_PTR {
        // These messages are answered with a brush and not with a handled flag; white gives the
        // pixel checks a known background.
        if (msg == WM_CTLCOLORDLG || msg == WM_CTLCOLORSTATIC)
            return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
        return Recorder(log)(h, msg, wp, lp);
    });
    std::vector<WPARAM> expected{MAKEWPARAM(1500, BN_CLICKED)};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(inside, RGB(255, 255, 255)) << "the group box does not fill its inside";
    EXPECT_NE(frame, RGB(255, 255, 255)) << "its frame is drawn";
}

TEST_F(Buttons, OwnerDrawGetsADcWithItsOriginAtTheButton) {
    TemplateWriter t(kDialog, 0, 0, 150, 80);
    t.Item("button", "", 2003, kShown | BS_OWNERDRAW, 30, 20, 16, 16);
    UINT drawnId = 0;
    COLORREF corner = 0, before = 0;
    Step([&] {
        RECT r = ControlRect(2003);
        const auto& screen = plat::ComposeScreen();
        corner = plat::ColorFromPixel(screen.Row(r.top)[r.left]);
        before = plat::ColorFromPixel(screen.Row(r.top)[r.left - 1]);
    });
    std::vector<WPARAM> log;
    ClickControl(2003);
    Key(VK_ESCAPE);
    Run(t, nullptr, [&](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> INT_PTR {
        if (msg == WM_DRAWITEM) {
            auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
            drawnId = dis->CtlID;
            // The cell is in the button's own coordinates. With the origin at the dialog's corner
            // the red would land there, and the button's top left pixel, which the step samples,
            // would stay unpainted.
            RECT cell{0, 0, 4, 4};
            HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
            FillRect(dis->hDC, &cell, red);
            DeleteObject(red);
            return 1;
        }
        return Recorder(log)(h, msg, wp, lp);
    });
    EXPECT_EQ(drawnId, 2003u);
    EXPECT_EQ(corner, RGB(255, 0, 0));
    EXPECT_NE(before, RGB(255, 0, 0));
    std::vector<WPARAM> expected{MAKEWPARAM(2003, BN_CLICKED)};
    EXPECT_EQ(log, expected);
}

TEST_F(Buttons, StaticRepaintsAtOnceWithoutInvalidatingItsParent) {
    TemplateWriter t(kDialog, 0, 0, 150, 60);
    t.Item("STATIC", "", 2000, kShown | SS_LEFT, 5, 5, 100, 10);
    int darkBefore = -1, darkAfter = -1, paintsAfter = -1, paintsBefore = -1;
    int dialogPaints = 0;
    auto countDark = [](const RECT& r) {
        const auto& screen = plat::ComposeScreen();
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if ((screen.Row(y)[x] & 0xFF) < 0x60) ++n;
        return n;
    };
    Step([&] {
        darkBefore = countDark(ControlRect(2000));
        paintsBefore = dialogPaints;
        SetDlgItemTextA(Top(), 2000, "Brakus the Bold");
        darkAfter = countDark(ControlRect(2000)); // no message handled in between
    });
    // Counted a step later, so that a paint message caused by the new text would have arrived by
    // now.
    Step([&] { paintsAfter = dialogPaints; });
    Key(VK_ESCAPE);
    Run(t, nullptr, [&](HWND h, UINT msg, WPARAM wp, LPARAM) -> INT_PTR {
        if (msg == WM_PAINT) ++dialogPaints;
        if (msg == WM_COMMAND && LOWORD(wp) == IDCANCEL) EndDialog(h, 2);
        return 0;
    });
    EXPECT_EQ(darkBefore, 0);
    EXPECT_GT(darkAfter, 20);
    EXPECT_EQ(paintsAfter, paintsBefore) << "the dialog was not asked to paint again";
}

} // namespace

namespace {

// The battle screen's panel buttons: plain "button" children of the main
// window, made without any dialog.
TEST_F(Buttons, PanelButtonOnTheMainWindowTakesTheFocusAndNotifies) {
    HWND main = MakeMain();
    HWND menu = Make("button", WS_CHILD, 31, 100, 82, 24, main, 234, "&Menu");
    ASSERT_NE(menu, nullptr);
    ShowWindow(main, SW_SHOW);
    ShowWindow(menu, SW_SHOW);
    // The focus starts on the main window so that the click has to take it away. The log is
    // cleared after the drain, so the one WM_KILLFOCUS counted is the click's.
    SetFocus(main);
    usertest::Drain();
    usertest::Log().clear();
    // The button covers 31 to 113 by 100 to 124, so 60, 110 is inside it.
    plat::QueueMouseMove(60, 110);
    plat::QueueMouseButton(60, 110, plat::MouseButton::Left, true);
    plat::QueueMouseButton(60, 110, plat::MouseButton::Left, false);
    usertest::Drain();
    EXPECT_EQ(GetFocus(), menu);
    EXPECT_EQ(usertest::Count(main, WM_KILLFOCUS), 1) << "the battle's hold flag depends on it";
    std::vector<WPARAM> commands;
    for (const auto& l : usertest::Log())
        if (l.hwnd == main && l.msg == WM_COMMAND) commands.push_back(l.wParam);
    EXPECT_EQ(commands, std::vector<WPARAM>{MAKEWPARAM(234, BN_CLICKED)});
}

} // namespace
