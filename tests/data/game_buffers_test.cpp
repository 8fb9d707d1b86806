/*
 * Checks the life of the global GameBuffers: allocation gives zeroed tables, ClearQuestBuffers
 * empties the quest part alone, and freeing resets the pointers. Allocation also binds the item
 * table that the record rules read, and freeing unbinds it, so tests that use either must allocate
 * first and free afterwards.
 */
#include "data/game_buffers.h"
#include "data/item_table.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A failed allocation ends SetUp with a fatal failure, and GoogleTest then skips the test body, so
// no test writes through missing buffers.
class GameBuffersTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(AllocGameBuffers(), 1); }
    void TearDown() override { FreeGameBuffers(); }
};

bool AllZero(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i)
        if (b[i]) return false;
    return true;
}

TEST_F(GameBuffersTest, BuffersAreZeroFilledAndHoldTheirTables) {
    EXPECT_TRUE(AllZero(GameBuffers.pTileTable, kTileCapacity * sizeof(TILE)));
    EXPECT_TRUE(AllZero(GameBuffers.pItemTable, kItemCount * sizeof(ITEM)));
    EXPECT_TRUE(AllZero(GameBuffers.pPremadeHeroes, kPremadeHeroCount * sizeof(HERO)));
    // The last entry of each table is writable (sanitizer builds catch a short block).
    GameBuffers.pBattleMap[kMapWidth * kMapHeight - 1] = 7;
    GameBuffers.pListMap[kListMapEntries - 1] = 7;
    GameBuffers.pBattleEnemies[kEnemyCapacity - 1] = ENEMY{};
}

// Fills the buffers with 0xAB or x to their full capacity, so that whatever the clearing leaves
// alone still shows the pattern.
TEST_F(GameBuffersTest, ClearingTheQuestBuffersKeepsTheSpareEnemyAndBox) {
    for (ENEMY* enemies : {GameBuffers.pLevelEnemies, GameBuffers.pBattleEnemies})
        std::memset(static_cast<void*>(enemies), 0xAB, kEnemyCapacity * sizeof(ENEMY));
    for (TBOX* boxes : {GameBuffers.pLevelBoxes, GameBuffers.pBattleBoxes})
        std::memset(static_cast<void*>(boxes), 0xAB, kBoxCapacity * sizeof(TBOX));
    for (char* text : {GameBuffers.pEndText, GameBuffers.pIntroText, GameBuffers.pLevelText,
                       GameBuffers.pBattleText})
        std::memset(text, 'x', kMaxStoryText);
    // One item is marked as well, to show at the end that the clearing stays out of the item
    // table.
    std::memset(static_cast<void*>(GameBuffers.pItemTable), 0xAB, sizeof(ITEM));

    ClearQuestBuffers();

    for (ENEMY* enemies : {GameBuffers.pLevelEnemies, GameBuffers.pBattleEnemies}) {
        EXPECT_TRUE(AllZero(enemies, kMaxEnemies * sizeof(ENEMY)));
        // Index kMaxEnemies is the first entry past those cleared; its first byte must still hold
        // the pattern.
        EXPECT_EQ(reinterpret_cast<unsigned char*>(enemies + kMaxEnemies)[0], 0xAB);
    }
    for (TBOX* boxes : {GameBuffers.pLevelBoxes, GameBuffers.pBattleBoxes}) {
        EXPECT_TRUE(AllZero(boxes, kMaxBoxes * sizeof(TBOX)));
        EXPECT_EQ(reinterpret_cast<unsigned char*>(boxes + kMaxBoxes)[0], 0xAB);
    }
    for (char* text : {GameBuffers.pEndText, GameBuffers.pIntroText, GameBuffers.pLevelText,
                       GameBuffers.pBattleText})
        EXPECT_TRUE(AllZero(text, kMaxStoryText));
    EXPECT_FALSE(AllZero(GameBuffers.pItemTable, sizeof(ITEM))); // not a quest buffer
}

// Uses no fixture, because the test itself frees the buffers and looks at the pointers afterwards.
TEST(GameBuffers, FreeingTwiceFreesNothingTwice) {
    ASSERT_EQ(AllocGameBuffers(), 1);
    EXPECT_EQ(GetItemTable(), GameBuffers.pItemTable); // the record rules read this table
    FreeGameBuffers();
    EXPECT_EQ(GetItemTable(), nullptr);
    EXPECT_EQ(GameBuffers.pTileTable, nullptr);
    EXPECT_EQ(GameBuffers.pEndText, nullptr);
    // The pointers are null by now, so the second call finds nothing left to free.
    FreeGameBuffers();
    ClearQuestBuffers(); // nothing allocated: harmless
}

} // namespace
