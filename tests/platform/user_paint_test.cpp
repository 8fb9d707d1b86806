/*
 * Checks which windows get WM_PAINT, in what order, and which pixels change as a result. Tests
 * create windows whose class brush is grey or white, drain the first paints, install a WM_PAINT
 * handler where they need one, and then invalidate, hide, move or destroy something. Results are
 * read from the message log, from a top-level window's own surface through Pixel, or from the
 * composed screen. The last test watches how often the headless backend presents while a paint is
 * in progress.
 */
#include "user_test_util.h"

#include "backend/headless/headless_backend.h"
#include "user/input.h"
#include "user/screen.h"
#include "user/window.h"
#include "w32/gdi.h"
#include "w32/kernel.h"

using namespace w32;
using namespace usertest;

namespace {

class PaintTest : public UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        static bool registered = false;
        // SetUp runs before each test, but a class name can be registered only once in a process,
        // hence the static flag.
        if (!registered) {
            registered = true;
            WNDCLASSA wc{};
            wc.lpfnWndProc = RecordingProc;
            wc.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
            wc.lpszClassName = "RecGray";
            RegisterClassA(&wc);
            wc.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
            wc.lpszClassName = "RecWhite";
            RegisterClassA(&wc);
        }
    }
    static std::uint32_t Pixel(HWND top, int x, int y) {
        // Needs a top-level window, since children draw into the surface of the window that
        // contains them. Coordinates count from the window's outer corner, so a border shifts
        // client positions by one pixel.
        return plat::FindWindowOf(top)->surface->Row(y)[x];
    }
    // Paints with a handler that fills its whole client black through the paint DC.
    static void PaintBlackOnPaint(HWND h) {
        Handlers()[{h, WM_PAINT}] = [](HWND hwnd, WPARAM, LPARAM) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            RECT all;
            // Fills the whole client area and not just rcPaint, so that pixels left unchanged show
            // the clipping of the paint DC.
            GetClientRect(hwnd, &all);
            FillRect(dc, &all, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            EndPaint(hwnd, &ps);
            return LRESULT(0);
        };
    }
};

constexpr std::uint32_t kGray = 0xC0C0C0, kWhite = 0xFFFFFF, kBlack = 0x000000;

TEST_F(PaintTest, UpdateWindowPaintsSynchronouslyAndErasesWithTheClassBrush) {
    HWND main = Make("RecGray", WS_POPUP, 0, 0, 800, 600);
    ShowWindow(main, SW_SHOWNORMAL);
    bool paintedInside = false;
    Handlers()[{main, WM_PAINT}] = [&](HWND h, WPARAM, LPARAM) {
        paintedInside = true;
        PAINTSTRUCT ps;
        BeginPaint(h, &ps);
        PostMessageA(h, WM_COMMAND, 111, 0); // the front end's first command
        EndPaint(h, &ps);
        return LRESULT(0);
    };
    UpdateWindow(main);
    EXPECT_TRUE(paintedInside) << "WM_PAINT came inside UpdateWindow";
    // The handler draws nothing, so the grey can only come from BeginPaint erasing with the class
    // brush. The two points are opposite corners of the 800 by 600 window.
    EXPECT_EQ(Pixel(main, 0, 0), kGray);
    EXPECT_EQ(Pixel(main, 799, 599), kGray);
    auto got = Drain();
    ASSERT_EQ(got.size(), 1u) << "the window is valid now; only the posted command is left";
    EXPECT_EQ(got[0].message, WM_COMMAND);
    EXPECT_EQ(got[0].wParam, 111u);
}

