#include "battle/enemies/enemy_ai.h"
#include "battle/turn/action_resolution.h"
#include "battle/grid/node_list.h"
#include "data/random.h"

#include "battle_map.h"
#include "plan_ground.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using Rows = std::vector<std::string>;

constexpr std::uint16_t kBolt = 30; // an attack spell
constexpr std::uint16_t kDeathsDoor = 134;

// A battle drawn as text, its enemy 0 about to plan.
struct Planner {
    SpellTable items;
    BattleMap map;
    Rows picture;

    explicit Planner(const Rows& rows) : map(rows), picture(rows) {}

    ENEMY& Foe(std::int16_t ap, std::int16_t movement, std::int16_t range,
               std::int16_t behavior = kBehaviorOffensive) {
        ENEMY& e = map.Enemy(0);
        e.creature.stat[STAT_AP] = ap;
        e.creature.stat[STAT_MOVEMENT] = movement;
        e.creature.SetRange(range);
        e.behavior = behavior;
        e.spell = kNoSpell;
        return e;
    }
    // Enemy 0 learns a spell and gets the MP it is given.
    void Spell(std::uint16_t id, std::int16_t strength, std::int16_t cost, std::int16_t range,
               std::int16_t area, std::int16_t mp) {
        items.Set(id, id == kDeathsDoor ? KIND_LEAVE_ONE_HP_SPELL : KIND_ATTACK_SPELL, range, area);
        items.items[id].stat[ITEMSTAT_HPEFFECT] = strength;
        items.items[id].stat[ITEMSTAT_MPCOST] = cost;
        map.Enemy(0).spell = std::int16_t(id);
        map.Enemy(0).magicPoints = mp;
    }
    HERO& Hero(int i, std::int16_t hp, std::int16_t dp = 0, std::int16_t resist = 0) {
        HERO& h = map.Hero(i);
        h.hitPoints = hp;
        h.creature.SetDP(dp);
        h.creature.SetResist(resist);
        return h;
    }
    std::unique_ptr<ENEMYAI> NewPlan() {
        return std::make_unique<ENEMYAI>(&map.Enemy(0), &map.party,
                                         FixtureGround(map, map.Enemy(0)));
    }
    std::unique_ptr<ENEMYAI> Plan() {
        auto ai = NewPlan();
        ai->Plan();
        return ai;
    }
    // The picture with the destination drawn as D and, for an aggressive
    // enemy that found no spot, the approach cell as A.
    Rows Shown(const ENEMYAI& ai) {
        Rows rows = picture;
        std::uint32_t d, a;
        ai.GetStart(&d);
        ai.GetEnd(&a);
        if (map.Enemy(0).GetBehavior() == kBehaviorAggressive && ai.GetAttackType() == 0 && a != d)
            Put(rows, a, 'A');
        Put(rows, d, 'D');
        return rows;
    }
    static void Put(Rows& rows, std::uint32_t pos, char ch) {
        const int x = PosX(pos) / kCellPixels, y = PosY(pos) / kCellPixels;
        rows.at(std::size_t(y)).at(std::size_t(x)) = ch;
    }
};

struct EstimateCase {
    std::int16_t ap, hp, dp;
    std::int16_t score, damage;
};

TEST(EnemyPlan, PhysicalEstimates) {
    const EstimateCase cases[] = {
        {12, 10, 2, 2, 12}, // the weakest blow kills
        {10, 10, 4, 1, 14}, // the middle blow may
        {10, 10, 12, 0, 3}, // it does not: AP + AP/2 - DP
        {10, 10, 20, 0, 1}, // never estimated below 1
    };
    for (const EstimateCase& c : cases) {
        Planner p({"E.H"});
        p.Foe(c.ap, 1, 1);
        p.Hero(0, c.hp, c.dp);
        auto ai = p.Plan();
        EXPECT_EQ(ai->GetPhysScore(0), c.score) << c.ap << " vs " << c.hp << "+" << c.dp;
        EXPECT_EQ(ai->GetPhysDamage(0), c.damage) << c.ap << " vs " << c.hp << "+" << c.dp;
        EXPECT_EQ(ai->GetMagicScore(0), kScoreNone); // no spell
        EXPECT_EQ(ai->GetHeroAttackType(0), kAttackPhysical);
    }
}

