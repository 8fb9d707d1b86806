/*
 * Covers the life of a window: the messages sent while it is created, its rectangles, moving and
 * resizing, text and enabling, and what remains once it is destroyed. Most checks create windows
 * through Make, clear the log, perform one operation and then compare counts or the order of
 * recorded messages. Two tests register a class with a procedure of their own, because they need
 * to observe or refuse WM_CREATE itself. Expected sizes follow from a border one pixel wide on
 * each side.
 */
#include "user_test_util.h"

#include <cstring>

using namespace w32;
using namespace usertest;

namespace {

class WindowsTest : public UserTest {};

TEST_F(WindowsTest, CreationSendsNcCreateCreateThenSizeForAVisibleChild) {
    HWND main = MakeMain();
    Log().clear();
    HWND pane = Make("Rec", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 368, 580, 105, main, -1);
    auto seq = MessagesOf(pane, {WM_NCCREATE, WM_CREATE, WM_SIZE});
    EXPECT_EQ(seq, (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE}));
    for (const auto& l : Log())
        if (l.hwnd == pane && l.msg == WM_SIZE) {
            EXPECT_EQ(LOWORD(l.lParam), 578) << "client width inside the 1-px border";
            EXPECT_EQ(HIWORD(l.lParam), 103);
        }

    Log().clear();
    HWND hidden = Make("Rec", WS_CHILD, 31, 100, 82, 24, main, 234);
    EXPECT_EQ(Count(hidden, WM_SIZE), 0) << "a hidden child is sized when first shown";
    ShowWindow(hidden, SW_SHOW);
    EXPECT_EQ(Count(hidden, WM_SIZE), 1);
    // The size was reported at the first show. Hiding and showing again changes nothing about it,
    // so the count stays at 1.
    ShowWindow(hidden, SW_HIDE);
    ShowWindow(hidden, SW_SHOW);
    EXPECT_EQ(Count(hidden, WM_SIZE), 1);
}

TEST_F(WindowsTest, ClientRectangleIsValidInsideWmCreate) {
    // The procedure has to be a plain function pointer, so its lambda can capture nothing and
    // reports through statics.
    static RECT seen;
    static bool dcValid;
    WNDCLASSA wc{};
    wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_CREATE) {
            GetClientRect(h, &seen);
            HDC dc = GetDC(h);
            dcValid = dc != nullptr;
            ReleaseDC(h, dc);
        }
        return DefWindowProcA(h, m, w, l);
    };
    wc.lpszClassName = "CreateProbe";
    RegisterClassA(&wc);
    HWND main = MakeMain();
    // The name differs in case from the registered one, because class names are matched without
    // regard to case. The border takes 2 from each dimension, which leaves a client area of 320 by
    // 358.
    Make("createprobe", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 322, 360, main, -1);
    EXPECT_EQ(seen.right, 320);
    EXPECT_EQ(seen.bottom, 358);
    EXPECT_TRUE(dcValid);
}

TEST_F(WindowsTest, WindowRectanglesAddBorderAndCaption) {
    HWND dlg = Make("Rec", WS_POPUP | WS_BORDER, 100, 50, 202, 102);
    HWND cap = Make("Rec", WS_POPUP | WS_CAPTION, 0, 0, 300, 200);
    HWND child = Make("Rec", WS_CHILD | WS_BORDER, 20, 30, 50, 40, dlg, 7);
    RECT r;
    GetClientRect(dlg, &r);
    EXPECT_EQ(r.right, 200);
    EXPECT_EQ(r.bottom, 100);
    GetClientRect(cap, &r);
    EXPECT_EQ(r.right, 298);
    // The height loses the two border rows and the caption, while the width above loses only the
    // two border columns.
    EXPECT_EQ(r.bottom, 200 - 2 - GetSystemMetrics(SM_CYCAPTION));
    GetWindowRect(child, &r);
    // The child's window rectangle on the screen: dialog at 100,50 plus its
    // 1-px border plus the child's position. Subtracting the dialog's window
    // rectangle and SM_CXBORDER gives client coordinates back.
    EXPECT_EQ(r.left, 100 + 1 + 20);
    EXPECT_EQ(r.top, 50 + 1 + 30);
    EXPECT_EQ(r.right - r.left, 50);
    RECT d;
    GetWindowRect(dlg, &d);
    // With the numbers used here this is 121 - 100 - 1 = 20, the x position the child was created
    // with.
    EXPECT_EQ(r.left - d.left - GetSystemMetrics(SM_CXBORDER), 20);
    EXPECT_EQ(GetDlgItem(dlg, 7), child);
    EXPECT_EQ(GetDlgItem(dlg, 8), nullptr);
    EXPECT_EQ(GetParent(child), dlg);
}

