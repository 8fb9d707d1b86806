/*
 * Drives MessageBoxA from inside its own wait for input. Run installs a headless backend whose
 * idle handler hands the active window to the test's action, and the key or click queued there
 * ends the box and decides the result. The box handle stays in box_, so a test can check after the
 * call that the window is gone.
 */
#include "user_test_util.h"

#include "backend/headless/headless_backend.h"
#include "gdi/picture.h"
#include "user/input.h"
#include "user/screen.h"
#include "w32/controls.h"

#include <functional>

using namespace w32;
using namespace usertest;

namespace {

// Runs MessageBoxA with `act` performed once the box is up and idle.
class MessageBoxTest : public UserTest {
  protected:
    int Run(HWND owner, const char* text, const char* caption, UINT type,
            std::function<void(HWND box)> act) {
        auto backend = std::make_unique<plat::HeadlessBackend>();
        bool acted = false;
        backend->SetIdleHandler([&] {
            if (acted) return false;
            acted = true;
            box_ = GetActiveWindow();
            act(box_);
            return true;
        });
        plat::InstallBackend(std::move(backend));
        int result = MessageBoxA(owner, text, caption, type);
        // The idle handler holds references to acted and act, which die with this call, so another
        // backend takes its place before Run returns.
        plat::InstallBackend(std::make_unique<plat::HeadlessBackend>());
        return result;
    }
    static void Key(WPARAM vk, unsigned char typed) {
        plat::QueueKey(UINT(vk), true, false, typed);
        plat::QueueKey(UINT(vk), false, false, 0);
    }
    static void ClickControl(HWND box, int id) {
        RECT r;
        GetWindowRect(GetDlgItem(box, id), &r);
        // Aims at the middle of the control in screen coordinates and sends press and release at
        // the same point, so that both land on the button.
        int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        plat::QueueMouseMove(x, y);
        plat::QueueMouseButton(x, y, plat::MouseButton::Left, true);
        plat::QueueMouseButton(x, y, plat::MouseButton::Left, false);
    }
    HWND box_ = nullptr;
};

TEST_F(MessageBoxTest, ReturnsTheButtonChosenByKeyOrClick) {
    HWND main = MakeMain();
    ShowWindow(main, SW_SHOWNORMAL);
    // A box with only OK answers Escape with IDOK, while Retry/Cancel maps Escape to IDCANCEL and
    // Enter to its first button. MB_TASKMODAL names no buttons, so that box has OK alone.
    struct Case {
        UINT type;
        std::function<void(HWND)> act;
        int expected;
    } cases[] = {
        {MB_OK, [](HWND) { Key(VK_RETURN, 13); }, IDOK},
        {MB_OK | MB_ICONWARNING, [](HWND) { Key(VK_ESCAPE, 27); }, IDOK},
        {MB_RETRYCANCEL, [](HWND) { Key(VK_RETURN, 13); }, IDRETRY},
        {MB_RETRYCANCEL, [](HWND) { Key(VK_ESCAPE, 27); }, IDCANCEL},
        {MB_RETRYCANCEL, [](HWND b) { ClickControl(b, IDCANCEL); }, IDCANCEL},
        {MB_TASKMODAL, [](HWND b) { ClickControl(b, IDOK); }, IDOK},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            Run(main, "There is not enough memory to play this game.", "Error", c.type, c.act),
            c.expected)
            << c.type;
        EXPECT_TRUE(IsWindowEnabled(main));
        EXPECT_FALSE(IsWindow(box_));
    }
    EXPECT_EQ(GetFocus(), main) << "the owner has the focus back";
}

TEST_F(MessageBoxTest, ShowsCaptionTextAndButtonsCentred) {
    HWND main = MakeMain();
    ShowWindow(main, SW_SHOWNORMAL);
    std::string captionSeen, textSeen;
    RECT rect{};
    int result = Run(main, "Could not start timer.", "Start Up", MB_ICONWARNING, [&](HWND box) {
        char buf[64];
        GetWindowTextA(box, buf, sizeof buf);
        captionSeen = buf;
        GetWindowRect(box, &rect);
        // The body runs at most once, because c becomes null after it. If the control is not
        // found, textSeen stays empty and the comparison below fails.
        for (HWND c = GetDlgItem(box, 0xFFFF); c; c = nullptr) {
            GetWindowTextA(c, buf, sizeof buf);
            textSeen = buf;
        }
        plat::WritePng(::testing::TempDir() + "om2_message_box.png", plat::ComposeScreen());
        Key(VK_RETURN, 13);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(captionSeen, "Start Up");
    EXPECT_EQ(textSeen, "Could not start timer.");
    // The middle of the 800 by 600 screen, with one pixel allowed for halving an odd sum.
    EXPECT_NEAR((rect.left + rect.right) / 2, 400, 1);
    EXPECT_NEAR((rect.top + rect.bottom) / 2, 300, 1);
}

} // namespace
