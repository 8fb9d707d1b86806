// CopyQuestToBattle: what of the current quest record reaches the battle's
// record, and what stays.
#include "battle/screen/battle.h"
#include "battle/screen/battle_quest.h"
#include "battle/screen/battle_start.h"
#include "data/game_buffers.h"
#include "data/game_records.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Fills the current quest record with distinct values, runs CopyQuestToBattle once and checks the
// battle's record field by field. Both records are globals working on shared game buffers, so the
// buffers must exist and both records must be aimed at them before any array is touched.
TEST(CopyQuestToBattle, CopiesTheArraysAndTheFieldsButNotTheTagTheBuffersOrTheCells) {
    // Another test in the same run may already have allocated the buffers.
    if (!GameBuffers.pBattleEnemies) {
        ASSERT_EQ(AllocGameBuffers(), 1);
    }
    AimQuestRecordsAtBuffers();
    AimBattleQuestAtBuffers();
    QUEST& from = CurrentQuest;
    QUEST& to = BattleQuest();
    // Clears the record but not its buffer pointers, so the cell checked later starts at 0.
    to.Image() = QUESTIMAGE{};
    to.SetMagic("GAME");
    from.SetMagic("QUST");
    from.SetTextSize(11);
    from.SetTitleSize(12);
    from.SetEnemyCount(3);
    from.SetBoxCount(2);
    from.SetQuestNumber(2);
    from.SetBattleNumber(7);
    from.SetLevelIndex(999); // recomputed: 10 x 2 + 7
    from.SetReservedA(5);
    from.SetReservedB(6);
    from.GetGoal()->kind = 2;
    from.GetGoal()->x = 96;
    from.GetReservedBox()->gold = 77;
    from.GetCells()[3][4] = 555;
    // Entries 99 and 49 lie far above the counts of 3 and 2, which proves that copying does not
    // stop at the counts.
    from.GetEnemy(99)->gold = 1234;
    from.GetBox(49)->gold = 4321;
    std::strcpy(from.GetText(), "A story");
    std::strcpy(from.GetTitle(), "A title");
    ENEMY* const enemies = to.GetEnemies();

    CopyQuestToBattle();

    // The tag is read as exactly four characters, without relying on a terminator.
    EXPECT_EQ(std::string(to.Image().tag, 4), "GAME");
    EXPECT_EQ(to.GetTextSize(), 11);
    EXPECT_EQ(to.GetTitleSize(), 12);
    EXPECT_EQ(to.GetEnemyCount(), 3);
    EXPECT_EQ(to.GetBoxCount(), 2);
    EXPECT_EQ(to.GetQuestNumber(), 2);
    EXPECT_EQ(to.GetBattleNumber(), 7);
    EXPECT_EQ(to.GetLevelIndex(), 27);
    EXPECT_EQ(to.GetReservedA(), 5);
    EXPECT_EQ(to.GetReservedB(), 6);
    EXPECT_EQ(to.GetGoal()->GetKind(), 2);
    EXPECT_EQ(to.GetGoal()->x, 96);
    EXPECT_EQ(to.GetReservedBox()->gold, 77);
    EXPECT_EQ(to.GetCells()[3][4], 0) << "the cells go to the battle map, not the record";
    EXPECT_EQ(to.GetEnemies(), enemies) << "the battle keeps its own buffers";
    EXPECT_EQ(to.GetEnemy(99)->gold, 1234);
    EXPECT_EQ(to.GetBox(49)->gold, 4321);
    EXPECT_STREQ(to.GetText(), "A story");
    EXPECT_STREQ(to.GetTitle(), "A title");
    // Leaves both global records blank for later tests.
    from.Image() = QUESTIMAGE{};
    to.Image() = QUESTIMAGE{};
}

} // namespace
