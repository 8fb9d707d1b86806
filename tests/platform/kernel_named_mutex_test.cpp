// The named mutex and the single-instance block, within one process and
// across two (the child of a fork is the second copy).
#include "user_test_util.h"

#include "private_runtime_dir.h"

#include "backend/headless/headless_backend.h"
#include "kernel/named_mutex.h"
#include "w32/kernel.h"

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

} // namespace