TEST(EnemyPlan, DeadHeroesAreNotEstimated) {
    Planner p({"E.hH"});
    p.Foe(10, 1, 1);
    p.Spell(kBolt, 20, 5, 4, 1, 10);
    p.Hero(1, 10);
    auto ai = p.Plan();
    EXPECT_EQ(ai->GetPhysScore(0), kScoreNone);
    EXPECT_EQ(ai->GetMagicScore(0), kScoreNone);
    EXPECT_EQ(ai->GetHeroAttackType(0), -1);
    EXPECT_EQ(ai->GetPhysScore(1), kScoreKills);
    EXPECT_EQ(ai->GetPhysScore(5), kScoreNone); // an empty slot
}

struct MagicCase {
    const char* name;
    std::uint16_t spell;
    std::int16_t enemyMp, hp, dp, resist;
    std::int16_t score, damage;
};

TEST(EnemyPlan, SpellEstimates) {
    // AP 10: blows of 10 to 20, middle 15. Spells cost 5.
    // clang-format off
    const MagicCase cases[] = {
        {"kills through Resist 25", kBolt, 10, 15, 0, 25, 2, 15},
        {"one HP short", kBolt, 10, 16, 0, 25, 0, 15},
        {"Resist 100", kBolt, 10, 15, 0, 100, 0, 0},
        {"too few MP", kBolt, 4, 15, 0, 0, kScoreNone, 0},
        {"one-HP spell on 1 HP", kDeathsDoor, 10, 1, 0, 0, 0, 0},
        {"one-HP spell against Resist 50", kDeathsDoor, 10, 30, 0, 50, 0, 0},
        {"one-HP spell where the blow kills anyway", kDeathsDoor, 10, 8, 2, 0, 0, 0},
        {"one-HP spell where the blow may kill", kDeathsDoor, 10, 12, 2, 0, 1, 14},
        {"one-HP spell where the blow cannot", kDeathsDoor, 10, 18, 2, 49, 2, 19},
    };
    // clang-format on
    for (const MagicCase& c : cases) {
        SCOPED_TRACE(c.name);
        Planner p({"E.H"});
        p.Foe(10, 1, 1);
        p.Spell(c.spell, 20, 5, 4, 1, c.enemyMp);
        p.Hero(0, c.hp, c.dp, c.resist);
        auto ai = p.Plan();
        EXPECT_EQ(ai->GetMagicScore(0), c.score);
        EXPECT_EQ(ai->GetMagicDamage(0), c.damage);
    }
}

TEST(EnemyPlan, AnAreaSpellCountsEveryoneItHits) {
    Planner p({"E...HH.H"});
    p.Foe(12, 1, 1);
    p.Spell(kBolt, 20, 5, 6, 2, 10);
    p.Hero(0, 10, 2); // dies to the spell; also to the weakest blow (12)
    p.Hero(1, 40);
    p.Hero(2, 40);
    auto ai = p.Plan();
    EXPECT_EQ(ai->GetMagicScore(0), kScoreKills);
    EXPECT_EQ(ai->GetMagicDamage(0), 10 + 20);
    EXPECT_EQ(ai->GetMagicScore(1), kScoreKills); // kills hero 0 beside it
    EXPECT_EQ(ai->GetMagicDamage(1), 20 + 10);
    EXPECT_EQ(ai->GetMagicScore(2), kScoreNoKill); // alone in its area
    EXPECT_EQ(ai->GetMagicDamage(2), 20);
    // A sure kill by the blow still goes to the area spell when it does more.
    EXPECT_EQ(ai->GetPhysScore(0), kScoreKills);
    EXPECT_EQ(ai->GetPhysDamage(0), 12);
    EXPECT_EQ(ai->GetHeroAttackType(0), kAttackMagic);
}

