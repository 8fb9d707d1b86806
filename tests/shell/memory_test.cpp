#include "shell/memory.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// More than any machine hands out.
constexpr std::size_t kImpossible = SIZE_MAX / 2;

int calls = 0;
int answers = 0; // how many calls answer "try again"

int CountingHandler(std::size_t) {
    ++calls;
    return calls <= answers ? 1 : 0;
}

int NestingHandler(std::size_t) {
    ++calls;
    // A handler that itself runs out of memory gets null at once.
    EXPECT_EQ(AllocMem(kImpossible), nullptr);
    return 0;
}

struct MemoryTest : ::testing::Test {
    void SetUp() override {
        calls = 0;
        answers = 0;
        previous = SetOutOfMemoryHandler(nullptr);
    }
    void TearDown() override { SetOutOfMemoryHandler(previous); }
    OUTOFMEMORYHANDLER previous = nullptr;
};

TEST_F(MemoryTest, BlocksAreZeroFilled) {
    auto* p = static_cast<unsigned char*>(AllocMem(4800));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 4800; ++i)
        ASSERT_EQ(p[i], 0) << i;
    p[4799] = 7;
    FreeMem(p);
    FreeMem(nullptr);
}

TEST_F(MemoryTest, WithoutHandlerAFailedBlockIsNull) {
    EXPECT_EQ(AllocMem(kImpossible), nullptr);
}

TEST_F(MemoryTest, RetriesWhileTheHandlerAsks) {
    SetOutOfMemoryHandler(CountingHandler);
    answers = 3;
    EXPECT_EQ(AllocMem(kImpossible), nullptr);
    EXPECT_EQ(calls, 4); // three retries, then the handler gives up
}

TEST_F(MemoryTest, HandlerRunningOutOfMemoryGivesUpAtOnce) {
    SetOutOfMemoryHandler(NestingHandler);
    EXPECT_EQ(AllocMem(kImpossible), nullptr);
    EXPECT_EQ(calls, 1);
}

TEST_F(MemoryTest, SetReturnsThePreviousHandler) {
    EXPECT_EQ(SetOutOfMemoryHandler(CountingHandler), nullptr);
    EXPECT_EQ(SetOutOfMemoryHandler(nullptr), &CountingHandler);
}

} // namespace