TEST_F(WindowsTest, DestroyTakesChildrenAndOwnedPopupsAndHandlesStayDead) {
    HWND main = MakeMain();
    HWND button = Make("Rec", WS_CHILD | WS_VISIBLE, 31, 100, 82, 24, main, 234);
    HWND dialog = Make("Rec", WS_POPUP | WS_BORDER, 100, 100, 200, 100, main);
    HWND control = Make("Rec", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, dialog, 1);
    Log().clear();
    // Destroying main alone has to take along its child, the popup it owns and the popup's own
    // control.
    EXPECT_TRUE(DestroyWindow(main));
    for (HWND h : {main, button, dialog, control}) {
        EXPECT_EQ(Count(h, WM_DESTROY), 1);
        EXPECT_FALSE(IsWindow(h));
    }
    // Owned popups go before their owner gets WM_DESTROY.
    std::vector<HWND> order;
    for (const auto& l : Log())
        if (l.msg == WM_DESTROY) order.push_back(l.hwnd);
    // Within each window tree the parent is told before its children, so dialog precedes control
    // and main precedes button.
    EXPECT_EQ(order, (std::vector<HWND>{dialog, control, main, button}));

    // Everything on a stale handle fails harmlessly, and no new window reuses it.
    Log().clear();
    EXPECT_FALSE(ShowWindow(button, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(button));
    EXPECT_FALSE(DestroyWindow(button));
    EXPECT_FALSE(SetWindowTextA(button, "x"));
    EXPECT_EQ(SetFocus(button), nullptr);
    EXPECT_FALSE(InvalidateRect(button, nullptr, TRUE));
    PAINTSTRUCT ps;
    EXPECT_EQ(BeginPaint(button, &ps), nullptr);
    // EndPaint is the exception among these calls and reports success on a dead handle, so a paint
    // handler that destroys its window can still finish normally.
    EXPECT_TRUE(EndPaint(button, &ps));
    EXPECT_EQ(GetDC(button), nullptr);
    EXPECT_EQ(SetTimer(button, 1, 100, nullptr), 0u);
    EXPECT_TRUE(Log().empty());
    // Each new window is destroyed at once, so any freed slot comes up for reuse while the handles
    // are compared with the four dead ones.
    for (int i = 0; i < 20; ++i) {
        HWND fresh = Make("Rec", WS_POPUP, 0, 0, 1, 1);
        EXPECT_TRUE(fresh != main && fresh != button && fresh != dialog && fresh != control);
        DestroyWindow(fresh);
    }
}

TEST_F(WindowsTest, CreateFailsForUnknownClassOrRefusingProcedure) {
    EXPECT_EQ(Make("NoSuchClass", WS_POPUP, 0, 0, 1, 1), nullptr);
    HWND main = MakeMain();
    EXPECT_EQ(Make("Rec", WS_CHILD, 0, 0, 1, 1, nullptr), nullptr) << "a child needs a parent";
    static int destroyed = 0;
    WNDCLASSA wc{};
    wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        // Returning -1 from WM_CREATE makes creation fail. The half-made window is still
        // destroyed, so the procedure sees one WM_DESTROY before the caller gets null.
        if (m == WM_CREATE) return -1;
        if (m == WM_DESTROY) ++destroyed;
        return DefWindowProcA(h, m, w, l);
    };
    wc.lpszClassName = "Refuses";
    RegisterClassA(&wc);
    EXPECT_EQ(Make("Refuses", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, main), nullptr);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(RegisterClassA(&wc), 0) << "a class name is registered once";
}

TEST_F(WindowsTest, MoveWindowResizesAndSendsSizeOnlyOnChange) {
    HWND dlg = Make("Rec", WS_POPUP | WS_BORDER | WS_VISIBLE, 0, 0, 202, 102);
    HWND pane = Make("Rec", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 100, 50, dlg, -1);
    HWND bar = Make("Rec", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, pane, -1);
    Drain();
    Log().clear();
    // CenterDialog: a move without a size change and without repaint.
    MoveWindow(dlg, 299, 249, 202, 102, FALSE);
    EXPECT_EQ(Count(dlg, WM_SIZE), 0);
    EXPECT_TRUE(Drain().empty()) << "nothing to repaint";
    RECT r;
    GetWindowRect(pane, &r);
    // Children follow their parent without being moved themselves: 299 for the dialog, 1 for its
    // border and 10 for the pane's position give 310.
    EXPECT_EQ(r.left, 299 + 1 + 10);
    // The pane places its scroll bar at its right edge, with repainting.
    int cx = GetSystemMetrics(SM_CXVSCROLL);
    // The pane's client area is 98 by 48. The bar's right edge falls at 99 and its rows run from
    // -1 to 49, so it covers the pane's border at the top, right and bottom.
    MoveWindow(bar, 98 - cx + 1, -1, cx, 50, TRUE);
    EXPECT_EQ(Count(bar, WM_SIZE), 1);
    GetClientRect(bar, &r);
    EXPECT_EQ(r.right, cx);
    EXPECT_EQ(r.bottom, 50);
    Drain();
    EXPECT_EQ(Count(bar, WM_PAINT), 1);
}

TEST_F(WindowsTest, TextAndEnabling) {
    HWND main = MakeMain();
    char buf[8];
    EXPECT_EQ(GetWindowTextA(main, buf, sizeof buf), 4);
    EXPECT_STREQ(buf, "Main");
    SetWindowTextA(main, "Orlemarch II");
    // The buffer of 8 holds seven characters and the terminating null, and the return value counts
    // only the characters. The full length of 12 is still reported by GetWindowTextLengthA.
    EXPECT_EQ(GetWindowTextA(main, buf, sizeof buf), 7) << "cut to the buffer";
    EXPECT_STREQ(buf, "Orlemar");
    EXPECT_EQ(GetWindowTextLengthA(main), 12);
    // EnableWindow returns whether the window was disabled before the call, so disabling an
    // enabled window gives FALSE and enabling it again gives TRUE.
    EXPECT_FALSE(EnableWindow(main, FALSE));
    EXPECT_FALSE(IsWindowEnabled(main));
    EXPECT_TRUE(EnableWindow(main, TRUE));
    EXPECT_TRUE(IsWindowEnabled(main));
}

} // namespace