TEST(EnemyPlan, AttackTypes) {
    const struct {
        const char* name;
        std::int16_t area, strength, hp, dp;
        std::int16_t type;
    } cases[] = {
        {"sure blow, single-cell spell", 1, 20, 10, 2, kAttackPhysical},
        {"spell kills, blow may not", 1, 40, 30, 0, kAttackMagic},
        {"neither kills, spell does more", 1, 20, 40, 0, kAttackMagic},
        {"neither kills, blow does more", 1, 14, 40, 0, kAttackPhysical},
        {"blow may kill, spell does not", 1, 10, 16, 0, kAttackPhysical},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Planner p({"E.H"});
        p.Foe(12, 1, 1); // blows of 12 to 24, middle 18
        p.Spell(kBolt, c.strength, 5, 4, c.area, 10);
        p.Hero(0, c.hp, c.dp);
        EXPECT_EQ(p.Plan()->GetHeroAttackType(0), c.type);
    }
}

// A cell is worth (factor) x (its distance from the hero), summed over the
// heroes it threatens.
TEST(EnemyPlan, AttackSpotValues) {
    // clang-format off
    const struct {
        const char* name;
        Rows picture;
        std::int16_t ap, range;
        std::int16_t hp[2], dp[2];
        std::vector<std::pair<int, std::uint32_t>> spots; // cell x, score
    } cases[] = {
        {"a sure kill, range 3", {"E....H"}, 20, 3, {10, 0}, {0, 0},
         {{2, 3000}, {3, 2000}, {4, 1000}}},
        {"may kill with 14: twice the damage", {"E...H"}, 10, 1, {10, 0}, {4, 0}, {{3, 28}}},
        {"does not kill: the damage", {"E...H"}, 10, 1, {30, 0}, {0, 0}, {{3, 15}}},
        {"two heroes in reach of one cell", {"H.E.H"}, 20, 2, {10, 10}, {0, 0},
         {{1, 1000}, {2, 4000}, {3, 1000}}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Planner p(c.picture);
        p.Foe(c.ap, 5, c.range);
        p.Hero(0, c.hp[0], c.dp[0]);
        if (p.map.heroCount > 1) p.Hero(1, c.hp[1], c.dp[1]);
        auto ai = p.NewPlan();
        ai->ResetEstimates();
        ai->EvaluatePhysical();
        ai->ChooseAttackTypes();
        ai->CountAttackSpots();
        std::vector<std::pair<int, std::uint32_t>> spots;
        for (const NODE& n : *ai->GetCandidates()) {
            EXPECT_EQ(n.y, 0);
            EXPECT_EQ(n.steps, kAttackPhysical);
            spots.push_back({n.x / kCellPixels, n.score});
        }
        EXPECT_EQ(spots, c.spots);
    }
}

struct PlanCase {
    const char* name;
    Rows picture;
    std::int16_t behavior, movement, range;
    bool spell; // a bolt of range 5 that kills
    std::int16_t enemyMp;
    Rows plan; // D the destination, A the approach cell
    std::int16_t type, target;
};

TEST(EnemyPlan, WhereTheEnemyGoes) {
    constexpr std::int16_t O = kBehaviorOffensive, F = kBehaviorDefensive, A = kBehaviorAggressive;
    // clang-format off
    const PlanCase cases[] = {
        {"offensive: beside the hero", {"E...H"}, O, 5, 1, false, 0, {"E..DH"}, 1, 0},
        {"offensive: as far off as its range allows", {"E.....H"}, O, 5, 3, false, 0,
         {"E..D..H"}, 1, 0},
        {"offensive: no hero within reach, it stays", {"E.......H"}, O, 3, 1, false, 0,
         {"D.......H"}, 0, -1},
        {"offensive: the hero is out of sight behind a wall", {"E.#..H"}, O, 1, 4, false, 0,
         {"D.#..H"}, 0, -1},
        {"offensive: the same without the wall", {"E....H"}, O, 1, 4, false, 0, {"ED...H"}, 1,
         0},
        {"offensive: with a spell it casts from afar", {"E........H"}, O, 5, 1, true, 20,
         {"E...D....H"}, 2, 0},
        {"offensive: too few MP for the spell", {"E........H"}, O, 5, 1, true, 5,
         {"D........H"}, 0, -1},
        {"defensive: back to its post", {"@..E....H"}, F, 4, 1, false, 0, {"D..E....H"}, 0, -1},
        {"defensive: within half its Movement of its post", {"E..H"}, F, 4, 1, false, 0,
         {"E.DH"}, 1, 0},
        {"aggressive: towards the hero, as far as it walks", {"E.........H"}, A, 3, 1, false, 0,
         {"D..A......H"}, 0, -1},
        {"aggressive: equal paths go to the first hero", {"H.....E.....H"}, A, 3, 1, false, 0,
         {"H..A..D.....H"}, 0, -1},
        {"aggressive: the nearer hero by path", {"H......E....H"}, A, 3, 1, false, 0,
         {"H......D..A.H"}, 0, -1},
        {"aggressive: a hero within reach is attacked", {"E...H"}, A, 5, 1, false, 0,
         {"E..DH"}, 1, 0},
        {"aggressive: no hero reachable, it stays",
         {"E.....#####", "......#.H.#", "......#####"},
         A, 3, 1, false, 0,
         {"D.....#####", "......#.H.#", "......#####"}, 0, -1},
    };
    // clang-format on
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        Planner p(c.picture);
        ENEMY& e = p.Foe(5, c.movement, c.range, c.behavior);
        if (c.picture[0].find('@') != std::string::npos) e.SetGuardLocation(p.map.Mark(0));
        if (c.spell) p.Spell(kBolt, 30, 10, 5, 1, c.enemyMp);
        for (int i = 0; i < p.map.heroCount; ++i)
            p.Hero(i, 25);
        auto ai = p.Plan();
        EXPECT_EQ(p.Shown(*ai), c.plan);
        EXPECT_EQ(ai->GetAttackType(), c.type);
        EXPECT_EQ(ai->GetTargetHero(), c.target);
    }
}

