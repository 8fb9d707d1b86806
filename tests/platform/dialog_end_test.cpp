// A modal dialog ended while a later one still runs in a loop inside its own
// (two dialogs of one owner, the second opened from within the first's loop)
// hides at once: it takes no more input, so it must not stay on the screen
// over the one that does. Its loop returns its result once the inner one is
// done.
#include "controls_test_util.h"

using namespace w32;
using namespace controls_test;

namespace {

constexpr DWORD kDialog = WS_POPUP | WS_BORDER;

TemplateWriter OneButton(int x, int y) {
    TemplateWriter t(kDialog, x, y, 120, 50);
    t.Item("BUTTON", "&OK", IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 40, 20, 40, 14);
    return t;
}

class DialogEnd : public DialogTest {};

TEST_F(DialogEnd, AnEndedDialogUnderAnInnerLoopHidesAndReturnsAfterIt) {
    HWND main = MakeMain();
    ShowWindow(main, SW_SHOW);
    HWND outer = nullptr, inner = nullptr;
    INT_PTR innerResult = -1;
    TemplateWriter outerT = OneButton(20, 20), innerT = OneButton(40, 40);
    DialogHandler innerH = [&](HWND h, UINT msg, WPARAM wp, LPARAM) -> INT_PTR {
        if (msg == WM_INITDIALOG) inner = h;
        if (msg == WM_COMMAND) EndDialog(h, LOWORD(wp));
        return msg == WM_INITDIALOG;
    };
    DialogHandler outerH = [&](HWND h, UINT msg, WPARAM, LPARAM) -> INT_PTR {
        if (msg != WM_INITDIALOG) return 0;
        outer = h;
        // As a notice opened while a screen is painted inside another
        // dialog's loop: the second dialog of the same owner runs inside.
        PostMessageA(h, WM_USER, 0, 0);
        return 1;
    };
    DialogHandler opener = [&](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> INT_PTR {
        if (msg == WM_USER) {
            innerResult = Run(innerT, main, innerH);
            return 1;
        }
        return outerH(h, msg, wp, lp);
    };
    bool outerShownWhileEnded = true, innerShown = false;
    Step([&] { EndDialog(outer, 7); });
    Step([&] {
        outerShownWhileEnded = IsWindowVisible(outer) != 0;
        innerShown = IsWindowVisible(inner) != 0;
    });
    Key(VK_RETURN, 13); // the inner dialog still takes input
    EXPECT_EQ(Run(outerT, main, opener), 7);
    EXPECT_FALSE(outerShownWhileEnded);
    EXPECT_TRUE(innerShown);
    EXPECT_EQ(innerResult, IDOK);
}

} // namespace
