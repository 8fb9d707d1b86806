// The named mutex and the single-instance block, within one process and
// across two (the child of a fork is the second copy).
#include "user_test_util.h"

#include "private_runtime_dir.h"

#include "backend/headless/headless_backend.h"
#include "kernel/named_mutex.h"
#include "w32/kernel.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace w32;

namespace {

constexpr const char* kName = "OM2TEST-S-mutex";

// Runs `child` in a forked process; its result becomes the exit code.
int InChild(int (*child)()) {
    pid_t pid = fork();
    if (pid == 0) _exit(child());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class NamedMutexTest : public usertest::UserTest {
  protected:
    PrivateRuntimeDir dir;
};

TEST_F(NamedMutexTest, ExistsWhileAHandleIsOpenAndOnlyTheCreatorOwnsIt) {
    HANDLE first = CreateMutexA(nullptr, TRUE, kName);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    EXPECT_TRUE(ReleaseMutex(first));
    EXPECT_FALSE(ReleaseMutex(first)) << "released already";
    EXPECT_EQ(GetLastError(), ERROR_NOT_OWNER);

    HANDLE second = CreateMutexA(nullptr, TRUE, kName);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_FALSE(ReleaseMutex(second)) << "initial ownership goes to the creator only";

    EXPECT_TRUE(CloseHandle(second));
    EXPECT_TRUE(CloseHandle(first));
    HANDLE again = CreateMutexA(nullptr, FALSE, kName);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS) << "gone with its last handle";
    CloseHandle(again);
}

TEST_F(NamedMutexTest, AnotherProcessFindsItUntilTheFirstClosesIt) {
    auto exists = [] {
        HANDLE h = CreateMutexA(nullptr, TRUE, kName);
        return h && GetLastError() == ERROR_ALREADY_EXISTS ? 1 : 0;
    };
    HANDLE first = CreateMutexA(nullptr, TRUE, kName);
    ReleaseMutex(first); // the handle stays open: the mutex still exists
    EXPECT_EQ(InChild(+exists), 1);
    CloseHandle(first);
    EXPECT_EQ(InChild(+exists), 0);
}

TEST_F(NamedMutexTest, NamesThatWouldBePathsAreRefused) {
    for (const char* name : {"", "a/b", "..\\up", "/abs"}) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(CreateMutexA(nullptr, TRUE, name), nullptr) << name;
        EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME) << name;
    }
    HANDLE unnamed = CreateMutexA(nullptr, TRUE, nullptr);
    EXPECT_NE(unnamed, nullptr);
    EXPECT_TRUE(ReleaseMutex(unnamed));
    CloseHandle(unnamed);
}

// The second copy's side of the single-instance guard, as the game does it.
int AskFirstCopy() {
    HANDLE h = CreateMutexA(nullptr, TRUE, kName);
    if (!h || GetLastError() != ERROR_ALREADY_EXISTS) return 10;
    if (SetSharedMainWindow(h, nullptr)) return 11; // only the first copy stores
    HWND other = GetSharedMainWindow(h);
    if (!other) return 12;
    if (IsIconic(other)) return 13;
    if (!ShowWindow(other, SW_RESTORE) || !SetForegroundWindow(other)) return 14;
    EnableWindow(other, TRUE);
    return 0;
}

int SeesNoWindow() {
    HANDLE h = CreateMutexA(nullptr, TRUE, kName);
    if (!h || GetLastError() != ERROR_ALREADY_EXISTS) return 10;
    return GetSharedMainWindow(h) == nullptr ? 0 : 12;
}

TEST_F(NamedMutexTest, ASecondCopyRestoresRaisesAndEnablesTheFirstCopysWindow) {
    auto backend = std::make_unique<plat::HeadlessBackend>();
    auto* headless = backend.get();
    plat::InstallBackend(std::move(backend));
    HANDLE mutex = CreateMutexA(nullptr, TRUE, kName);
    ReleaseMutex(mutex);
    HWND main = MakeMain();
    HWND other = Make("Rec", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100);
    EnableWindow(main, FALSE);
    ASSERT_EQ(GetActiveWindow(), other);

    EXPECT_EQ(InChild(SeesNoWindow), 0) << "no window stored yet";
    ASSERT_TRUE(SetSharedMainWindow(mutex, main));
    EXPECT_EQ(GetSharedMainWindow(mutex), main);
    EXPECT_EQ(InChild(AskFirstCopy), 0);

    plat::ServeInstanceRequests(); // what the message loop does before it waits
    EXPECT_TRUE(IsWindowVisible(main));
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(headless->RaiseCount(), 1);

    CloseHandle(mutex);
    HANDLE fresh = CreateMutexA(nullptr, TRUE, kName);
    EXPECT_EQ(InChild(SeesNoWindow), 0) << "a new first copy starts with an empty block";
    CloseHandle(fresh);
    plat::InstallBackend(std::make_unique<plat::HeadlessBackend>());
}

// A first copy with a main window stored in the block, on the headless
// backend (which counts the raises).
class FirstCopyTest : public NamedMutexTest {
  protected:
    void SetUp() override {
        NamedMutexTest::SetUp();
        auto backend = std::make_unique<plat::HeadlessBackend>();
        headless = backend.get();
        plat::InstallBackend(std::move(backend));
        mutex = CreateMutexA(nullptr, TRUE, kName);
        ReleaseMutex(mutex);
        main = MakeMain();
        ShowWindow(main, SW_SHOW);
        ASSERT_TRUE(SetSharedMainWindow(mutex, main));
    }
    void TearDown() override {
        CloseHandle(mutex);
        plat::InstallBackend(std::make_unique<plat::HeadlessBackend>());
        NamedMutexTest::TearDown();
    }
    plat::HeadlessBackend* headless = nullptr;
    HANDLE mutex = nullptr;
    HWND main = nullptr;
};