TEST(EnemyPlan, AnEnclosedHeroCannotBeApproached) {
    Planner p({"E.....#####", "......#.H.#", "......#####", "..........H"});
    p.Foe(5, 3, 1, kBehaviorAggressive);
    p.Hero(0, 25);
    p.Hero(1, 25);
    auto ai = p.Plan();
    EXPECT_EQ(ai->GetPathLength(0), kUnreachable);
    EXPECT_EQ(ai->GetPathLength(1), 13); // 9 across, 3 down, both ends counted
    std::uint32_t a;
    ai->GetEnd(&a);
    EXPECT_EQ(PosX(a) / kCellPixels + PosY(a) / kCellPixels, 3); // three steps on its way
    EXPECT_EQ(p.map.cells[CellIndex(PosX(a) / kCellPixels, PosY(a) / kCellPixels)], kOpen);
}

// The last free cell around the hero is taken; a box's cell is not free.
TEST(EnemyPlan, AnApproachSpotIsNeverABox) {
    Planner p({"..H..", "..B..", ".....", ".....", ".....", ".....", "..E.."});
    p.Foe(5, 1, 1, kBehaviorAggressive);
    p.Hero(0, 25);
    auto ai = p.Plan();
    EXPECT_EQ(ai->GetPathLength(0), 8); // to the right of the hero, around the box
}

TEST(EnemyPlan, TheTargetIsTheHeroTakingTheMostDamage) {
    const struct {
        std::int16_t dp0, dp1;
        std::int16_t target;
    } cases[] = {{0, 0, 0}, {0, 5, 0}, {5, 0, 1}};
    for (const auto& c : cases) {
        Planner p({"H.E.H"});
        p.Foe(10, 1, 1);
        p.Hero(0, 30, c.dp0);
        p.Hero(1, 30, c.dp1);
        EXPECT_EQ(p.Plan()->GetTargetHero(), c.target) << c.dp0 << " " << c.dp1;
    }
}

