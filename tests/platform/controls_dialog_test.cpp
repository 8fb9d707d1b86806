/*
 * Drives modal dialogs with scripted input and checks what they return, where the focus goes and
 * which messages the owner gets. The calls that open a dialog block until it ends, so each test
 * first lines up its keys, clicks and Step callbacks, and only then calls Run. The callbacks run
 * while the dialog is up and copy what they see into locals of the test, which the checks read
 * after Run has returned. Most handlers come from EndOnCommand, which turns the id of a command
 * into the dialog's result. A script must therefore contain something that ends every dialog it
 * opens, or Run would not come back.
 */
#include "controls/dialog_manager.h"
#include "controls_test_util.h"

#include "w32/gdi.h"

using namespace w32;
using namespace controls_test;
using usertest::Count;

namespace {

constexpr DWORD kDialog = WS_POPUP | WS_BORDER;
// A control without this bit exists but is hidden, and a hidden control is passed over when the
// first focus is chosen, as item 6 shows in the first-focus test.
constexpr DWORD kShown = WS_VISIBLE;

// A dialog of two push buttons (10 "&Open", 11 "&Close") and a default
// button 12 "&Go".
TemplateWriter ThreeButtons(bool withDefault = true) {
    // Positions and sizes are in dialog units, which the size test below pins at two pixels each,
    // so this dialog's client area is 300 by 120 pixels.
    TemplateWriter t(kDialog, 20, 20, 150, 60);
    t.Item("BUTTON", "&Open", 10, kShown | WS_TABSTOP, 5, 5, 40, 14)
        .Item("BUTTON", "&Close", 11, kShown | WS_TABSTOP, 50, 5, 40, 14)
        .Item("button", "&Go", 12, kShown | WS_TABSTOP | (withDefault ? BS_DEFPUSHBUTTON : 0), 95,
              5, 40, 14);
    return t;
}

// Ends the dialog with the low word of every WM_COMMAND, after recording it.
DialogHandler EndOnCommand(std::vector<WPARAM>* log = nullptr) {
    // The log pointer is captured by value, so the vector it points to must outlive the Run that
    // uses this handler.
    return [log](HWND h, UINT msg, WPARAM wp, LPARAM) -> INT_PTR {
        // Escape and Enter also arrive as WM_COMMAND, with a zero high word. BN_CLICKED is zero
        // too, so IDCANCEL and IDOK pass this test just as real clicks do.
        if (msg != WM_COMMAND || HIWORD(wp) != BN_CLICKED) return 0;
        if (log) log->push_back(wp);
        EndDialog(h, LOWORD(wp));
        return 1;
    };
}

class DialogManager : public DialogTest {};

TEST_F(DialogManager, NestsThreeDeepAndReturnsEachResultInOrder) {
    HWND main = MakeMain();
    ShowWindow(main, SW_SHOW);
    std::vector<std::string> order;
    TemplateWriter outer = ThreeButtons(), middle = ThreeButtons(), inner = ThreeButtons();
    auto opener = [&](TemplateWriter* next, const char* name, DialogHandler nextHandler) {
        // The parameters of opener are gone by the time the handler runs, so next, name and
        // nextHandler are captured by value. Only the longer-lived order is used by reference.
        return [&, next, name, nextHandler](HWND h, UINT msg, WPARAM wp, LPARAM) -> INT_PTR {
            if (msg != WM_COMMAND) return 0;
            if (LOWORD(wp) == 10) {
                // The nested Run blocks inside the parent's WM_COMMAND, with the parent as owner.
                // The parent's loop goes on only after the child has ended and its result is
                // recorded.
                INT_PTR r = Run(*next, h, nextHandler);
                order.push_back(std::string(name) + " got " + std::to_string(r));
            } else {
                EndDialog(h, LOWORD(wp));
            }
            return 1;
        };
    };
    DialogHandler innerH = EndOnCommand();
    DialogHandler middleH = opener(&inner, "middle", innerH);
    DialogHandler outerH = opener(&middle, "outer", middleH);
    // Each scripted input goes to the dialog on top at that moment, so these lines must follow the
    // order in which the dialogs open and close.
    ClickControl(10); // outer opens middle
    ClickControl(10); // middle opens inner
    int depth = 0;
    Step([&] { depth = plat::ModalDepth(); });
    ClickControl(11); // inner ends with 11
    Key(VK_ESCAPE);   // middle ends with IDCANCEL
    ClickControl(11); // outer ends with 11
    INT_PTR r = Run(outer, main, outerH);
    EXPECT_EQ(r, 11);
    // Results unwind from the inside out: inner's 11 reaches middle first, then middle's IDCANCEL,
    // which is 2, reaches outer. Outer's own 11 is what the test's Run returns.
    std::vector<std::string> expected{"middle got 11", "outer got 2"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(depth, 3);
    EXPECT_EQ(plat::ModalDepth(), 0);
}

TEST_F(DialogManager, DisablesTheOwnerAndGivesItTheFocusBack) {
    HWND main = MakeMain();
    ShowWindow(main, SW_SHOW);
    SetFocus(main);
    // Showing and focusing main has already caused focus messages. They are drained and the log is
    // cleared so that the counts below cover only the dialog's opening and closing.
    usertest::Drain();
    usertest::Log().clear();
    bool disabledDuring = false, focusLeft = false;
    Step([&] {
        // These can only be read from inside the script, because the owner is enabled and focused
        // again by the time Run returns.
        disabledDuring = !IsWindowEnabled(main);
        focusLeft = GetFocus() != main;
    });
    Key(VK_ESCAPE);
    TemplateWriter t = ThreeButtons();
    EXPECT_EQ(Run(t, main, EndOnCommand()), IDCANCEL);
    EXPECT_TRUE(disabledDuring);
    EXPECT_TRUE(focusLeft);
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_EQ(GetFocus(), main);
    EXPECT_GE(Count(main, WM_KILLFOCUS), 1);
    EXPECT_GE(Count(main, WM_SETFOCUS), 1) << "the owner hears that it has the focus again";
}

TEST_F(DialogManager, EnterAndEscapeCommands) {
    struct Case {
        bool withDefault;
        // The id must be that of a control in ThreeButtons, since it goes straight to GetDlgItem.
        int focusId; // 0: leave the first tab stop focused
        UINT vk;
        int expected;
    };
    // Enter presses the focused push button rather than the one marked as default: with the focus
    // on 10 the result is 10 although 12 has BS_DEFPUSHBUTTON, and with the focus moved to 11 it
    // is 11. Escape gives IDCANCEL with or without a default button.
    for (Case c : {Case{true, 0, VK_ESCAPE, IDCANCEL}, Case{false, 0, VK_ESCAPE, IDCANCEL},
                   Case{true, 0, VK_RETURN, 10}, Case{true, 11, VK_RETURN, 11}}) {
        HWND main = MakeMain();
        ShowWindow(main, SW_SHOW);
        TemplateWriter t = ThreeButtons(c.withDefault);
        std::vector<WPARAM> got;
        DialogHandler end = EndOnCommand(&got);
        DialogHandler h = [&, c](HWND d, UINT msg, WPARAM wp, LPARAM lp) -> INT_PTR {
            if (msg == WM_INITDIALOG && c.focusId > 0) {
                SetFocus(GetDlgItem(d, c.focusId));
                // Zero tells the dialog manager that the handler has placed the focus itself. A
                // nonzero answer would move it to the first tab stop and undo the SetFocus.
                return 0;
            }
            return end(d, msg, wp, lp);
        };
        Key(c.vk);
        EXPECT_EQ(Run(t, main, h), c.expected) << "vk " << c.vk << " focus " << c.focusId;
        // One key press must give exactly one command; a second entry would mean the key was
        // handled twice.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(HIWORD(got[0]), BN_CLICKED);
        DestroyWindow(main);
    }
}

// An edit field is not a push button, so Enter looks for the dialog's default button and gives 12.
// Without one it gives IDOK, which is 1, even though no control here has that id.
TEST_F(DialogManager, EnterInAFieldGivesTheDefaultButtonOrIdOk) {
    for (bool withDefault : {true, false}) {
        TemplateWriter t(kDialog, 0, 0, 150, 60);
        t.Item("EDIT", "", 20, kShown | WS_TABSTOP, 5, 30, 100, 12)
            .Item("BUTTON", "&Go", 12, kShown | WS_TABSTOP | (withDefault ? BS_DEFPUSHBUTTON : 0),
                  95, 5, 40, 14);
        Key(VK_RETURN);
        EXPECT_EQ(Run(t, nullptr, EndOnCommand()), withDefault ? 12 : IDOK);
    }
}

TEST_F(DialogManager, FocusWithoutTabStopsStaysOnTheDialogSoEnterGivesIdOk) {
    TemplateWriter t(kDialog, 0, 0, 100, 40);
    // A static text cannot take the focus by Tab, so the dialog has no control to focus and none
    // to press.
    t.Item("STATIC", "Just a text", 3000, kShown, 5, 5, 80, 8);
    Key(VK_RETURN);
    EXPECT_EQ(Run(t, nullptr, EndOnCommand()), IDOK);
}

TEST_F(DialogManager, MnemonicsPressButtonsWithOrWithoutAlt) {
    HWND main = MakeMain();
    ShowWindow(main, SW_SHOW);
    TemplateWriter t = ThreeButtons();
    // The focus is on button 10, which does not want typed characters, so the bare letter is
    // matched against the mnemonics and presses "&Close".
    Key('C', 'c');
    EXPECT_EQ(Run(t, main, EndOnCommand()), 11);

    // With an edit field focused, the letter is typed; Alt+letter presses.
    TemplateWriter e(kDialog, 0, 0, 150, 60);
    e.Item("EDIT", "", 100, kShown | WS_TABSTOP, 5, 30, 100, 12)
        .Item("BUTTON", "&Close", 11, kShown | WS_TABSTOP, 50, 5, 40, 14);
    std::string typed;
    // This first letter must not end the dialog, or the Step after it would have no field to read.
    // It goes into the edit field, and only the later press with Alt is taken as a mnemonic.
    Key('C', 'c');
    // The string is sized to 64 zero bytes before the read, in that order because of the comma
    // operator. It keeps that length afterwards, so the check compares it as a C string up to the
    // first zero.
    Step([&] { typed = std::string(64, 0), GetDlgItemTextA(Top(), 100, typed.data(), 64); });
    Key('C', 'c', true);
    EXPECT_EQ(Run(e, main, EndOnCommand()), 11);
    EXPECT_STREQ(typed.c_str(), "c");
}

TEST_F(DialogManager, TabMovesAmongTabStopsAndArrowsWithinTheGroup) {
    TemplateWriter t(kDialog, 0, 0, 200, 60);
    // WS_GROUP starts a new group, so A and B form one and C and D the other. Arrow keys move
    // within a group and can reach B, which has no WS_TABSTOP and which Tab passes over.
    t.Item("BUTTON", "A", 1, kShown | WS_TABSTOP | WS_GROUP, 5, 5, 30, 14)
        .Item("BUTTON", "B", 2, kShown, 40, 5, 30, 14)
        .Item("BUTTON", "C", 3, kShown | WS_TABSTOP | WS_GROUP, 75, 5, 30, 14)
        .Item("BUTTON", "D", 4, kShown | WS_TABSTOP | WS_DISABLED, 110, 5, 30, 14);
    std::vector<int> seen;
    auto note = [&] { seen.push_back(GetDlgCtrlID(GetFocus())); };
    Step(note);
    Key(VK_TAB), Step(note);   // A -> C (B is no tab stop)
    Key(VK_TAB), Step(note);   // C -> A (D is disabled)
    Key(VK_RIGHT), Step(note); // A -> B in A's group
    Key(VK_RIGHT), Step(note); // B -> A, wrapping inside the group
    // Shift is pressed in a step of its own so that it is already down when Tab is handled, and it
    // is released before Escape. Going back from A wraps to the end, where D is disabled, so the
    // focus lands on C.
    Step([] { plat::QueueKey(VK_SHIFT, true, false, 0); });
    Key(VK_TAB), Step(note); // Shift+Tab: A -> C
    Step([] { plat::QueueKey(VK_SHIFT, false, false, 0); });
    Key(VK_ESCAPE);
    Run(t, nullptr, EndOnCommand());
    // The first 1 is the focus on opening; the other five follow the five key presses in turn.
    std::vector<int> expected{1, 3, 1, 2, 1, 3};
    EXPECT_EQ(seen, expected);
}

TEST_F(DialogManager, InitDialogResultDecidesTheFirstFocus) {
    TemplateWriter t(kDialog, 0, 0, 200, 60);
    // The first candidates are ruled out one by one: the text is no tab stop and button 6 is not
    // visible, so the combo box 202 is the first control that can take the focus.
    t.Item("STATIC", "Pick:", 5, kShown, 5, 5, 30, 8)
        .Item("BUTTON", "Hidden", 6, WS_TABSTOP, 5, 20, 30, 14)
        .Item("COMBOBOX", "", 202, kShown | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, 40, 5, 80,
              56)
        .Item("BUTTON", "&OK", 1, kShown | WS_TABSTOP | BS_DEFPUSHBUTTON, 130, 5, 30, 14);
    for (bool keep : {false, true}) {
        int focus = 0;
        Step([&] { focus = GetDlgCtrlID(GetFocus()); });
        Key(VK_ESCAPE);
        Run(t, nullptr, [keep](HWND h, UINT msg, WPARAM wp, LPARAM) -> INT_PTR {
            if (msg == WM_INITDIALOG) {
                // With keep set, the handler focuses button 1 and answers 0, so the choice stands.
                // Otherwise it answers 1 and the dialog manager picks 202.
                if (keep) SetFocus(GetDlgItem(h, 1));
                return keep ? 0 : 1;
            }
            // A combo box sends its own notifications as WM_COMMAND, so the id is checked before
            // the dialog is ended.
            if (msg == WM_COMMAND && LOWORD(wp) == IDCANCEL) EndDialog(h, 2);
            return 0;
        });
        EXPECT_EQ(focus, keep ? 1 : 202);
    }
}

TEST_F(DialogManager, DestroyingTheMainWindowInsideNestedDialogsEndsEveryLoop) {
    HWND main = MakeMain();
    ShowWindow(main, SW_SHOW);
    TemplateWriter outer = ThreeButtons(), inner = ThreeButtons();
    // 99 is a value the test does not expect from any path, so the later check for 0 proves that
    // the inner Run came back and stored its result.
    INT_PTR innerResult = 99;
    HWND outerDialog = nullptr;
    BOOL lateEnd = TRUE;
    DialogHandler innerH = [&](HWND h, UINT msg, WPARAM wp, LPARAM) -> INT_PTR {
        if (msg == WM_COMMAND && LOWORD(wp) == 11) {
            // Main owns the outer dialog, which owns the inner one, so destroying main takes both
            // with it while their loops are still on the stack. Each loop must notice that its
            // dialog is gone and return 0.
            DestroyWindow(main); // as a fatal data-file error does
            PostQuitMessage(3);
            // By now h is no longer a window, so the call must fail instead of setting a result.
            // lateEnd starts as TRUE so that the FALSE checked below can only come from here.
            lateEnd = EndDialog(h, 1);
        }
        return msg == WM_COMMAND;
    };
    DialogHandler outerH = [&](HWND h, UINT msg, WPARAM wp, LPARAM) -> INT_PTR {
        if (msg == WM_INITDIALOG) outerDialog = h;
        if (msg == WM_COMMAND && LOWORD(wp) == 10) innerResult = Run(inner, h, innerH);
        return msg == WM_COMMAND;
    };
    ClickControl(10);
    ClickControl(11);
    INT_PTR outerResult = Run(outer, main, outerH);
    EXPECT_EQ(innerResult, 0);
    EXPECT_EQ(outerResult, 0);
    EXPECT_FALSE(IsWindow(outerDialog));
    EXPECT_FALSE(lateEnd) << "EndDialog on a dialog already destroyed";
    // Calls on the dead handle must fail quietly, with FALSE or 0, because a program may still
    // hold it after the window has gone.
    EXPECT_FALSE(EndDialog(outerDialog, 1));
    EXPECT_FALSE(SetDlgItemTextA(outerDialog, 10, "x"));
    EXPECT_EQ(SendDlgItemMessageA(outerDialog, 10, BM_GETCHECK, 0, 0), 0);
    // The nested loops may not swallow WM_QUIT. It must still be in the queue, last and with the
    // exit code 3, or the program's main loop would never end.
    auto left = usertest::Drain();
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.back().message, WM_QUIT) << "WM_QUIT is kept for the main loop";
    EXPECT_EQ(left.back().wParam, 3u);
}

TEST_F(DialogManager, WithoutAProcedureOkAndCancelEndTheDialog) {
    TemplateWriter t = ThreeButtons();
    Key(VK_ESCAPE);
    // With a null procedure nobody calls EndDialog, so the built-in handling of IDCANCEL must end
    // the dialog itself.
    EXPECT_EQ(DialogBoxIndirectParamA(nullptr, t.Template(), nullptr, nullptr, 0), IDCANCEL);
}

TEST_F(DialogManager, UnknownControlClassFailsWithMinusOne) {
    TemplateWriter t(kDialog, 0, 0, 100, 40);
    t.Item("NOSUCHCLASS", "", 1, kShown, 0, 0, 10, 10);
    // Creation fails before any loop starts, so no input is scripted. The result is -1 and not 0,
    // which lets a caller tell this from a dialog whose owner was destroyed.
    EXPECT_EQ(Run(t, nullptr, EndOnCommand()), -1);
    EXPECT_EQ(DialogBoxParamA(nullptr, "DetailsEnemy", nullptr, TestDialogProc, 0), -1);
}

TEST_F(DialogManager, SizesAreTwoPixelsPerUnitWithABorder) {
    // A horizontal unit is a quarter of the low word and a vertical unit an eighth of the high
    // word: 8 / 4 and 16 / 8 both give two pixels.
    EXPECT_EQ(GetDialogBaseUnits(), LONG(MAKELONG(8, 16)));
    TemplateWriter t(kDialog, 16, 114, 100, 50);
    t.Item("BUTTON", "&OK", 1, kShown, 10, 20, 38, 14);
    RECT dlg{}, ok{}, client{};
    DialogHandler h = [&](HWND d, UINT msg, WPARAM wp, LPARAM) -> INT_PTR {
        if (msg == WM_INITDIALOG) {
            // Window rectangles are in screen pixels and include the border, while the client
            // rectangle starts at 0, 0 inside it.
            GetWindowRect(d, &dlg);
            GetClientRect(d, &client);
            GetWindowRect(GetDlgItem(d, 1), &ok);
        }
        if (msg == WM_COMMAND) EndDialog(d, 1);
        return 0;
    };
    Key(VK_ESCAPE);
    Run(t, nullptr, h);
    EXPECT_EQ(client.right, 200);
    EXPECT_EQ(client.bottom, 100);
    EXPECT_EQ(dlg.left, 32);
    EXPECT_EQ(dlg.top, 228);
    // 100 units make a client width of 200 pixels, and the one-pixel border on each side makes
    // 202. The same border is why 1 is taken off when the button's offset is checked below.
    EXPECT_EQ(dlg.right - dlg.left, 202);
    EXPECT_EQ(ok.left - dlg.left - 1, 20) << "control x in client pixels";
    EXPECT_EQ(ok.top - dlg.top - 1, 40);
    EXPECT_EQ(ok.right - ok.left, 76);
}

TEST_F(DialogManager, DlgItemTextAndNumbers) {
    TemplateWriter t(kDialog, 0, 0, 100, 40);
    t.Item("STATIC", "", 7, kShown, 0, 0, 50, 8);
    std::vector<std::string> shown;
    DialogHandler h = [&](HWND d, UINT msg, WPARAM, LPARAM) -> INT_PTR {
        if (msg != WM_INITDIALOG) return 0;
        char buf[32];
        for (auto [v, s] :
             {std::pair<UINT, BOOL>{UINT(-5), TRUE}, {UINT(-5), FALSE}, {42, FALSE}}) {
            SetDlgItemInt(d, 7, v, s);
            GetDlgItemTextA(d, 7, buf, sizeof buf);
            shown.push_back(buf);
        }
        SetDlgItemTextA(d, 7, "a long text");
        // The size of 5 counts the terminating zero, so four characters fit and the text is cut to
        // "a lo".
        GetDlgItemTextA(d, 7, buf, 5);
        shown.push_back(buf);
        // For a control that does not exist the call returns 0 and empties the buffer, which still
        // held "a lo" from the read before.
        EXPECT_EQ(GetDlgItemTextA(d, 99, buf, sizeof buf), 0u);
        EXPECT_STREQ(buf, "");
        // Ending the dialog from WM_INITDIALOG is allowed and makes Run return without any
        // scripted input.
        EndDialog(d, 1);
        return 1;
    };
    Run(t, nullptr, h);
    std::vector<std::string> expected{"-5", "4294967291", "42", "a lo"};
    EXPECT_EQ(shown, expected);
}

TEST_F(DialogManager, CtlColorDlgBrushPaintsTheBackground) {
    TemplateWriter t(kDialog, 100, 100, 50, 30);
    COLORREF seen = 0, plain = 0;
    for (bool white : {true, false}) {
        Step([&] {
            // The dialog has no controls and is 100 by 60 pixels inside, so a point 20 pixels in
            // from its corner shows pure background.
            const auto& screen = plat::ComposeScreen();
            RECT r;
            GetWindowRect(Top(), &r);
            (white ? seen : plain) = plat::ColorFromPixel(screen.Row(r.top + 20)[r.left + 20]);
        });
        Key(VK_ESCAPE);
        Run(t, nullptr, [white](HWND d, UINT msg, WPARAM, LPARAM) -> INT_PTR {
            // In the second pass the message is answered with 0, which leaves the dialog its
            // default background. That colour must be neither white nor black.
            if (msg == WM_CTLCOLORDLG && white)
                return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
            if (msg == WM_COMMAND) EndDialog(d, 2);
            return 0;
        });
    }
    EXPECT_EQ(seen, RGB(255, 255, 255));
    EXPECT_NE(plain, RGB(255, 255, 255));
    EXPECT_NE(plain, RGB(0, 0, 0));
}

TEST_F(DialogManager, RunsInsideTheOwnersPaintAndKeepsItsTimerGoing) {
    HWND main = MakeMain();
    ShowWindow(main, SW_SHOW);
    // Any paint message left from showing the window is used up before the handler below is
    // installed, so that the paint forced later is the one that opens the box.
    usertest::Drain();
    TemplateWriter t = ThreeButtons();
    INT_PTR result = 0;
    int paintsInside = 0;
    // The your-turn box opens between BeginPaint and EndPaint.
    bool opened = false;
    // The handler refers to locals of this test, so it is removed again before they go out of
    // scope.
    usertest::Handlers()[{main, WM_PAINT}] = [&](HWND h, WPARAM, LPARAM) {
        PAINTSTRUCT ps;
        BeginPaint(h, &ps);
        // The flag is set before Run, so a further WM_PAINT for main, during the box or after it,
        // does not open a second one.
        if (!opened) {
            opened = true;
            result = Run(t, h, EndOnCommand());
        }
        EndPaint(h, &ps);
        return LRESULT(0);
    };
    SetTimer(main, 1, 100, nullptr);
    usertest::Log().clear();
    Step([&] { paintsInside = usertest::Count(main, WM_PAINT); });
    // At 100 ms a tick, a second allows about ten; the check asks for five to leave room for a
    // slow machine.
    Wait(1000);
    Key(VK_RETURN);
    InvalidateRect(main, nullptr, FALSE);
    // UpdateWindow sends WM_PAINT directly, so this call returns only after the box has opened,
    // run its script and closed. Both result and the timer count are final by then.
    UpdateWindow(main);
    KillTimer(main, 1);
    EXPECT_EQ(result, 10);
    // The one paint is the one that opened the box. A second would mean the dialog's loop kept
    // sending WM_PAINT to an owner that has not finished painting.
    EXPECT_EQ(paintsInside, 1);
    usertest::Handlers().erase({main, WM_PAINT});
    EXPECT_GE(usertest::Count(main, WM_TIMER), 5) << "the owner's timer ticks while the box is up";
}

// The game calls SetFocus(dialog) after each message box it shows.
TEST_F(DialogManager, FocusOnTheDialogGoesToItsLastFocusedControl) {
    TemplateWriter t = ThreeButtons();
    std::vector<int> seen;
    // The click moves the focus to 11, and the handler ignores that command so the dialog stays
    // open. Falling back to the first tab stop would give 10 instead.
    ClickControl(11);
    Step([&] {
        SetFocus(Top());
        seen.push_back(GetDlgCtrlID(GetFocus()));
    });
    Key(VK_ESCAPE);
    Run(t, nullptr, [](HWND h, UINT msg, WPARAM wp, LPARAM) -> INT_PTR {
        if (msg == WM_COMMAND && LOWORD(wp) == IDCANCEL) EndDialog(h, 2);
        return 0;
    });
    EXPECT_EQ(seen, std::vector<int>{11});
}

// A second copy of the game asks the first to come forward (SetForegroundWindow
// on its main window, which a dialog has disabled): the dialog stays active
// with its focus where it was, whether or not the program had the desktop.
TEST_F(DialogManager, BroughtForwardTheProgramKeepsItsDialogAndItsFocus) {
    HWND main = MakeMain();
    ShowWindow(main, SW_SHOW);
    TemplateWriter t = ThreeButtons();
    std::vector<int> focused;
    std::vector<bool> dialogActive;
    auto note = [&] {
        focused.push_back(GetDlgCtrlID(GetFocus()));
        // Both parts are needed: main must not have become active, and the window that is active
        // must be one that accepts input.
        dialogActive.push_back(GetActiveWindow() != main && IsWindowEnabled(GetActiveWindow()));
    };
    ClickControl(11);
    Step([&] { SetForegroundWindow(main); });
    Step(note);
    // The second round repeats the request while the program is in the background. The raise comes
    // before the focus event, in the order a desktop would deliver them.
    Step([] { plat::QueueAppFocus(false); });
    Step([&] {
        SetForegroundWindow(main);
        plat::QueueAppFocus(true); // the desktop gives the raised window its focus
    });
    Step(note);
    Key(VK_ESCAPE);
    Run(t, main, [](HWND h, UINT msg, WPARAM wp, LPARAM) -> INT_PTR {
        if (msg == WM_COMMAND && LOWORD(wp) == IDCANCEL) EndDialog(h, 2);
        return 0;
    });
    EXPECT_EQ(focused, (std::vector<int>{11, 11}));
    EXPECT_EQ(dialogActive, (std::vector<bool>{true, true}));
}

TEST_F(DialogManager, CloseRequestGivesIdCancel) {
    TemplateWriter t = ThreeButtons();
    // The request is made from a step so that it arrives while the dialog is open. It must reach
    // the handler as a WM_COMMAND with IDCANCEL, since EndOnCommand reacts to nothing else.
    Step([] { plat::QueueCloseRequest(); });
    EXPECT_EQ(Run(t, nullptr, EndOnCommand()), IDCANCEL);
}

} // namespace
