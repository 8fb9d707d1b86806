#include "battle/turn/combat.h"
#include "battle/enemies/enemy_attack_pictures.h"
#include "data/hero.h"
#include "data/random.h"

#include <gtest/gtest.h>

namespace {

// Seeds whose first two draws are known: the first Range(0, 100) and the
// second draw before it is taken modulo the range.
constexpr w32::DWORD kFirst41 = 1;   // 41, then 18467
constexpr w32::DWORD kFirst0 = 81;   // 0, then 26372
constexpr w32::DWORD kFirst100 = 19; // 100, then 15331
constexpr w32::DWORD kFirst51 = 4;   // 51, then 17945

struct RollCase {
    w32::DWORD seed;
    std::int16_t hit, power, defence;
    std::int16_t result;
};

TEST(RollPhysicalHit, HitAndDamageFromTheDraws) {
    const RollCase cases[] = {
        {kFirst41, 41, 10, 3, 10 + 18467 % 11 - 3}, // a draw equal to Hit % hits
        {kFirst41, 40, 10, 3, -1},                  // one above misses
        {kFirst0, 0, 10, 3, 10 + 26372 % 11 - 3},   // Hit % 0 hits on a draw of 0
        {kFirst41, 0, 10, 3, -1},                   // and on nothing else
        {kFirst100, 100, 10, 3, 10 + 15331 % 11 - 3},
        {kFirst100, 99, 10, 3, -1},
        {kFirst51, 60, 5, 20, 0}, // a hit below the defence does no damage, not a miss
        {kFirst51, 60, 0, 0, 0},
    };
    for (const RollCase& c : cases) {
        RANDOM random;
        random.Seed(c.seed);
        EXPECT_EQ(RollPhysicalHit(c.hit, c.power, c.defence, random), c.result)
            << "seed " << c.seed << " hit " << c.hit;
    }
}

TEST(RollPhysicalHit, DamageLiesBetweenPowerAndTwicePowerLessDefence) {
    RANDOM random;
    random.Seed(7);
    bool low = false, high = false;
    for (int k = 0; k < 900; ++k) {
        const std::int16_t d = RollPhysicalHit(100, 12, 4, random);
        ASSERT_GE(d, 8);
        ASSERT_LE(d, 20);
        low |= d == 8;
        high |= d == 20;
    }
    EXPECT_TRUE(low && high);
}

TEST(RollPhysicalHit, AHugeBlowStaysHuge) {
    RANDOM random;
    random.Seed(kFirst41);
    EXPECT_GE(RollPhysicalHit(100, 30000, 0, random), 30000);
}

TEST(ReduceByResistance, SinglePrecisionAsTheGameComputesIt) {
    const struct {
        std::int16_t v, resist, result;
    } cases[] = {
        {100, 53, 48}, {100, 59, 42}, {300, 21, 238}, {20, 25, 15},
        {100, 0, 100}, {100, 100, 0}, {0, 50, 0},     {1, 99, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReduceByResistance(c.v, c.resist), c.result) << c.v << " vs " << c.resist;
}

TEST(LeaveOneHpDamage, LeavesOneHpUnlessResisted) {
    const struct {
        std::int16_t hp, resist, result;
    } cases[] = {
        {37, 49, 36}, {37, 50, 0}, {37, 100, 0},
        {1, 0, 0},    {0, 0, 0}, // a defender already at 0 is not healed by it
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeaveOneHpDamage(c.hp, c.resist), c.result) << c.hp << " vs " << c.resist;
}

TEST(SelfHealAmounts, ThreeHpForEachMp) {
    const struct {
        std::int16_t maxHp, hp, mp;
        int result;
        std::int32_t cost, amount;
    } cases[] = {
        {40, 30, 5, 1, 4, 10},  {40, 10, 5, 1, 5, 15},  {40, 25, 5, 1, 5, 15},
        {40, 39, 5, 1, 1, 1},   {40, 40, 5, 0, -1, -1}, // refused: nothing missing
        {40, 45, 5, 0, -1, -1},                         // above its maximum: nothing missing
        {40, 30, 0, 1, 0, 0},
    };
    for (const auto& c : cases) {
        HERO hero;
        hero.creature.stat[STAT_HP] = c.maxHp;
        hero.hitPoints = c.hp;
        hero.magicPoints = c.mp;
        std::int32_t cost = -1, amount = -1;
        EXPECT_EQ(SelfHealAmounts(hero, &cost, &amount), c.result);
        EXPECT_EQ(cost, c.cost) << c.hp << "/" << c.maxHp << " with " << c.mp;
        EXPECT_EQ(amount, c.amount) << c.hp << "/" << c.maxHp << " with " << c.mp;
    }
}

TEST(EnemyAttackPicture, ByEnemyPicture) {
    const struct {
        std::int16_t picture, effect;
    } cases[] = {
        {0, 81},    {9, 87},   {17, 88},  {54, 114}, {65, 121},   {99, 147},
        {103, 149}, {113, 88}, {114, 80}, {-1, 80},  {32767, 80},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnemyAttackPicture(c.picture), c.effect) << c.picture;
}

} // namespace
