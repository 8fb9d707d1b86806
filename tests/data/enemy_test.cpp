/*
 * Checks an enemy's fixed-size text fields, its hit and magic points and its reset before a
 * battle. The maximum points lie in creature.stat, and ResetForBattle makes the current ones from
 * them, so it must run before points are taken off.
 */
#include "data/enemy.h"

#include <gtest/gtest.h>

#include <string>

// The 32-byte field holds 31 characters and a zero. After FIREBALL, the shorter NONE must clear
// bytes 4 to 7 as well.
TEST(Enemy, SpellNameKeepsThirtyOneCharactersAndNoOldTail) {
    ENEMY enemy;
    enemy.SetSpellName(std::string(40, 'a'));
    EXPECT_EQ(enemy.GetSpellName(), std::string(31, 'a'));
    EXPECT_EQ(enemy.spellName[31], '\0');
    enemy.SetSpellName("FIREBALL");
    enemy.SetSpellName("NONE");
    EXPECT_EQ(enemy.GetSpellName(), "NONE");
    EXPECT_EQ(enemy.spellName[4], '\0');
    EXPECT_EQ(enemy.spellName[7], '\0');
}

// Byte 4 held the T of QUEST, so the shorter ENEM must overwrite it with zero.
TEST(Enemy, TagIsZeroFilledAndCutToFiveCharacters) {
    ENEMY enemy;
    enemy.creature.SetMagic("QUESTLOG");
    EXPECT_TRUE(TagIs(enemy.creature.tag, "QUEST"));
    enemy.creature.SetMagic("ENEM");
    EXPECT_TRUE(TagIs(enemy.creature.tag, "ENEM"));
    EXPECT_EQ(enemy.creature.tag[4], '\0');
    EXPECT_FALSE(TagIs(enemy.creature.tag, "enem"));
}

TEST(Enemy, HitAndMagicPoints) {
    ENEMY enemy;
    enemy.creature.stat[STAT_HP] = 20;
    enemy.creature.stat[STAT_MP] = 8;
    enemy.ResetForBattle();
    EXPECT_EQ(enemy.SubHP(7), 13);
    EXPECT_EQ(enemy.IsAlive(), 1);
    // Subtraction stops at 0: 8 - 9 gives 0, and so does 13 - 50 below.
    EXPECT_EQ(enemy.SubMP(9), 0);
    EXPECT_EQ(enemy.SubHP(50), 0);
    EXPECT_EQ(enemy.IsAlive(), 0);
}

TEST(Enemy, ResetForBattleGuardsWhereItStandsAndKeepsItsActionState) {
    ENEMY enemy;
    enemy.creature.stat[STAT_HP] = 12;
    enemy.creature.SetLocation(PackLocation(320, -32));
    enemy.SetActionState(3);
    enemy.ResetForBattle();
    EXPECT_EQ(enemy.GetHitPoints(), 12);
    EXPECT_EQ(enemy.IsAlive(), 1);
    EXPECT_EQ(enemy.GetGuardLocation(), PackLocation(320, -32));
    EXPECT_EQ(enemy.marker, -1);
    EXPECT_EQ(enemy.creature.GetActionState(), 3);
    EXPECT_EQ(enemy.creature.GetPicture(), -1);
}