TEST_F(PaintTest, PaintDcIsClippedToTheUpdateRegion) {
    HWND main = Make("RecGray", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100);
    Drain();
    PaintBlackOnPaint(main);
    RECT part{10, 10, 20, 20};
    InvalidateRect(main, &part, FALSE);
    Drain();
    // The right and bottom edges of a rectangle are exclusive. Invalidating 10 to 20 turns pixels
    // 10 to 19 black, while 20 and 9 keep the grey of the first paint.
    EXPECT_EQ(Pixel(main, 10, 10), kBlack);
    EXPECT_EQ(Pixel(main, 19, 19), kBlack);
    EXPECT_EQ(Pixel(main, 20, 20), kGray);
    EXPECT_EQ(Pixel(main, 9, 10), kGray);
    // GetDC is not clipped to any update region.
    HDC dc = GetDC(main);
    RECT all{0, 0, 200, 100};
    FillRect(dc, &all, reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(main, dc);
    EXPECT_EQ(Pixel(main, 150, 90), kWhite);
}

TEST_F(PaintTest, ParentPaintsBeforeChildAndInvalidatingParentRepaintsChildren) {
    HWND dlg = Make("RecGray", WS_POPUP | WS_BORDER | WS_VISIBLE, 100, 100, 202, 102);
    HWND pane = Make("RecWhite", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 50, 30, dlg, 5);
    Make("RecWhite", WS_CHILD | WS_VISIBLE, 150, 60, 20, 20, dlg, 6); // not under the area
    Drain();
    PaintBlackOnPaint(dlg); // the dialog blits over its children's areas
    Log().clear();
    // In client coordinates the pane covers 10,10 to 60,40 and so meets this area, while the other
    // child starts at 150,60 and does not.
    RECT overPane{0, 0, 40, 40};
    InvalidateRect(dlg, &overPane, TRUE);
    Drain();
    std::vector<HWND> paints;
    for (const auto& l : Log())
        if (l.msg == WM_PAINT) paints.push_back(l.hwnd);
    EXPECT_EQ(paints, (std::vector<HWND>{dlg, pane})) << "the child not under the area is left";
    // The pane erased after the dialog's black fill and drew its border.
    EXPECT_EQ(Pixel(dlg, 1 + 10 + 1, 1 + 10 + 1), kWhite);
    // The dialog's border adds 1 to client positions, so the pane's corner is surface pixel 11,11
    // and its first client pixel is 12,12. Pixel 6,6 lies in the dialog before the pane begins.
    EXPECT_EQ(Pixel(dlg, 1 + 10, 1 + 10), kBlack) << "border pixel";
    EXPECT_EQ(Pixel(dlg, 1 + 5, 1 + 5), kBlack) << "dialog area outside the pane";
}

TEST_F(PaintTest, HidingAHiddenWindowInvalidatesNothing) {
    HWND dlg = Make("RecGray", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100);
    HWND placeholder = Make("RecWhite", WS_CHILD | WS_VISIBLE, 10, 10, 30, 30, dlg, 2100);
    Drain();
    Log().clear();
    // The game hides its placeholder in every WM_PAINT: the first hide makes
    // one more paint of what lay under it, the later ones none.
    Handlers()[{dlg, WM_PAINT}] = [&](HWND h, WPARAM, LPARAM) {
        PAINTSTRUCT ps;
        BeginPaint(h, &ps);
        ShowWindow(placeholder, SW_HIDE);
        EndPaint(h, &ps);
        return LRESULT(0);
    };
    // The first paint hides the child and so invalidates the area below it, which brings the
    // second paint. There the child is already hidden and nothing more is invalidated. If a
    // repeated hide did invalidate, Drain would never finish.
    InvalidateRect(dlg, nullptr, TRUE);
    Drain();
    EXPECT_EQ(Count(dlg, WM_PAINT), 2);
    // ShowWindow returns whether the window was visible before the call.
    EXPECT_EQ(ShowWindow(placeholder, SW_HIDE), FALSE);
    EXPECT_TRUE(Drain().empty());
}

TEST_F(PaintTest, ClosingADialogRepaintsWhatWasUnderIt) {
    HWND main = Make("RecGray", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600);
    Drain();
    HWND dlg = Make("RecWhite", WS_POPUP | WS_BORDER | WS_VISIBLE, 300, 250, 200, 100, main);
    Drain();
    RECT painted{};
    Handlers()[{main, WM_PAINT}] = [&](HWND h, WPARAM, LPARAM) {
        PAINTSTRUCT ps;
        BeginPaint(h, &ps);
        painted = ps.rcPaint;
        EndPaint(h, &ps);
        return LRESULT(0);
    };
    Log().clear();
    DestroyWindow(dlg);
    Drain();
    EXPECT_EQ(Count(main, WM_PAINT), 1);
    // The dialog stood at 300,250 and measured 200 by 100, so it uncovers the area up to 500,350.
    // The main window lies at 0,0 without a border, so its client coordinates equal screen
    // coordinates.
    EXPECT_EQ(painted.left, 300);
    EXPECT_EQ(painted.top, 250);
    EXPECT_EQ(painted.right, 500);
    EXPECT_EQ(painted.bottom, 350);
}

TEST_F(PaintTest, ScreenComposesTopLevelsInZOrder) {
    HWND main = Make("RecGray", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600);
    HWND dlg = Make("RecWhite", WS_POPUP | WS_VISIBLE | WS_BORDER, 300, 250, 200, 100, main);
    Drain();
    ASSERT_TRUE(IsWindowVisible(main));
    const plat::Surface& screen = plat::ComposeScreen();
    EXPECT_EQ(screen.Row(10)[10], kGray);
    EXPECT_EQ(screen.Row(250)[300], kBlack) << "the dialog's border";
    EXPECT_EQ(screen.Row(300)[400], kWhite);
    ShowWindow(dlg, SW_HIDE);
    // There is no Drain after the hide. The main window's own surface still holds its grey under
    // the dialog, so composing shows it without a repaint.
    EXPECT_EQ(plat::ComposeScreen().Row(300)[400], kGray);
}

// Where no window lies the screen is black, also where a window that covered
// it has been hidden or moved, and a window over the whole screen hides
// everything under it.
TEST_F(PaintTest, ScreenIsBlackWhereNoShownWindowLies) {
    Make("RecWhite", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    Drain();
    EXPECT_EQ(plat::ComposeScreen().Row(50)[50], kWhite);
    EXPECT_EQ(plat::ComposeScreen().Row(300)[400], kBlack);
    HWND big = Make("RecGray", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600);
    Drain();
    EXPECT_EQ(plat::ComposeScreen().Row(50)[50], kGray);
    EXPECT_EQ(plat::ComposeScreen().Row(599)[799], kGray);
    // At -1,-1 the window reaches only to column 798 and row 598, which leaves pixel 799,599
    // without a window over it.
    MoveWindow(big, -1, -1, 800, 600, TRUE);
    Drain();
    EXPECT_EQ(plat::ComposeScreen().Row(599)[799], kBlack) << "one column and row uncovered";
    EXPECT_EQ(plat::ComposeScreen().Row(50)[50], kGray);
    ShowWindow(big, SW_HIDE);
    EXPECT_EQ(plat::ComposeScreen().Row(50)[50], kWhite);
    EXPECT_EQ(plat::ComposeScreen().Row(300)[400], kBlack);
}

TEST_F(PaintTest, PaintDcOutlivesItsWindow) {
    // A dialog destroyed while its own paint is still running: EndPaint
    // afterwards is harmless and the DC's surface is still there.
    HWND main = Make("RecGray", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    Drain();
    PAINTSTRUCT ps;
    InvalidateRect(main, nullptr, FALSE);
    HDC dc = BeginPaint(main, &ps);
    ASSERT_NE(dc, nullptr);
    DestroyWindow(main);
    RECT r{0, 0, 10, 10};
    // The pixels are not checked. The point is that drawing through the DC still works once the
    // window is gone.
    FillRect(dc, &r, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_TRUE(EndPaint(main, &ps));
}

} // namespace

namespace {

TEST_F(PaintTest, BusyWaitsPresentFramesButDispatchNothing) {
    auto backend = std::make_unique<plat::HeadlessBackend>();
    // Ownership passes to InstallBackend on the next line, so this pointer is kept for reading the
    // present count and is good only while that backend stays installed.
    auto* headless = backend.get();
    plat::InstallBackend(std::move(backend));
    HWND main = Make("RecGray", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600);
    Drain();
    Log().clear();
    // A scene drawn inside its own WM_PAINT with pauses between frames: every
    // pause shows the frame drawn so far.
    PAINTSTRUCT ps;
    InvalidateRect(main, nullptr, FALSE);
    HDC dc = BeginPaint(main, &ps);
    int before = headless->PresentCount();
    for (int frame = 0; frame < 3; ++frame) {
        // The black square moves ten pixels per frame, from 0 to 10 to 20, so there is new drawing
        // before each pause and each one presents once.
        RECT r{frame * 10, 0, frame * 10 + 10, 10};
        FillRect(dc, &r, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        plat::QueueMouseButton(5, 5, plat::MouseButton::Left, true); // clicked meanwhile
        Sleep(500);
    }
    EXPECT_EQ(headless->PresentCount() - before, 3);
    EndPaint(main, &ps);
    EXPECT_EQ(Count(main, WM_LBUTTONDOWN), 0) << "nothing is dispatched during the waits";
    Drain();
    EXPECT_EQ(Count(main, WM_LBUTTONDOWN), 3) << "the clicks arrive afterwards";
    // This first pause lets anything still undisplayed be presented, so that the count taken next
    // is settled and the second pause has nothing to show.
    Sleep(10);
    int idle = headless->PresentCount();
    Sleep(10);
    EXPECT_EQ(headless->PresentCount(), idle) << "nothing new drawn, nothing presented";
}

} // namespace
