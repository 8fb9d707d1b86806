/*
 * Checks the battle grid that says where a hero or an enemy may walk, strike and stop. The tests
 * draw a small battle as rows of characters, let a setup call mark terrain and blockers, and then
 * flood outwards from the mover, since the flood reads what the setup left. Layer A holds reach,
 * with 15 for a reached cell, B the occupant numbers, C and D the attack marks and distances.
 * Reached cells in range become candidate nodes that are valued, merged and taken best first, and
 * a path is cut back to the reached cells.
 */
#include "battle/grid/moves.h"
#include "battle/grid/node_list.h"

#include "battle_map.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Rows = std::vector<std::string>;

// ---- Movement of a hero: the Move command's grid.

struct HeroMoveCase {
    const char* name;
    Rows picture;
    int movement;
    Rows expected; // aMoves after SetupMove and FloodReachable
    // Leaves out the hero's own cell, so it equals the number of stars in expected.
    int reachable;
};

// Blockers and the hero's own cell are drawn as '#'. In the first picture the hero at (2,2) with
// Movement 2 reaches three cells in the row above, one on each side and two in the row below, 7 in
// all. In the class 2 picture the flood enters the class 2 cell but goes no further, so Movement 3
// yields just 2 cells.
TEST(Moves, HeroMovementFloodsOpenGroundAroundBlockers) {
    const HeroMoveCase cases[] = {
        {"walls, a hero, an enemy and a box block",
         {"#######", //
          "#.....#", //
          "#.H.E.#", //
          "#..B..#", //
          "#######"},
         2,
         {"#######", //
          "#***..#", //
          "#*#*#.#", //
          "#**#..#", //
          "#######"},
         7},
        {"movement 0 reaches nothing",
         {".....", //
          "..H..", //
          "....."},
         0,
         {".....", //
          "..#..", //
          "....."},
         0},
        {"walled in by heroes, objects and rock",
         {"..E..", //
          ".bHH.", //
          "..#.."},
         5,
         {"..#..", //
          ".###.", //
          "..#.."},
         0},
        {"class 2 is taken only by the second flood, class 3 never",
         {"H.2..3", //
          "######"},
         3,
         {"#**..3", //
          "######"},
         2},
        {"an opened box blocks as an unopened one", {"H.b.B."}, 6, {"#*#.#."}, 1},
        {"dead heroes and enemies do not block", {"H.h.e."}, 5, {"#*****"}, 5},
    };
    for (const HeroMoveCase& c : cases) {
        BattleMap map(c.picture);
        map.Hero(0).creature.stat[STAT_MOVEMENT] = std::int16_t(c.movement);
        // The grid is built for hero 0, so hero 1's larger Movement must not show in the result.
        map.Hero(1).creature.stat[STAT_MOVEMENT] = 9;
        auto grid = map.HeroGrid(0);
        grid->SetupMove();
        const int count = grid->FloodReachable(map.Hero(0).creature.GetLocation());
        const int w = int(c.picture[0].size()), h = int(c.picture.size());
        EXPECT_EQ(DrawA(*grid, w, h), c.expected) << c.name;
        EXPECT_EQ(count, c.reachable) << c.name;
    }
}

TEST(Moves, ReachableListIsInRowOrderInPixels) {
    BattleMap map({"#.#", //
                   ".H.", //
                   "#.#"});
    map.Hero(0).creature.stat[STAT_MOVEMENT] = 1;
    auto grid = map.HeroGrid(0);
    grid->SetupMove();
    EXPECT_EQ(grid->FloodReachable(map.Hero(0).creature.GetLocation()), 4);
    NODELIST list;
    // A false count set beforehand: ListReachable replaces it with 4, whereas ListAttackCells
    // counts on from what it finds.
    list.SetCount(9);
    EXPECT_EQ(grid->ListReachable(&list), 4);
    EXPECT_EQ(list.GetCount(), 4);
    std::vector<std::uint32_t> cells;
    for (const NODE& n : list)
        cells.push_back(PackPos(n.x, n.y));
    EXPECT_EQ(cells, (std::vector<std::uint32_t>{PackPos(32, 0), PackPos(0, 32), PackPos(64, 32),
                                                 PackPos(32, 64)}));
}

