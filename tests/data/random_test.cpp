/*
 * Pins down the number sequence that a seed gives, how Range fits draws into a closed interval,
 * and when the draw counter starts again.
 */
#include "data/random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Random, SeedOneGivesTheGeneratorsSequence) {
    RANDOM r;
    r.Seed(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int e : expected)
        EXPECT_EQ(r.Range(0, 32766), e);
}

TEST(Random, WideRangesCombineTwoDraws) {
    RANDOM r;
    r.Seed(1); // draws 41 then 18467: (41 << 15) | 18467 = 1361955
    EXPECT_EQ(r.Range(0, 100000), 1361955 % 100001);
    r.Seed(1);
    // The span is 32768 here, one past the widest single-draw span, so two draws combine: 1361955
    // % 32768 = 18467, where one draw alone would give 41.
    EXPECT_EQ(r.Range(0, 32767), 18467);
}

TEST(Random, BothEndsOfARangeComeOut) {
    RANDOM r;
    r.Seed(7);
    std::set<long> seen;
    for (int i = 0; i < 900; ++i) {
        const long v = r.Range(0, 100);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 100);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 101u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(r.Range(5, 5), 5);
}

TEST(Random, ReseedsAtTheThousandAndFirstDraw) {
    RANDOM r;
    r.Seed(1);
    for (int i = 0; i < 1000; ++i)
        r.Range(0, 10);
    EXPECT_EQ(r.DrawCount(), 1000);
    r.Range(0, 10);
    // The count restarts instead of reaching 1001.
    EXPECT_EQ(r.DrawCount(), 0);
}

TEST(Random, RangeBelowItsStartGivesTheStart) {
    RANDOM r;
    r.Seed(3);
    EXPECT_EQ(r.Range(0, -4), 0);
    EXPECT_EQ(r.Range(12, 11), 12);
}

} // namespace
