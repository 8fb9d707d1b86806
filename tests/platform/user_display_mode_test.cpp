// The display-mode switch: the one mode there is, and only in exclusive
// full-screen mode; restoring and releasing leave full screen.
#include "user_test_util.h"

#include "backend/headless/headless_backend.h"
#include "user/display_mode.h"
#include "w32/ddraw.h"

using namespace w32;

namespace {

class DisplayModeTest : public usertest::UserTest {};

TEST_F(DisplayModeTest, SwitchesOnlyTo800x600x32InExclusiveMode) {
    auto backend = std::make_unique<plat::HeadlessBackend>();
    // InstallBackend takes over the backend, so a plain pointer is kept to ask it about full
    // screen. It is used only until the next backend is installed.
    auto* headless = backend.get();
    plat::InstallBackend(std::move(backend));
    HWND main = MakeMain();
    LPDIRECTDRAW dd = nullptr;
    ASSERT_EQ(DirectDrawCreate(nullptr, &dd, nullptr), DD_OK);
    // Even the right mode is refused until a cooperative level is set.
    EXPECT_EQ(dd->SetDisplayMode(800, 600, 32), DDERR_NOEXCLUSIVEMODE);
    EXPECT_EQ(dd->SetCooperativeLevel(nullptr, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN),
              DDERR_INVALIDPARAMS);
    // Exclusive mode needs a window and both flags together.
    EXPECT_EQ(dd->SetCooperativeLevel(main, DDSCL_EXCLUSIVE), DDERR_INVALIDPARAMS);
    ASSERT_EQ(dd->SetCooperativeLevel(main, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN), DD_OK);
    struct Mode {
        DWORD w, h, bits;
    };
    for (Mode m : {Mode{640, 480, 32}, Mode{800, 600, 16}, Mode{1024, 768, 32}})
        EXPECT_EQ(dd->SetDisplayMode(m.w, m.h, m.bits), DDERR_INVALIDMODE) << m.w << " " << m.bits;
    // Neither the exclusive level nor a refused mode enters full screen; only a successful switch
    // does.
    EXPECT_FALSE(plat::IsFullScreen());

    ASSERT_EQ(dd->SetDisplayMode(800, 600, 32), DD_OK);
    EXPECT_TRUE(plat::IsFullScreen());
    EXPECT_TRUE(headless->FullScreen());
    EXPECT_EQ(dd->RestoreDisplayMode(), DD_OK);
    EXPECT_FALSE(headless->FullScreen());

    // Switched again because RestoreDisplayMode has already left full screen, and Release needs a
    // mode to give back.
    ASSERT_EQ(dd->SetDisplayMode(800, 600, 32), DD_OK);
    EXPECT_EQ(dd->Release(), 0u);
    EXPECT_FALSE(plat::IsFullScreen()) << "releasing gives the mode back";
    plat::InstallBackend(std::make_unique<plat::HeadlessBackend>());
}

TEST_F(DisplayModeTest, OnlyTheDefaultDisplayExists) {
    // Starts as a non-null value, so the check below proves that the failed call cleared it.
    LPDIRECTDRAW dd = reinterpret_cast<LPDIRECTDRAW>(1);
    int driver = 0;
    EXPECT_EQ(DirectDrawCreate(&driver, &dd, nullptr), DDERR_NOTFOUND);
    EXPECT_EQ(dd, nullptr);
    EXPECT_EQ(DirectDrawCreate(nullptr, nullptr, nullptr), DDERR_INVALIDPARAMS);
}

} // namespace
