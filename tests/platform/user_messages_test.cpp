/*
 * Pins the order in which queued messages come out and how repeated ones merge. A test queues
 * posts, invalidations, timers or input, then calls Drain, which takes and dispatches until
 * nothing is left. The vector Drain returns shows what the queue delivered, while Log shows what
 * reached the window procedure, including messages that were sent and never queued. Time is
 * virtual, so Sleep moves timers by exact amounts.
 */
#include "user_test_util.h"

#include "user/input.h"
#include "w32/kernel.h"

using namespace w32;
using namespace usertest;

namespace {

class MessagesTest : public UserTest {};

TEST_F(MessagesTest, PostedBeforePaintBeforeTimer) {
    HWND main = MakeMain();
    ShowWindow(main, SW_SHOW);
    // Clears out the paint caused by showing the window, so that the second Drain returns only
    // what is set up below.
    Drain();
    SetTimer(main, 1, 100, nullptr);
    Sleep(150); // the timer is due
    InvalidateRect(main, nullptr, FALSE);
    PostMessageA(main, WM_COMMAND, 111, 0);
    PostMessageA(main, WM_COMMAND, 112, 0);

    std::vector<std::pair<UINT, WPARAM>> order;
    for (const auto& m : Drain())
        order.push_back({m.message, m.wParam});
    // The timer was due before anything else was requested, and the paint was requested before the
    // posts. The result therefore depends on the kind of message, and only the two commands keep
    // their order of arrival.
    std::vector<std::pair<UINT, WPARAM>> expected{
        {WM_COMMAND, 111}, {WM_COMMAND, 112}, {WM_PAINT, 0}, {WM_TIMER, 1}};
    EXPECT_EQ(order, expected);
}

TEST_F(MessagesTest, MessagePostedDuringPaintRunsBeforeTheNextPaint) {
    HWND main = MakeMain();
    ShowWindow(main, SW_SHOW);
    Drain();
    Handlers()[{main, WM_PAINT}] = [](HWND h, WPARAM, LPARAM) {
        PAINTSTRUCT ps;
        BeginPaint(h, &ps);
        // This has to follow BeginPaint, which validates the window. An invalidation made before
        // it would be absorbed by the paint already running, and no second WM_PAINT would come.
        InvalidateRect(h, nullptr, FALSE); // asks for another paint
        PostMessageA(h, WM_COMMAND, 1, 0);
        EndPaint(h, &ps);
        Handlers().erase({h, WM_PAINT});
        return LRESULT(0);
    };
    InvalidateRect(main, nullptr, FALSE);
    auto got = Drain();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].message, WM_PAINT);
    EXPECT_EQ(got[1].message, WM_COMMAND);
    EXPECT_EQ(got[2].message, WM_PAINT);
}

TEST_F(MessagesTest, InvalidationsCoalesceIntoOnePaintOfTheirUnion) {
    HWND main = MakeMain();
    ShowWindow(main, SW_SHOW);
    Drain();
    Log().clear();
    // The bounding box of the two runs from 10,10 to 120,60. That is what rcPaint has to report,
    // although the space between them was never invalidated.
    RECT a{10, 10, 20, 20}, b{100, 50, 120, 60};
    InvalidateRect(main, &a, FALSE);
    InvalidateRect(main, &b, TRUE);
    RECT painted{};
    BOOL erased = FALSE;
    Handlers()[{main, WM_PAINT}] = [&](HWND h, WPARAM, LPARAM) {
        PAINTSTRUCT ps;
        BeginPaint(h, &ps);
        painted = ps.rcPaint;
        EndPaint(h, &ps);
        return LRESULT(0);
    };
    Handlers()[{main, WM_ERASEBKGND}] = [&](HWND, WPARAM, LPARAM) {
        erased = TRUE;
        // A nonzero result tells BeginPaint that the background has been dealt with.
        return LRESULT(1);
    };
    Drain();
    EXPECT_EQ(Count(main, WM_PAINT), 1);
    EXPECT_TRUE(erased) << "one erasing invalidation makes the paint erase";
    EXPECT_EQ(painted.left, 10);
    EXPECT_EQ(painted.top, 10);
    EXPECT_EQ(painted.right, 120);
    EXPECT_EQ(painted.bottom, 60);
}

TEST_F(MessagesTest, TimerCoalescesAfterALongBusyWait) {
    HWND main = MakeMain();
    SetTimer(main, 1, 100, nullptr);
    // Counted from SetTimer, the single tick arrives at 1000 and the next is due at 1100. The
    // sleep of 99 stops at 1099 with no tick, and one more millisecond brings the second.
    Sleep(1000); // ten periods pass without a message loop
    Drain();
    EXPECT_EQ(Count(main, WM_TIMER), 1);
    Sleep(99);
    Drain();
    EXPECT_EQ(Count(main, WM_TIMER), 1) << "the next tick is one period after the last";
    Sleep(1);
    Drain();
    EXPECT_EQ(Count(main, WM_TIMER), 2);
    EXPECT_TRUE(KillTimer(main, 1));
    // The timer is already gone, so the second call reports failure.
    EXPECT_FALSE(KillTimer(main, 1));
    Sleep(500);
    Drain();
    EXPECT_EQ(Count(main, WM_TIMER), 2);
}

