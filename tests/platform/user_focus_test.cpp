/*
 * Checks which window gets the focus, the mouse and the close request. Window calls act at once,
 * while desktop input is put in a queue by the plat::Queue functions and reaches the windows when
 * Drain runs. The tests then read the log of messages, which they clear just before the step under
 * test so that messages from setting up the windows do not count. Handlers replaces a window's
 * answer to a single message where a test needs another one.
 */
#include "user_test_util.h"

#include "backend/backend.h"
#include "backend/headless/headless_backend.h"
#include "user/input.h"

using namespace w32;
using namespace usertest;

namespace {

class FocusTest : public UserTest {};

TEST_F(FocusTest, FirstShowActivatesTheApplicationAndFocusesTheMainWindow) {
    HWND main = MakeMain();
    Log().clear();
    ShowWindow(main, SW_SHOWNORMAL);
    // The order matters as well as the presence: the application is activated first, then the
    // window, and the focus comes last.
    auto seq = MessagesOf(main, {WM_ACTIVATEAPP, WM_ACTIVATE, WM_SETFOCUS});
    EXPECT_EQ(seq, (std::vector<UINT>{WM_ACTIVATEAPP, WM_ACTIVATE, WM_SETFOCUS}));
    for (const auto& l : Log())
        if (l.msg == WM_ACTIVATEAPP) {
            EXPECT_EQ(l.wParam, WPARAM(TRUE));
        }
    EXPECT_EQ(GetFocus(), main);
    EXPECT_EQ(GetActiveWindow(), main);
}

TEST_F(FocusTest, ADialogTakesTheFocusAndGivesItBackWhenItEnds) {
    HWND main = MakeMain();
    ShowWindow(main, SW_SHOWNORMAL);
    Log().clear();
    HWND dlg = Make("Rec", WS_POPUP | WS_BORDER, 300, 250, 200, 100, main);
    HWND ok = Make("Rec", WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, dlg, 1);
    ShowWindow(dlg, SW_SHOW);
    SetFocus(ok);
    EnableWindow(main, FALSE);
    // Exactly one: the focus leaves main once, and its later move within the dialog and the
    // disabling of main add no second message.
    EXPECT_EQ(Count(main, WM_KILLFOCUS), 1) << "the battle's hold flag is set here";
    EXPECT_EQ(GetFocus(), ok);
    Log().clear();
    // The dialog manager's ending: enable the owner, destroy the dialog.
    EnableWindow(main, TRUE);
    // The owner is enabled before this, since a disabled window would not be made active when the
    // dialog goes.
    DestroyWindow(dlg);
    EXPECT_EQ(Count(main, WM_SETFOCUS), 1) << "and cleared here";
    EXPECT_EQ(GetFocus(), main);
    EXPECT_EQ(GetActiveWindow(), main);
}

TEST_F(FocusTest, ChildFocusMovesKillAndSetFocusBetweenMainAndButton) {
    HWND main = MakeMain();
    ShowWindow(main, SW_SHOWNORMAL);
    HWND button = Make("Rec", WS_CHILD | WS_VISIBLE, 31, 100, 82, 24, main, 234);
    Log().clear();
    // SetFocus returns the window that had the focus before, so each call here names the other
    // window.
    EXPECT_EQ(SetFocus(button), main);
    EXPECT_EQ(Count(main, WM_KILLFOCUS), 1);
    EXPECT_EQ(Count(button, WM_SETFOCUS), 1);
    EXPECT_EQ(SetFocus(main), button);
    EXPECT_EQ(Count(button, WM_KILLFOCUS), 1);
    EXPECT_EQ(Count(main, WM_SETFOCUS), 1);
    // The focus is already back on main, so the end of the button must not move it.
    DestroyWindow(button);
    EXPECT_EQ(GetFocus(), main);
}

TEST_F(FocusTest, LosingAndRegainingTheDesktopFocus) {
    HWND main = MakeMain();
    ShowWindow(main, SW_SHOWNORMAL);
    Log().clear();
    plat::QueueAppFocus(false);
    Drain();
    plat::QueueAppFocus(true);
    Drain();
    // Only WM_ACTIVATEAPP keeps its wParam, which tells gaining from losing. The focus messages
    // carry the handle of the other window there, so it is replaced by 0.
    std::vector<std::pair<UINT, WPARAM>> seq;
    for (const auto& l : Log())
        if (l.hwnd == main &&
            (l.msg == WM_ACTIVATEAPP || l.msg == WM_KILLFOCUS || l.msg == WM_SETFOCUS))
            seq.push_back({l.msg, l.msg == WM_ACTIVATEAPP ? l.wParam : 0});
    std::vector<std::pair<UINT, WPARAM>> expected{
        {WM_ACTIVATEAPP, FALSE}, {WM_KILLFOCUS, 0}, {WM_ACTIVATEAPP, TRUE}, {WM_SETFOCUS, 0}};
    EXPECT_EQ(seq, expected);
    EXPECT_EQ(GetFocus(), main);
}

TEST_F(FocusTest, ClicksGoToTheChildUnderTheMouseInClientCoordinates) {
    HWND main = MakeMain();
    ShowWindow(main, SW_SHOWNORMAL);
    HWND dlg = Make("Rec", WS_POPUP | WS_BORDER | WS_VISIBLE, 300, 250, 200, 100, main);
    HWND button = Make("Rec", WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, dlg, 1);
    // The group fills the dialog's client area: 200 by 100 less a border of 1 on each side is 198
    // by 98.
    HWND group = Make("Rec", WS_CHILD | WS_VISIBLE, 0, 0, 198, 98, dlg, 2500);
    Handlers()[{group, WM_NCHITTEST}] = [](HWND, WPARAM, LPARAM) { return HTTRANSPARENT; };
    Drain();
    Log().clear();
    // The x is the dialog's 300, its border of 1, the button's 10 and 15 within the button, 326 in
    // all. The button must see only the last part, 15, and likewise 12 for y.
    plat::QueueMouseButton(300 + 1 + 10 + 15, 250 + 1 + 10 + 12, plat::MouseButton::Left, true);
    // At 100, 50 in the dialog's client area this is beyond the button, which ends at 60, 30, so
    // only the group lies over the dialog there.
    plat::QueueMouseButton(300 + 1 + 100, 250 + 1 + 50, plat::MouseButton::Right, true);
    Drain();
    ASSERT_EQ(Count(button, WM_LBUTTONDOWN), 1);
    for (const auto& l : Log())
        if (l.hwnd == button && l.msg == WM_LBUTTONDOWN) {
            EXPECT_EQ(LOWORD(l.lParam), 15);
            EXPECT_EQ(HIWORD(l.lParam), 12);
        }
    EXPECT_EQ(Count(dlg, WM_RBUTTONDOWN), 1) << "the transparent group box passes it on";
    EXPECT_EQ(Count(group, WM_RBUTTONDOWN), 0);

    EnableWindow(button, FALSE);
    Log().clear();
    plat::QueueMouseButton(300 + 1 + 10 + 15, 250 + 1 + 10 + 12, plat::MouseButton::Left, true);
    Drain();
    EXPECT_EQ(Count(button, WM_LBUTTONDOWN), 0);
    EXPECT_EQ(Count(dlg, WM_LBUTTONDOWN), 1) << "a disabled control's click goes to its parent";

    // A disabled owner and its children get nothing.
    HWND panel = Make("Rec", WS_CHILD | WS_VISIBLE, 31, 100, 82, 24, main, 234);
    EnableWindow(main, FALSE);
    Log().clear();
    // The click is aimed at the panel, which is itself enabled, and the move at main: a disabled
    // parent blocks both.
    plat::QueueMouseButton(40, 110, plat::MouseButton::Left, true);
    plat::QueueMouseMove(10, 10);
    Drain();
    EXPECT_EQ(Count(panel, WM_LBUTTONDOWN), 0);
    EXPECT_EQ(Count(main, WM_MOUSEMOVE), 0);
    EnableWindow(main, TRUE);
}

TEST_F(FocusTest, NullClassCursorLeavesTheCursorAndArrowClassSetsIt) {
    // The cast holds only while the headless backend is the installed one; it gives access to the
    // cursor last set.
    auto& backend = static_cast<plat::HeadlessBackend&>(plat::CurrentBackend());
    HWND main = MakeMain(); // class "Rec": no cursor
    ShowWindow(main, SW_SHOWNORMAL);
    // The pane covers 400 to 499 both ways, so the move to 100, 100 misses it and the one to 450,
    // 450 hits it.
    HWND pane = Make("RecArrow", WS_CHILD | WS_VISIBLE, 400, 400, 100, 100, main, -1);
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    plat::QueueMouseMove(100, 100);
    Drain();
    EXPECT_EQ(backend.Cursor(), plat::CursorShape::Wait) << "the wait cursor stays";
    plat::QueueMouseMove(450, 450);
    Drain();
    EXPECT_EQ(backend.Cursor(), plat::CursorShape::Arrow);
    EXPECT_EQ(Count(pane, WM_SETCURSOR), 1);
    EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
}

TEST_F(FocusTest, AltF4AndTheCloseRequestBecomeWmClose) {
    HWND main = MakeMain();
    ShowWindow(main, SW_SHOWNORMAL);
    plat::QueueKey(VK_F4, true, true, 0);
    Drain();
    EXPECT_EQ(Count(main, WM_CLOSE), 1);
    EXPECT_FALSE(IsWindow(main)) << "DefWindowProcA destroys on WM_CLOSE";

    HWND second = MakeMain();
    ShowWindow(second, SW_SHOWNORMAL);
    // The handler answers WM_CLOSE itself, so DefWindowProcA does not get to destroy the window.
    Handlers()[{second, WM_CLOSE}] = [](HWND, WPARAM, LPARAM) { return LRESULT(0); };
    plat::QueueCloseRequest();
    Drain();
    EXPECT_EQ(Count(second, WM_CLOSE), 1);
    EXPECT_TRUE(IsWindow(second)) << "the play screen keeps its window";
}

} // namespace