// ---- Movement of an enemy.

struct EnemyMoveCase {
    const char* name;
    std::int16_t behavior;
    int movement;
    int reachable; // FloodReachable after ComputeMoveRange on open ground
};

// On open ground 1 step reaches 4 cells and 2 steps reach 4 + 8 = 12. A defensive enemy's Movement
// is halved with the remainder dropped, so 5 gives 2 steps and 1 gives none.
TEST(Moves, EnemyMovementHalvesForADefensiveEnemy) {
    const EnemyMoveCase cases[] = {
        {"offensive, movement 2", kBehaviorOffensive, 2, 12},
        {"defensive, movement 5 floods 2 steps", kBehaviorDefensive, 5, 12},
        {"defensive, movement 1 floods none", kBehaviorDefensive, 1, 0},
        {"aggressive, movement 1", kBehaviorAggressive, 1, 4},
    };
    for (const EnemyMoveCase& c : cases) {
        BattleMap map({".........", //
                       ".........", //
                       "....E....", //
                       ".........", //
                       "........."});
        map.Enemy(0).behavior = c.behavior;
        map.Enemy(0).creature.stat[STAT_MOVEMENT] = std::int16_t(c.movement);
        auto grid = map.EnemyGrid(0);
        grid->ComputeMoveRange();
        EXPECT_EQ(grid->FloodReachable(map.Enemy(0).creature.GetLocation()), c.reachable) << c.name;
        EXPECT_EQ(grid->GetA(4, 2), 15) << c.name << ": the enemy's own cell";
        NODELIST list;
        // The enemy's own cell holds 15 and is therefore listed, though the flood does not count
        // it.
        EXPECT_EQ(grid->ListReachable(&list), c.reachable + 1) << c.name;
    }
}

struct PostCase {
    const char* name;
    Rows picture; // '@' is the post
    Rows expected;
    int reachable;
};

// Movement 4 is halved to 2 steps. With the post at cell 0, cells 0 to 2 are marked 2 first, and
// the flood from the enemy may take just marked cells. From cell 3 it takes 2 and 1; cell 0 is 3
// steps away and cell 4 is outside the post's area. From cell 5 neither neighbour is marked, so
// the enemy stays where it is.
TEST(Moves, DefensiveEnemyAwayFromItsPostKeepsCellsNearBoth) {
    const PostCase cases[] = {
        {"near its post", {"@..E....."}, {"2***....."}, 2},
        {"no flooded cell touches it", {"@....E..."}, {"222..*..."}, 0},
        {"at its post", {"..E.."}, {"*****"}, 4},
    };
    for (const PostCase& c : cases) {
        BattleMap map({c.picture});
        ENEMY& e = map.Enemy(0);
        e.behavior = kBehaviorDefensive;
        e.creature.stat[STAT_MOVEMENT] = 4;
        if (c.picture[0].find('@') != std::string::npos) {
            e.guardX = PosX(map.Mark(0));
            e.guardY = PosY(map.Mark(0));
        }
        auto grid = map.EnemyGrid(0);
        grid->ComputeRangeForAI();
        EXPECT_EQ(grid->FloodReachable(e.creature.GetLocation()), c.reachable) << c.name;
        EXPECT_EQ(DrawA(*grid, int(c.picture[0].size()), 1), c.expected) << c.name;
    }
}

// The picture of the second post case again, but here the post is ignored and the Movement is not
// halved: 2 steps from cell 5 reach cells 3 to 7, which is 4 without its own.
TEST(Moves, NonDefensiveEnemyFloodsFromWhereItStands) {
    BattleMap map({"@....E..."});
    ENEMY& e = map.Enemy(0);
    e.behavior = kBehaviorAggressive;
    e.creature.stat[STAT_MOVEMENT] = 2;
    e.guardX = 0;
    auto grid = map.EnemyGrid(0);
    grid->ComputeRangeForAI();
    EXPECT_EQ(grid->FloodReachable(e.creature.GetLocation()), 4);
    EXPECT_EQ(DrawA(*grid, 9, 1), Rows{"...*****."});
}

