/*
 * Draws small battle maps as rows of characters, runs one of the range setups of a MOVES grid on
 * them, and compares what the grid then marks, counts or lists with results worked out by hand.
 * BattleMap turns a picture into heroes, enemies, boxes and a goal, and hands out the grid of the
 * creature that acts. Ranges and spells have to be in place before the setup runs, and the
 * counting or listing call comes last, since it reads the marks the setup left in the grid.
 */
#include "battle/grid/moves.h"
#include "battle/grid/node_list.h"

#include "battle_map.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

using Rows = std::vector<std::string>;

constexpr std::uint16_t kFireball = 30; // attack spell (kind 6)
constexpr std::uint16_t kHeal = 31;     // heal spell (kind 7)
constexpr std::uint16_t kSelfHeal = 32; // kind 9

enum Actor { kHeroActs, kEnemyActs };

struct CountCase {
    const char* name;
    Rows picture;
    // Goes with the G of a picture: 2 makes it a goal enemy, 1 a goal object. Pictures without a G
    // pass 0.
    std::int16_t goalKind;
    // Chooses whose grid is searched, hero 0's or enemy 0's, and so which side counts as the
    // targets.
    Actor actor;
    std::uint16_t spell; // the hero's selected spell
    // Runs once the grid exists, so it can still change the map. In the one-line cases the comma
    // operator makes sure the range or spell is stored before the setup reads it.
    std::function<void(BattleMap&, MOVES&)> setUp;
    int targets; // CountTargetsInRange afterwards
};

void HeroRange(BattleMap& map, int range) {
    map.Hero(0).creature.ability[ABILITY_RANGE] = std::int16_t(range);
}