// The number of spots is the candidate list's running count, so a hero after
// one with spots counts as having some even when it has none of its own.
TEST(EnemyPlan, SpotCountsRunOn) {
    const struct {
        Rows picture;
        std::int16_t locations[2];
        std::int16_t target;
    } cases[] = {
        {{"H......E.H"}, {0, 1}, 1},
        {{"H.E......H"}, {1, 1}, 1}, // hero 1 is far, but its blow estimate is larger
    };
    for (const auto& c : cases) {
        Planner p(c.picture);
        p.Foe(10, 1, 1);
        p.Hero(0, 30, 5);
        p.Hero(1, 30, 0);
        auto ai = p.Plan();
        EXPECT_EQ(ai->GetAttackLocations(0), c.locations[0]) << c.picture[0];
        EXPECT_EQ(ai->GetAttackLocations(1), c.locations[1]) << c.picture[0];
        EXPECT_EQ(ai->GetTargetHero(), c.target) << c.picture[0];
    }
}

TEST(EnemyPlan, APlanCanBeMadeAgain) {
    Planner p({"E...H"});
    p.Foe(10, 5, 1);
    p.Hero(0, 30);
    auto ai = p.Plan();
    ai->Plan();
    std::uint32_t d;
    ai->GetStart(&d);
    EXPECT_EQ(d, PackPos(96, 0));
    EXPECT_EQ(ai->GetAttackType(), kAttackPhysical);
}

} // namespace

namespace {

// Sight is not always the same both ways: the spot (3,1) sees the hero in the
// hero's marking but not in its own. With every candidate failing, the enemy
// keeps its cell, and the attack type stays the one the last look at the
// candidates wrote (the first candidate's), which the enemy turn still tries.
TEST(EnemyPlan, CandidatesThatAllFailLeaveTheEnemyWhereItIs) {
    Planner p({".##.~H", "#...#.", ".E..~~", "...##."});
    p.Foe(5, 3, 3);
    p.Hero(0, 25);
    auto ai = p.Plan();
    ASSERT_TRUE(ai->GetCandidates()->NotEmpty());
    EXPECT_EQ(ai->GetCandidates()->First()->x, 3 * kCellPixels);
    EXPECT_EQ(ai->GetCandidates()->First()->y, 1 * kCellPixels);
    EXPECT_EQ(p.Shown(*ai), (Rows{".##.~H", "#...#.", ".D..~~", "...##."}));
    EXPECT_EQ(ai->GetAttackType(), kAttackPhysical);
}

} // namespace

namespace {

// The plan's spell estimate is the resolution's amount, capped at the hero's
// HP; a blow estimated as a sure kill kills whenever it hits.
TEST(EnemyPlan, ThePlanAndTheOutcomeAgree) {
    for (std::int16_t strength : {20, 100, 300})
        for (std::int16_t resist : {0, 21, 25, 53, 59, 99, 100}) {
            Planner p({"E.H"});
            p.Foe(10, 1, 1);
            p.Spell(kBolt, strength, 5, 4, 1, 10);
            p.Hero(0, 50, 0, resist);
            auto ai = p.Plan();
            COMBAT c;
            c.kind = ACTION_ENEMY_SPELL;
            RANDOM random;
            ResolveActionIn(c, {&p.map.party, &p.map.quest}, 0, 0, 0, 0, random);
            EXPECT_EQ(ai->GetMagicDamage(0), std::min<std::int32_t>(c.amount, 50))
                << strength << " vs Resist " << resist;
            EXPECT_EQ(ai->GetMagicScore(0) == kScoreKills, c.amount >= 50)
                << strength << " vs Resist " << resist;
        }
    for (w32::DWORD seed = 1; seed <= 50; ++seed) {
        Planner p({"E.H"});
        p.Foe(std::int16_t(10 + seed % 7), 1, 1);
        p.map.Enemy(0).creature.stat[STAT_HITPERCENT] = 60;
        p.Hero(0, std::int16_t(4 + seed % 9), std::int16_t(seed % 4));
        auto ai = p.Plan();
        COMBAT c;
        c.kind = ACTION_ENEMY_ATTACK;
        RANDOM random;
        random.Seed(seed);
        ResolveActionIn(c, {&p.map.party, &p.map.quest}, 0, 0, 0, 0, random);
        if (ai->GetPhysScore(0) == kScoreKills && c.kind == ACTION_ENEMY_ATTACK) {
            EXPECT_GE(c.amount, p.map.Hero(0).hitPoints) << "seed " << seed;
        }
    }
}

} // namespace