TEST_F(MessagesTest, IdleGetMessageJumpsVirtualTimeToTheNextTimer) {
    HWND main = MakeMain();
    DWORD start = GetTickCount();
    SetTimer(main, 1, 100, nullptr);
    MSG m;
    for (int i = 1; i <= 3; ++i) {
        // With nothing queued, GetMessageA moves the virtual clock to the next due time, so the
        // ticks come at 100, 200 and 300. The window is never shown, so no WM_PAINT can come
        // first.
        ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
        EXPECT_EQ(m.message, WM_TIMER);
        EXPECT_EQ(GetTickCount() - start, DWORD(100 * i)) << "ticks land exactly on the period";
    }
}

TEST_F(MessagesTest, MouseMovesCoalesceAndOtherInputKeepsOrder) {
    HWND main = MakeMain();
    ShowWindow(main, SW_SHOW);
    Drain();
    Log().clear();
    plat::QueueMouseMove(10, 10);
    plat::QueueMouseMove(20, 30);
    plat::QueueMouseButton(20, 30, plat::MouseButton::Left, true);
    plat::QueueMouseMove(40, 50);
    Drain();
    auto seq = MessagesOf(main, {WM_MOUSEMOVE, WM_LBUTTONDOWN});
    // The move to 20,30 replaces the one to 10,10. The button press ends that merging, so the move
    // to 40,50 stays a message of its own after it.
    EXPECT_EQ(seq, (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_MOUSEMOVE}));
    for (const auto& l : Log())
        if (l.hwnd == main && l.msg == WM_MOUSEMOVE) {
            EXPECT_TRUE((LOWORD(l.lParam) == 20 && HIWORD(l.lParam) == 30) ||
                        (LOWORD(l.lParam) == 40 && HIWORD(l.lParam) == 50));
        }
    EXPECT_EQ(Log().back().wParam, MK_LBUTTON) << "the button is still held";
}

TEST_F(MessagesTest, TranslateMessageMakesCharactersFromKeys) {
    HWND main = MakeMain();
    ShowWindow(main, SW_SHOW);
    Drain();
    Log().clear();
    // The typed value travels with the key press and becomes the WM_CHAR. A value of 0, as for the
    // left arrow, gives a WM_KEYDOWN and no character.
    struct Case {
        UINT vk;
        unsigned char typed;
    } keys[] = {{UINT(VK_ESCAPE), 27}, {'E', 'e'}, {'X', 'X'}, {UINT(VK_LEFT), 0}};
    for (auto k : keys) {
        plat::QueueKey(k.vk, true, false, k.typed);
        plat::QueueKey(k.vk, false, false, 0);
    }
    Drain();
    std::vector<WPARAM> chars, downs;
    for (const auto& l : Log()) {
        if (l.hwnd != main) continue;
        if (l.msg == WM_CHAR) chars.push_back(l.wParam);
        if (l.msg == WM_KEYDOWN) downs.push_back(l.wParam);
    }
    EXPECT_EQ(chars, (std::vector<WPARAM>{27, 'e', 'X'}));
    EXPECT_EQ(downs, (std::vector<WPARAM>{VK_ESCAPE, 'E', 'X', VK_LEFT}));
}

TEST_F(MessagesTest, QuitComesAfterPostedMessagesWithItsCode) {
    HWND main = MakeMain();
    // The quit is requested first but held back until the posted command has been taken.
    // GetMessageA then returns FALSE for WM_QUIT, with the exit code in wParam.
    PostQuitMessage(3);
    PostMessageA(main, WM_COMMAND, 1, 0);
    MSG m;
    EXPECT_TRUE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, WM_COMMAND);
    EXPECT_FALSE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, WM_QUIT);
    EXPECT_EQ(m.wParam, 3u);
}

TEST_F(MessagesTest, MessagesToADestroyedWindowAreDropped) {
    HWND main = MakeMain();
    PostMessageA(main, WM_COMMAND, 111, 0);
    DestroyWindow(main);
    EXPECT_FALSE(PostMessageA(main, WM_COMMAND, 112, 0));
    EXPECT_EQ(SendMessageA(main, WM_GETTEXTLENGTH, 0, 0), 0);
    // Nothing is left, so command 111, posted while the window was alive, was discarded along with
    // it.
    EXPECT_TRUE(Drain().empty());
}

} // namespace
