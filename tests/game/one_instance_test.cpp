// The single-instance guard inside one process: the name, the first copy,
// and a later copy that asks the first to bring its window forward.
#include "private_runtime_dir.h"

#include "game/one_instance.h"

#include "backend/headless/headless_backend.h"
#include "kernel/named_mutex.h"
#include "w32/kernel.h"
#include "w32/user.h"

#include <gtest/gtest.h>

#include <cstring>

#include <sys/stat.h>

using namespace w32;

namespace {

TEST(OneInstance, MutexNameIsTheClassNameAndTheFixedSuffix) {
    char name[kMutexNameSize];
    std::memset(name, 'x', sizeof name);
    BuildMutexName(name);
    EXPECT_STREQ(name, "OM2GAMECLASS-S-7c1e40b2-9a55-4f0d-b3e8-2d61c0a9f417");
    EXPECT_EQ(std::strlen(name), 51u);
}

LRESULT PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    return DefWindowProcA(h, m, w, l);
}

TEST(OneInstance, ALaterCopyEndsAndAsksTheFirstForItsWindow) {
    PrivateRuntimeDir dir;
    auto backend = std::make_unique<plat::HeadlessBackend>();
    auto* headless = backend.get();
    plat::InstallBackend(std::move(backend));
    char name[kMutexNameSize];
    BuildMutexName(name);

    ONEINSTANCE first;
    EXPECT_EQ(first.IsFirstInstance(name), 1);
    ASSERT_NE(first.hMutexOneInstance, nullptr);
    {
        ONEINSTANCE early; // the first copy has no window yet: nothing to ask
        EXPECT_EQ(early.IsFirstInstance(name), 0);
    }

    WNDCLASSA wc{};
    wc.lpfnWndProc = PlainProc;
    wc.lpszClassName = "OneInstanceTest";
    RegisterClassA(&wc);
    HWND window = CreateWindowExA(0, "OneInstanceTest", "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600,
                                  nullptr, nullptr, nullptr, nullptr);
    HWND dialog = CreateWindowExA(0, "OneInstanceTest", "", WS_POPUP | WS_VISIBLE, 100, 100, 200,
                                  100, nullptr, nullptr, nullptr, nullptr);
    EnableWindow(window, FALSE);
    ASSERT_EQ(GetActiveWindow(), dialog);
    ASSERT_TRUE(SetSharedMainWindow(first.hMutexOneInstance, window));
    {
        ONEINSTANCE later;
        EXPECT_EQ(later.IsFirstInstance(name), 0);
    }
    plat::ServeInstanceRequests();
    EXPECT_TRUE(IsWindowEnabled(window));
    EXPECT_EQ(GetActiveWindow(), window);
    EXPECT_EQ(headless->RaiseCount(), 1);
    DestroyWindow(dialog);
    DestroyWindow(window);
    plat::InstallBackend(std::make_unique<plat::HeadlessBackend>());
}

// With no private place for the guard (a runtime directory and a home that
// anyone may write to) the game still starts, as the first copy.
TEST(OneInstance, WithoutAGuardTheGameRunsAsTheFirstCopy) {
    PrivateRuntimeDir runtime;
    PrivateHomeDir home;
    chmod(runtime.Path().c_str(), 0777);
    chmod(home.Path().c_str(), 0777);
    char name[kMutexNameSize];
    BuildMutexName(name);
    ONEINSTANCE copy;
    testing::internal::CaptureStderr();
    EXPECT_EQ(copy.IsFirstInstance(name), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("one-copy guard"), std::string::npos);
    EXPECT_EQ(copy.hMutexOneInstance, nullptr);
}

} // namespace
