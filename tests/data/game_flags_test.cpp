/*
 * Checks the packed game flags: fields are written with Set, read back with Get, and compared with
 * the two raw words that hold them. One test fills the listed fields and clears them in turn, one
 * pins the bit positions and carries the words over to a second object, and one passes a value too
 * wide for its field.
 */
#include "data/game_flags.h"

#include <gtest/gtest.h>

namespace {

const FLAGFIELD kAllFields[] = {
    flags::QuestLoaded,  flags::PartyAccepted, flags::UnsavedChanges, flags::ShopKind,
    flags::Phase,        flags::CommandMode,   flags::ExitKind,       flags::HeroChangedInShop,
    flags::BattleResult, flags::QuestNumber,   flags::Training,
};

TEST(GameFlags, EveryFieldRoundTripsAtItsMaximumWithoutTouchingItsNeighbours) {
    for (const FLAGFIELD& f : kAllFields) {
        GAMEFLAGS g;
        for (const FLAGFIELD& other : kAllFields)
            g.Set(other, other.wMask);
        g.Set(f, 0);
        for (const FLAGFIELD& other : kAllFields) {
            // Two entries with the same word and shift occupy the same bits, so clearing f has to
            // clear both.
            const bool same = other.nWord == f.nWord && other.nShift == f.nShift;
            EXPECT_EQ(g.Get(other), same ? 0 : other.wMask) << f.nWord << ":" << f.nShift;
        }
        g.Set(f, f.wMask);
        EXPECT_EQ(g.Get(f), f.wMask);
    }
}

TEST(GameFlags, LayoutOfTheSavedWords) {
    GAMEFLAGS g;
    g.Set(flags::Phase, flags::PhaseBattle);
    g.Set(flags::CommandMode, flags::CommandAttack + flags::CommandWaitsForTarget);
    g.Set(flags::ExitKind, flags::ResultLost);
    g.Set(flags::QuestNumber, 3);
    g.Set(flags::Training, 1);
    // Phase 1 at bit 6, command 14 at bit 10 and exit 2 at bit 14 give 64 + 14336 + 32768 = 47168.
    EXPECT_EQ(g.GetWord(0), (1 << 6) | (14 << 10) | (2 << 14));
    EXPECT_EQ(g.GetWord(1), (3 << 3) | (1 << 7));
    GAMEFLAGS restored;
    restored.SetWord(0, g.GetWord(0));
    restored.SetWord(1, g.GetWord(1));
    EXPECT_EQ(restored.Get(flags::QuestNumber), 3);
    EXPECT_EQ(restored.Get(flags::Training), 1);
    restored.Clear();
    EXPECT_EQ(restored.GetWord(0) | restored.GetWord(1), 0);
}

TEST(GameFlags, ValueWiderThanTheFieldKeepsOnlyItsLowBits) {
    GAMEFLAGS g;
    g.Set(flags::ShopKind, 0xF);
    // 0xF cut to three bits is 7; the dropped bit 3 must not spill into another field.
    EXPECT_EQ(g.Get(flags::ShopKind), 7);
    EXPECT_EQ(g.Get(flags::Phase), 0);
}

} // namespace