// ---- The path-search maps and the occupant numbers.

TEST(Moves, PathSearchMapsBlockNoHero) {
    // Enemies are numbered in row order, so enemy 3 is the mover at (2,1). The hero at (5,1) stays
    // open in all three maps, and a path can lead to him. The enemy at (4,0) and the mover's own
    // cell are blocked in the last map alone.
    const Rows picture = {"..E.E..", //
                          ".EEB.H.", //
                          "..~.G.."};
    struct Case {
        const char* name;
        void (MOVES::*prepare)();
        Rows expected;
    };
    const Case cases[] = {
        {"terrain", &MOVES::PrepareTerrainMap, {"*******", "*******", "**#****"}},
        // Only what stands beside the mover at (2,1) blocks; boxes and the goal always.
        {"near obstacles", &MOVES::PrepareMapNearObstacles, {"**#****", "*#*#***", "**#*#**"}},
        {"all obstacles", &MOVES::PrepareMapAllObstacles, {"**#*#**", "*###***", "**#*#**"}},
    };
    for (const Case& c : cases) {
        BattleMap map(picture, 1);
        auto grid = map.EnemyGrid(3);
        ((*grid).*c.prepare)();
        EXPECT_EQ(DrawA(*grid, 7, 3), c.expected) << c.name;
    }
}

// An occupant's number is its index plus 1, which leaves 0 for an empty cell; 255 is the goal. The
// goal appears in the enemy pass for kind 2 and in the box pass for kinds 1 and 9.
TEST(Moves, OccupantNumbersFollowThePassAndTheGoalKind) {
    // Hero 0 at (0,0), enemy 0 at (1,0), unopened box 0 at (2,0), opened box 1
    // at (3,0), the goal at (4,0), dead enemy 1 at (5,0).
    const Rows picture = {"HEBbGe"};
    struct Case {
        std::int16_t goalKind;
        std::vector<int> enemyPass; // bMoves after MarkHeroIds, MarkEnemyIds
        std::vector<int> boxPass;   // bMoves after MarkHeroIds, MarkBoxIds
    };
    const Case cases[] = {
        {0, {1, 1, 0, 0, 0, 0}, {1, 0, 1, 0, 0, 0}},
        {1, {1, 1, 0, 0, 0, 0}, {1, 0, 1, 0, 255, 0}},
        {2, {1, 1, 0, 0, 255, 0}, {1, 0, 1, 0, 0, 0}},
        {9, {1, 1, 0, 0, 0, 0}, {1, 0, 1, 0, 255, 0}},
    };
    for (const Case& c : cases) {
        BattleMap map(picture, c.goalKind);
        // Enemy 0 and box 0 both get the number 1 and could not be told apart in one layer, so
        // each pass has a grid of its own.
        auto enemyPass = map.HeroGrid(0);
        enemyPass->MarkHeroIds();
        enemyPass->MarkEnemyIds();
        auto boxPass = map.HeroGrid(0);
        boxPass->MarkHeroIds();
        boxPass->MarkBoxIds();
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(enemyPass->GetB(x, 0), c.enemyPass[x]) << "kind " << c.goalKind << " x " << x;
            EXPECT_EQ(boxPass->GetB(x, 0), c.boxPass[x]) << "kind " << c.goalKind << " x " << x;
        }
    }
}

TEST(Moves, GoalBlocksMovesForKindsOneTwoAndNine) {
    for (std::int16_t kind : {0, 1, 2, 8, 9}) {
        BattleMap map({"H.G."}, kind);
        map.Hero(0).creature.stat[STAT_MOVEMENT] = 3;
        auto grid = map.HeroGrid(0);
        grid->SetupMove();
        // A blocking goal at (2,0) leaves cell 1 alone; otherwise Movement 3 covers cells 1 to 3.
        const bool blocks = kind == 1 || kind == 2 || kind == 9;
        EXPECT_EQ(grid->FloodReachable(map.Hero(0).creature.GetLocation()), blocks ? 1 : 3)
            << "kind " << kind;
    }
}