TEST(RangeSetups, TargetsCountedInRangeAndInSight) {
    SpellTable spells;
    // The arguments after the id are kind, range and area. With a range of 4, kFireball takes in
    // the enemy at column 4 of "H...E.E" but not the one at column 6. With 3, kHeal takes in the
    // caster and the hero at column 2 of "H.H..H" but not the one at column 5.
    spells.Set(kFireball, 6, 4, 2);
    spells.Set(kHeal, 7, 3, 2);
    spells.Set(kSelfHeal, 9, 0, 1);
    // With range 3 in "H..E.E" the enemy three columns away counts and the one five away does not,
    // hence 1. Opening and giving reach one cell, so "BHB.B" yields two boxes and "HH.H" one hero;
    // using an item also takes the acting hero, which makes 2 from that same picture.
    const CountCase cases[] = {
        {"attack through open ground",
         {"H..E.E"},
         0,
         kHeroActs,
         kFireball,
         [](BattleMap& m, MOVES& g) { HeroRange(m, 3), g.SetupAttack(); },
         1},
        {"a wall hides the enemy",
         {"H.#E"},
         0,
         kHeroActs,
         kFireball,
         [](BattleMap& m, MOVES& g) { HeroRange(m, 3), g.SetupAttack(); },
         0},
        {"see-through water does not",
         {"H.~E"},
         0,
         kHeroActs,
         kFireball,
         [](BattleMap& m, MOVES& g) { HeroRange(m, 3), g.SetupAttack(); },
         1},
        {"a dead enemy is no target",
         {"H.e"},
         0,
         kHeroActs,
         kFireball,
         [](BattleMap& m, MOVES& g) { HeroRange(m, 3), g.SetupAttack(); },
         0},
        {"the goal enemy of kind 2",
         {"H.G"},
         2,
         kHeroActs,
         kFireball,
         [](BattleMap& m, MOVES& g) { HeroRange(m, 3), g.SetupAttack(); },
         1},
        {"open: only boxes beside",
         {"BHB.B"},
         0,
         kHeroActs,
         kFireball,
         [](BattleMap&, MOVES& g) { g.SetupOpen(); },
         2},
        {"open: an opened box is no target",
         {"bH"},
         0,
         kHeroActs,
         kFireball,
         [](BattleMap&, MOVES& g) { g.SetupOpen(); },
         0},
        {"open: the goal object of kind 1",
         {"HG"},
         1,
         kHeroActs,
         kFireball,
         [](BattleMap&, MOVES& g) { g.SetupOpen(); },
         1},
        {"use an item: the hero and a hero beside",
         {"HH.H"},
         0,
         kHeroActs,
         kFireball,
         [](BattleMap&, MOVES& g) { g.SetupUseItem(); },
         2},
        {"give an item: only heroes beside",
         {"HH.H"},
         0,
         kHeroActs,
         kFireball,
         [](BattleMap&, MOVES& g) { g.SetupGiveItem(); },
         1},
        {"attack spell: enemies in its range",
         {"H...E.E"},
         0,
         kHeroActs,
         kFireball,
         [](BattleMap& m, MOVES& g) { (void)m, g.MarkSpellTargets(); },
         1},
        {"heal spell: heroes, the caster included",
         {"H.H..H"},
         0,
         kHeroActs,
         kHeal,
         [](BattleMap& m, MOVES& g) { (void)m, g.MarkSpellTargets(); },
         2},
        {"area of 2 around a hero leaves the centre out",
         {"EEE.E"},
         0,
         kHeroActs,
         kFireball,
         [](BattleMap& m, MOVES& g) { g.MarkAreaTargets(m.Enemy(1).creature.GetLocation()); },
         2},
        {"enemy's blow",
         {"E..H.H"},
         0,
         kEnemyActs,
         kFireball,
         [](BattleMap& m, MOVES& g) {
             m.Enemy(0).creature.ability[ABILITY_RANGE] = 3, g.SetupEnemyAttackRange();
         },
         1},
        {"enemy's blow from another spot",
         {"E..H.H"},
         0,
         kEnemyActs,
         kFireball,
         [](BattleMap& m, MOVES& g) {
             m.Enemy(0).creature.ability[ABILITY_RANGE] = 1;
             // The position is in pixels, 32 to a cell, so this is column 4. Range 1 from there
             // meets the heroes at columns 3 and 5, while from the enemy's own cell at column 0 it
             // would meet neither.
             g.PhysicalRangeFrom(PackPos(4 * 32, 0));
         },
         2},
        {"enemy's spell",
         {"E...H.H"},
         0,
         kEnemyActs,
         kFireball,
         [](BattleMap& m, MOVES& g) { m.Enemy(0).spell = kFireball, g.SetupEnemySpellRange(); },
         1},
        {"enemy's area around a hero",
         {"HHH.H.E"},
         0,
         kEnemyActs,
         kFireball,
         [](BattleMap& m, MOVES& g) {
             // An enemy casts its own spell, not the map's selectedSpell. Around the hero at
             // column 1 the heroes at columns 0 and 2 count; the centre and the hero at column 4
             // do not.
             m.Enemy(0).spell = kFireball, g.AreaAround(m.Hero(1).creature.GetLocation());
         },
         2},
    };
    for (const CountCase& c : cases) {
        BattleMap map(c.picture, c.goalKind);
        map.selectedSpell = std::int16_t(c.spell);
        auto grid = c.actor == kEnemyActs ? map.EnemyGrid(0) : map.HeroGrid(0);
        c.setUp(map, *grid);
        EXPECT_EQ(grid->CountTargetsInRange(), c.targets) << c.name;
    }
}

TEST(RangeSetups, SpellRangeTakesTheCasterForHealingKinds) {
    SpellTable spells;
    spells.Set(kFireball, 6, 2, 1);
    spells.Set(kHeal, 7, 2, 1);
    spells.Set(kSelfHeal, 9, 0, 1);
    for (std::uint16_t spell : {kFireball, kHeal, kSelfHeal}) {
        BattleMap map({"..H.."});
        map.selectedSpell = std::int16_t(spell);
        auto grid = map.HeroGrid(0);
        grid->MarkSpellTargets();
        // The hero's own cell holds 2 when the caster is a target and 1 when not. Kind 9 has range
        // 0, so its caster must be marked even though no other cell is reached.
        EXPECT_EQ(grid->GetC(2, 0), spell == kFireball ? 1 : 2) << spell;
    }
}

TEST(RangeSetups, AnAreaOfOneMarksNothing) {
    SpellTable spells;
    // The area is 1 while the range is 5. Enemies stand directly beside the centre, so an area
    // that spilled over by one cell would be counted.
    spells.Set(kFireball, 6, 5, 1);
    BattleMap map({"EEE"});
    map.selectedSpell = kFireball;
    auto grid = map.HeroGrid(0);
    grid->MarkAreaTargets(map.Enemy(1).creature.GetLocation());
    EXPECT_EQ(grid->CountTargetsInRange(), 0);
    EXPECT_EQ(DrawC(*grid, 3, 1), Rows{"..."});
}

