/*
 * Checks the GlobalAlloc family: a moveable block has a handle apart from its address, while a
 * fixed block's handle is the address itself. Locks are counted per block, and a freed handle is
 * refused.
 */
#include "w32/kernel.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace w32;

namespace {

TEST(GlobalMemory, MoveableBlockRoundTripsThroughLockAndHandle) {
    // The game's own allocate/free pair: lock for the address, then find the
    // handle again from the address to unlock and free it.
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 4096);
    ASSERT_NE(h, nullptr);
    auto* p = static_cast<unsigned char*>(GlobalLock(h));
    ASSERT_NE(p, nullptr);
    EXPECT_NE(static_cast<void*>(p), static_cast<void*>(h))
        << "a moveable handle is not the address";
    EXPECT_TRUE(std::all_of(p, p + 4096, [](unsigned char c) { return c == 0; }));
    EXPECT_EQ(GlobalHandle(p), h);
    // FALSE here means that the last lock is gone, not that the call failed.
    EXPECT_FALSE(GlobalUnlock(GlobalHandle(p)));
    EXPECT_EQ(GlobalFree(GlobalHandle(p)), nullptr);
    EXPECT_EQ(GlobalLock(h), nullptr) << "a freed handle names nothing";
    // GlobalFree returns null on success and hands the handle back on failure.
    EXPECT_EQ(GlobalFree(h), h);
}

TEST(GlobalMemory, FixedBlockHandleIsItsAddress) {
    HGLOBAL h = GlobalAlloc(GMEM_ZEROINIT, 102400);
    ASSERT_NE(h, nullptr);
    auto* p = static_cast<unsigned char*>(static_cast<void*>(h));
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[102399], 0);
    EXPECT_EQ(GlobalLock(h), static_cast<void*>(h));
    EXPECT_EQ(GlobalFree(h), nullptr);
}

TEST(GlobalMemory, LockCountsNest) {
    HGLOBAL h = GlobalAlloc(GHND, 16);
    GlobalLock(h);
    GlobalLock(h);
    // Two locks are held: the first unlock leaves one and gives TRUE, the second reaches zero and
    // gives FALSE.
    EXPECT_TRUE(GlobalUnlock(h));
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_FALSE(GlobalUnlock(h)) << "unlocking an unlocked block fails";
    GlobalFree(h);
}

TEST(GlobalMemory, ImpossibleSizeFailsWithNull) {
    // The shift needs a 64-bit size_t.
    EXPECT_EQ(GlobalAlloc(GHND, std::size_t(1) << 40), nullptr);
    EXPECT_EQ(GlobalHandle(reinterpret_cast<void*>(0x1234)), nullptr);
}

} // namespace