// ---- Candidate spots: attack cells, merge, and the best spot first.

TEST(Moves, AttackCellsCarryFactorTimesDistance) {
    // Hero 0 stands at (4,0); the enemy at (0,0) may stand on (0..3, 0).
    BattleMap map({"E...H"});
    ENEMY& e = map.Enemy(0);
    e.creature.stat[STAT_MOVEMENT] = 3;
    e.creature.ability[ABILITY_RANGE] = 2;
    auto grid = map.EnemyGrid(0);
    grid->ComputeRangeForAI();
    grid->FloodReachable(e.creature.GetLocation());
    // ListAttackCells needs both the flood and the range marked here. Range 2 around cell 4 covers
    // cells 2 and 3; at 1000 times the distance, the farther cell 2 is worth more.
    grid->PhysicalRangeAroundHero(0);
    NODELIST candidates;
    candidates.SetCount(3); // counts on from what the list already holds
    EXPECT_EQ(grid->ListAttackCells(&candidates, 1000, 1), 5);
    EXPECT_EQ(candidates.GetCount(), 5);
    std::vector<std::pair<int, int>> cells; // (cell x, value)
    for (const NODE& n : candidates) {
        cells.push_back({n.x / 32, n.value});
        // The steps field carries the type passed as the last argument, not a step count.
        EXPECT_EQ(n.steps, 1);
    }
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{2, 2000}, {3, 1000}}));
}

TEST(Moves, LongRangeCandidateValuesDoNotWrap) {
    // A sure kill (factor 1000) from 40 cells away is worth 40000, which must
    // not wrap into a small or negative value and lose to a nearer spot.
    BattleMap map({"......"});
    auto grid = map.EnemyGrid(0);
    for (int x : {1, 4}) {
        // Reach, attack mark and distance are written by hand, as this six-cell picture has no
        // hero 40 cells away.
        grid->SetA(x, 0, 15);
        grid->SetC(x, 0, 2);
    }
    grid->SetD(1, 0, 40);
    grid->SetD(4, 0, 30);
    NODELIST candidates;
    grid->ListAttackCells(&candidates, 1000, 1);
    EXPECT_EQ(candidates.First()->value, 40000);
    grid->MergeCandidates(&candidates);
    std::uint32_t pos = 0;
    std::int16_t type = 0;
    ASSERT_EQ(candidates.TakeBest(&pos, &type), 1);
    EXPECT_EQ(pos, PackPos(32, 0));
    // TakeBest sets the score it hands out to 0, so the next call would find the other spot, which
    // keeps 30 * 1000 = 30000.
    EXPECT_EQ(candidates.First()->score, 0u);
    EXPECT_EQ(candidates.Last()->score, 30000u);
}

struct CandidateNode {
    int x;
    int value;
    int type;
};
struct MergeCase {
    const char* name;
    std::vector<CandidateNode> in;
    std::vector<CandidateNode> out; // x, score, type
};

