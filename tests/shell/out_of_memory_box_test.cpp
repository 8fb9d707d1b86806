// The out-of-memory handler as the player meets it: the system message box
// with Retry and Cancel, answered by clicks on the headless backend.
#include "shell/memory.h"
#include "shell/out_of_memory_box.h"

#include "backend/headless/headless_backend.h"
#include "backend/headless/window_inspect.h"
#include "user/input.h"
#include "w32/controls.h"
#include "w32/user.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

using namespace w32;

namespace {

int attempts = 0;
int failuresLeft = 0;
BLOCKSOURCE systemSource = nullptr;

// Fails the first `failuresLeft` attempts, then hands on to the system.
void* FlakySource(std::size_t bytes) {
    ++attempts;
    if (failuresLeft > 0) {
        --failuresLeft;
        return nullptr;
    }
    return systemSource(bytes);
}

void Click(HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    plat::QueueMouseButton(x, y, plat::MouseButton::Left, true);
    plat::QueueMouseButton(x, y, plat::MouseButton::Left, false);
}

// Answers every out-of-memory box with the button `id` and counts the boxes.
void AnswerBoxesWith(int id, std::set<HWND>* boxes) {
    auto backend = std::make_unique<plat::HeadlessBackend>();
    backend->SetIdleHandler([id, boxes] {
        if (!plat::AnyWindowShowsText(kOutOfMemoryText)) return false;
        HWND button = plat::FindVisibleControl(id);
        if (!button || !boxes->insert(GetParent(button)).second) return false;
        Click(button);
        return true;
    });
    plat::InstallBackend(std::move(backend));
}

class OutOfMemoryBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        attempts = 0;
        systemSource = SetBlockSource(FlakySource);
        previous = SetOutOfMemoryHandler(OutOfMemoryBox);
    }
    void TearDown() override {
        SetBlockSource(systemSource);
        SetOutOfMemoryHandler(previous);
        plat::InstallBackend(std::make_unique<plat::HeadlessBackend>());
    }
    OUTOFMEMORYHANDLER previous = nullptr;
};

TEST_F(OutOfMemoryBoxTest, RetryTriesTheSameBlockAgainUntilItComes) {
    std::set<HWND> boxes;
    AnswerBoxesWith(IDRETRY, &boxes);
    failuresLeft = 2;
    auto* p = static_cast<unsigned char*>(AllocMem(2400));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(p[2399], 0);
    FreeMem(p);
}

// Its destructor shows that the global objects are destroyed on the way out.
struct ExitWitness {
    ~ExitWitness() { std::fputs("global objects destroyed\n", stderr); }
};

TEST_F(OutOfMemoryBoxTest, CancelEndsTheProcessWithMinusOneAfterTheGlobalDestructors) {
    EXPECT_EXIT(
        {
            static ExitWitness witness;
            std::set<HWND> boxes;
            AnswerBoxesWith(IDCANCEL, &boxes);
            failuresLeft = 1;
            AllocMem(2400);
        },
        ::testing::ExitedWithCode(255), "global objects destroyed");
}

} // namespace