struct ResurrectCase {
    const char* name;
    Rows picture;
    std::int16_t goalKind;
    int free;
    std::uint32_t last; // in cells
};

TEST(RangeSetups, ResurrectFindsFreeCellsBesideTheHero) {
    // The free cells are looked for above, left, right and below the hero, in that order, and the
    // last one found is reported. When an enemy blocks the cell below, the answer falls back to
    // the right-hand cell, (2,1).
    const ResurrectCase cases[] = {
        {"four free neighbours", {"...", ".H.", "..."}, 0, 4, PackPos(1, 2)},
        {"a box on the right", {"...", ".HB", "..."}, 0, 3, PackPos(1, 2)},
        {"an enemy below", {"...", ".H.", ".E."}, 0, 3, PackPos(2, 1)},
        {"a hero and the goal", {".H.", "GH.", "..."}, 2, 2, PackPos(1, 2)},
        {"see-through water is opaque here", {"...", "~H.", ".~."}, 0, 2, PackPos(2, 1)},
    };
    for (const ResurrectCase& c : cases) {
        BattleMap map(c.picture, c.goalKind);
        // Heroes are numbered in reading order. A hero in the top row is number 0, so the one in
        // the middle, whose neighbours are tested, becomes number 1.
        const int hero = c.picture[0].find('H') != std::string::npos ? 1 : 0;
        auto grid = map.HeroGrid(hero);
        grid->SetupResurrect();
        std::uint32_t last = 0xFFFF;
        EXPECT_EQ(grid->CountFreeCellsInRange(&last), c.free) << c.name;
        EXPECT_EQ(last, c.last) << c.name;
    }
}

TEST(RangeSetups, NoFreeCellLeavesTheOutputAlone) {
    // Box, enemy, hero and wall block the four sides of hero 0, one each, so nothing is found and
    // the caller's 77 must survive.
    BattleMap map({"#B#", "EHH", "###"});
    auto grid = map.HeroGrid(0);
    grid->SetupResurrect();
    std::uint32_t last = 77;
    EXPECT_EQ(grid->CountFreeCellsInRange(&last), 0);
    EXPECT_EQ(last, 77u);
}

TEST(RangeSetups, ListInRangeHoldsTheWholeRangeWithOccupants) {
    BattleMap map({"#E.", ".H.", "..B"});
    map.Hero(0).creature.ability[ABILITY_RANGE] = 1;
    auto grid = map.HeroGrid(0);
    grid->SetupAttack();
    NODELIST list;
    EXPECT_EQ(grid->ListInRange(&list), 4);
    std::vector<std::tuple<int, int, int>> cells;
    // Nodes hold pixels, so dividing by 32 gives cells. The value is 1 where the enemy stands and
    // 0 on empty ground; the order is row by row, and the hero's own cell is not listed.
    for (const NODE& n : list)
        cells.push_back({n.x / 32, n.y / 32, n.value});
    EXPECT_EQ(cells,
              (std::vector<std::tuple<int, int, int>>{{1, 0, 1}, {0, 1, 0}, {2, 1, 0}, {1, 2, 0}}));
}

TEST(RangeSetups, FreeSpotSearchSeesOverPassableGroundOnly) {
    // Heroes and enemies are not numbered here; boxes are, and water hides.
    BattleMap map({"E~H.B"});
    auto grid = map.EnemyGrid(0);
    grid->SearchAreaAround(map.Hero(0).creature.GetLocation(), 2);
    // The enemy at column 0 is as near to the centre as the box at column 4, but the water at
    // column 1 stops the search, so it stays unreached.
    EXPECT_EQ(DrawC(*grid, 5, 1), Rows{"-X.oo"});
    std::uint32_t last = 0;
    EXPECT_EQ(grid->CountFreeCellsInRange(&last), 1); // (3,0); the box at (4,0) is numbered
    EXPECT_EQ(last, PackPos(3, 0));
}

} // namespace