// Merging joins the nodes of one cell: 30 + 45 gives 75, and the type comes from the 45. The sum
// goes into score, value is left at 0, and the stored count becomes the number of cells that
// remain.
TEST(Moves, MergeSumsACellAndTypesItByItsLargestValue) {
    const MergeCase cases[] = {
        {"larger second value", {{1, 30, 1}, {1, 45, 2}}, {{1, 75, 2}}},
        {"a tie keeps the first type", {{1, 45, 1}, {1, 45, 2}}, {{1, 90, 1}}},
        {"cells come out in row order", {{3, 5, 2}, {0, 7, 1}, {3, 6, 1}}, {{0, 7, 1}, {3, 11, 1}}},
        {"a cell scoring 0 is dropped", {{2, 0, 1}, {4, 8, 2}}, {{4, 8, 2}}},
    };
    for (const MergeCase& c : cases) {
        BattleMap map({"......"});
        auto grid = map.EnemyGrid(0);
        NODELIST list;
        for (const CandidateNode& n : c.in)
            list.Append(std::int16_t(n.x * 32), 0, n.value, std::int16_t(n.type));
        list.SetCount(std::int16_t(c.in.size()));
        grid->MergeCandidates(&list);
        std::vector<CandidateNode> out;
        for (const NODE& n : list) {
            out.push_back({n.x / 32, int(n.score), n.steps});
            EXPECT_EQ(n.value, 0) << c.name;
        }
        ASSERT_EQ(out.size(), c.out.size()) << c.name;
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].x, c.out[i].x) << c.name;
            EXPECT_EQ(out[i].value, c.out[i].value) << c.name;
            EXPECT_EQ(out[i].type, c.out[i].type) << c.name;
        }
        EXPECT_EQ(list.GetCount(), int(c.out.size())) << c.name;
    }
}

// ---- Trimming a path to this turn's reach.

TEST(Moves, TrimPathCutsAtTheFirstUnreachableCell) {
    struct Case {
        const char* name;
        std::vector<int> reachable; // cells x of row 0 holding 15
        std::vector<int> kept;
        bool cut;
    };
    // In the second case cell 3 is reachable but lies behind the gap at cell 2, so it goes too.
    // The mover's cell at the head stays even when nothing is marked.
    const Case cases[] = {
        {"fully reachable", {0, 1, 2, 3}, {0, 1, 2, 3}, false},
        {"first failing node at index 2", {0, 1, 3}, {0, 1}, true},
        {"only the mover's cell", {0}, {0}, true},
        {"the mover's own cell always stays", {}, {0}, true},
    };
    for (const Case& c : cases) {
        BattleMap map({"....."});
        auto grid = map.EnemyGrid(0);
        for (int x : c.reachable)
            grid->SetA(x, 0, 15);
        NODELIST path;
        // Prepending from the far end gives the order 0, 1, 2, 3 from the mover outwards and
        // raises the stored count to 4.
        for (int x = 3; x >= 0; --x)
            path.PrependPoint(std::int16_t(x * 32), 0);
        // A marker value that shows whether TrimPath wrote its output; an uncut path must leave it
        // alone.
        std::uint32_t out = 0xDEAD;
        grid->TrimPath(&path, &out);
        std::vector<int> kept;
        for (const NODE& n : path)
            kept.push_back(n.x / 32);
        EXPECT_EQ(kept, c.kept) << c.name;
        // The cut does not lower the stored count, so code that runs after a trim has to walk the
        // nodes to learn the length.
        EXPECT_EQ(path.GetCount(), 4) << c.name;
        EXPECT_EQ(path.Last()->x, c.kept.back() * 32) << c.name;
        EXPECT_EQ(out, c.cut && c.kept.size() < 4 ? PackPos(c.kept.back() * 32, 0) : 0xDEADu)
            << c.name;
    }
}

// ---- Positions and tiles from damaged files.