// A later copy that asks for the foreground again and again for 300 ms.
int Flood() {
    HANDLE h = CreateMutexA(nullptr, TRUE, kName);
    HWND other = h ? GetSharedMainWindow(h) : nullptr;
    if (!other) return 10;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < end)
        SetForegroundWindow(other); // a full queue refuses some: no matter
    return 0;
}

// While another copy floods it with requests, each pass of the message loop
// serves only a few of them and the loop goes on to paint.
TEST_F(FirstCopyTest, AFloodOfRequestsIsServedAFewAtATime) {
    const pid_t child = fork();
    if (child == 0) _exit(Flood());
    int passes = 0, served = 0, most = 0, status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        const int n = plat::ServeInstanceRequests();
        served += n, most = std::max(most, n), ++passes;
        InvalidateRect(main, nullptr, TRUE);
        UpdateWindow(main); // the game's frame goes on
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_GT(served, plat::kRequestsPerPass) << "the flood reached the first copy";
    EXPECT_LE(most, plat::kRequestsPerPass);
    EXPECT_GT(passes, 1);
    while (plat::ServeInstanceRequests() > 0) {
    }
}

int TryToHideAndDisable() {
    HANDLE h = CreateMutexA(nullptr, TRUE, kName);
    HWND other = h ? GetSharedMainWindow(h) : nullptr;
    if (!other) return 10;
    if (ShowWindow(other, SW_HIDE)) return 11; // not even sent
    if (EnableWindow(other, FALSE)) return 12;
    return 0;
}

int RestoreAndEnable() {
    HANDLE h = CreateMutexA(nullptr, TRUE, kName);
    HWND other = h ? GetSharedMainWindow(h) : nullptr;
    if (!other) return 10;
    if (!ShowWindow(other, SW_RESTORE)) return 11;
    EnableWindow(other, TRUE);
    return 0;
}

// A later copy may restore, raise and enable the first copy's window, never
// hide or disable it.
TEST_F(FirstCopyTest, ALaterCopyCanNeitherHideNorDisableTheWindow) {
    EXPECT_EQ(InChild(TryToHideAndDisable), 0);
    EXPECT_EQ(plat::ServeInstanceRequests(), 0);
    EXPECT_TRUE(IsWindowVisible(main));
    EXPECT_TRUE(IsWindowEnabled(main));

    ShowWindow(main, SW_HIDE);
    EnableWindow(main, FALSE);
    EXPECT_EQ(InChild(RestoreAndEnable), 0);
    EXPECT_EQ(plat::ServeInstanceRequests(), 2);
    EXPECT_TRUE(IsWindowVisible(main));
    EXPECT_TRUE(IsWindowEnabled(main));
}

namespace fs = std::filesystem;

bool HasLock(const std::string& dir) {
    return fs::exists(dir + "/" + kName + ".lock");
}

// Another user could take the lock and the socket in a runtime directory
// that anyone may write to: such a directory is passed over for the
// fallback under the home.
TEST(InstanceDirectory, AWorldWritableRuntimeDirectoryIsNotUsed) {
    PrivateRuntimeDir runtime;
    PrivateHomeDir home;
    chmod(runtime.Path().c_str(), 0777);
    const std::string fallback = home.Path() + "/.cache/orlemarch2";
    EXPECT_EQ(plat::InstanceDirectory(), fallback);
    EXPECT_EQ(fs::status(fallback).permissions(), fs::perms::owner_all);
    HANDLE first = CreateMutexA(nullptr, TRUE, kName);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(HasLock(fallback));
    EXPECT_FALSE(HasLock(runtime.Path()));
    CloseHandle(first);

    chmod(runtime.Path().c_str(), 0700);
    EXPECT_EQ(plat::InstanceDirectory(), runtime.Path()) << "a private one is used";
}

// The old fallback, a fixed name in /tmp, could be made by anyone first. The
// guard lives under the home now: a squatter there changes nothing, and two
// copies still see each other.
TEST(InstanceDirectory, ASquattedTempNameDoesNotSwitchTheGuardOff) {
    PrivateRuntimeDir runtime;
    PrivateHomeDir home;
    unsetenv("XDG_RUNTIME_DIR");
    const std::string squat = "/tmp/om2-" + std::to_string(getuid());
    const bool squatted = !fs::exists(squat);
    if (squatted) std::ofstream(squat) << "taken";
    HANDLE first = CreateMutexA(nullptr, TRUE, kName);
    ASSERT_NE(first, nullptr);
    auto exists = [] {
        HANDLE h = CreateMutexA(nullptr, TRUE, kName);
        return h && GetLastError() == ERROR_ALREADY_EXISTS ? 1 : 0;
    };
    EXPECT_EQ(InChild(+exists), 1);
    CloseHandle(first);
    if (squatted) fs::remove(squat);
}

// Only when no private place can be had does the guard fail, and it says so.
TEST(InstanceDirectory, WithoutAPrivatePlaceTheGuardCannotBeMade) {
    PrivateRuntimeDir runtime;
    PrivateHomeDir home;
    chmod(runtime.Path().c_str(), 0777);
    chmod(home.Path().c_str(), 0777); // anyone could make ~/.cache first
    testing::internal::CaptureStderr();
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(CreateMutexA(nullptr, TRUE, kName), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("one-copy guard"), std::string::npos);
    EXPECT_FALSE(fs::exists(home.Path() + "/.cache"));
}

} // namespace