TEST(Moves, PositionsOffTheMapWriteNothing) {
    BattleMap map({"HE.B", //
                   "...."},
                  2);
    // An enemy at pixel (1312, 0) is column 41; a hero at (-32, 0); a box below the map.
    map.Enemy(0).creature.x = 1312;
    map.Hero(0).creature.x = -32;
    map.Box(0).y = 960;
    map.Goal().x = 40 * 32;
    map.Hero(0).creature.stat[STAT_MOVEMENT] = 5;
    map.Enemy(0).creature.stat[STAT_MOVEMENT] = 5;
    map.Enemy(0).creature.ability[ABILITY_RANGE] = 3;
    SpellTable spells;
    spells.Set(20, 7, 3, 3);
    map.selectedSpell = 20;
    map.Enemy(0).spell = 20;

    auto heroGrid = map.HeroGrid(0);
    // The setups run one after another on the same grid, for units that stand off the map. The
    // flood and the target count must still come out 0.
    heroGrid->SetupMove();
    EXPECT_EQ(heroGrid->FloodReachable(map.Hero(0).creature.GetLocation()), 0);
    heroGrid->SetupAttack();
    heroGrid->SetupOpen();
    heroGrid->SetupResurrect();
    heroGrid->SetupUseItem();
    heroGrid->MarkSpellTargets();
    heroGrid->MarkAreaTargets(map.Hero(0).creature.GetLocation());
    EXPECT_EQ(heroGrid->CountTargetsInRange(), 0);

    auto enemyGrid = map.EnemyGrid(0);
    enemyGrid->ComputeMoveRange();
    EXPECT_EQ(enemyGrid->FloodReachable(map.Enemy(0).creature.GetLocation()), 0);
    enemyGrid->ComputeRangeForAI();
    enemyGrid->PrepareMapNearObstacles();
    enemyGrid->SetupEnemyAttackRange();
    enemyGrid->AreaAround(map.Enemy(0).creature.GetLocation());
    EXPECT_EQ(enemyGrid->CountTargetsInRange(), 0);

    // Nothing of the damaged units reached the map: no occupant anywhere.
    auto occupants = map.HeroGrid(0);
    occupants->MarkHeroIds();
    occupants->MarkEnemyIds();
    occupants->MarkBoxIds();
    // Goes over the whole map, as a bad position could land on a cell far from the picture.
    for (int i = 0; i < kMapCells; ++i)
        EXPECT_EQ(occupants->GetBAt(i), 0) << i;
}

TEST(Moves, TileIdsBeyondTheTableReadAsOpaqueWalls) {
    // A table with room for 1800 tiles, every one open and see-through: ids of
    // 900 and more still read as walls that block sight.
    std::vector<TILE> table(1800);
    for (TILE& t : table)
        t.flags = 0x05;
    BattleMap map({"...."});
    map.cells[1] = 900;
    map.cells[2] = 65535;
    // Id 900 lies inside this 1800-tile table, so the limit on ids has to come from the grid and
    // not from the table's size.
    GRIDCONTEXT context;
    context.tiles = table.data();
    context.tileCount = int(table.size());
    MOVES grid(&map.party, &map.quest, nullptr, nullptr, map.cells, context);
    grid.InitMoves();
    EXPECT_EQ(grid.GetA(0, 0), 1);
    EXPECT_EQ(grid.GetA(1, 0), 0);
    EXPECT_EQ(grid.GetA(2, 0), 0);
    EXPECT_EQ(grid.GetA(3, 0), 1);
    grid.InitSight();
    EXPECT_EQ(DrawC(grid, 4, 1), Rows{".##."});
}

} // namespace

namespace {

// The second flood halves the Movement by the behaviour of the battle's
// acting enemy, which the battle hands the grid beside its own enemy.
TEST(Moves, SecondFloodHalvesByTheActingEnemysBehaviour) {
    // Enemy 0 has Movement 4 along a row of six cells: an offensive acting enemy leaves it 4
    // cells, a defensive one halves that to 2.
    struct Case {
        std::int16_t acting;
        int reachable;
    };
    for (Case c : {Case{kBehaviorOffensive, 4}, Case{kBehaviorDefensive, 2}}) {
        BattleMap map({"E....."});
        map.Enemy(0).creature.stat[STAT_MOVEMENT] = 4;
        // Enemy 1 is not in the picture; its behaviour counts because the context below names it
        // as the acting enemy.
        map.Enemy(1).behavior = c.acting;
        GRIDCONTEXT context;
        context.tiles = FixtureTiles();
        context.tileCount = 5;
        context.actingEnemy = &map.Enemy(1);
        MOVES grid(&map.party, &map.quest, nullptr, &map.Enemy(0), map.cells, context);
        grid.ComputeMoveRange();
        EXPECT_EQ(grid.FloodReachable(map.Enemy(0).creature.GetLocation()), c.reachable)
            << "acting behaviour " << c.acting;
    }
}

} // namespace
