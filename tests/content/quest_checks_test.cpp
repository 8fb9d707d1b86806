// The checks of a battle source: a small battle that passes them all, and
// that battle broken in one way at a time, each refused with a message at the
// line that is wrong.
#include "content_fixture.h"

#include "tools/om2-data/battle_checks.h"
#include "tools/om2-data/enemies.h"
#include "tools/om2-data/quest_battle.h"
#include "tools/om2-data/tiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using content::Diagnostics;

// No such file is opened: the name goes to the parser with the text of a Fixture and comes back as
// the prefix of the messages.
const char* const kFile = "fixture.txt";

// Compiled on the first call and shared by the later ones, since the cases change the battle and
// leave the tiles alone.
const std::vector<TILE>& ShippedTiles() {
    static const std::vector<TILE> tiles = [] {
        Diagnostics diag;
        return content::CompileTiles(
            content::Table::Read(std::string(OM2_CONTENT_DIR) + "/tiles.tsv", {}, diag), diag);
    }();
    return tiles;
}

const content::Legend& SharedLegend() {
    static const content::Legend legend = [] {
        Diagnostics diag;
        content::Legend l;
        content::ReadLegend(
            content::Table::Read(std::string(OM2_CONTENT_DIR) + "/quests/legend.tsv",
                                 content::kLegendColumns, diag),
            l, diag);
        return l;
    }();
    return legend;
}

// The order of the fields must follow content::kEnemyColumns, which Text writes as the header. A
// goal enemy passes "-" as its cell, because its place comes from goal-cell in the battle section.
std::string EnemyRow(const std::string& name, const std::string& cell,
                     const std::string& gender = "male", const std::string& pic = "6") {
    return name + "\t" + cell + "\t" + pic + "\t" + gender +
           "\t60\t10\t0\t5\t60\t1\t0\t1\t0\t0\taggressive\tNONE\t12\t80\t55\t-";
}

// Quest 0, battle 1: the heroes start on row 29, columns 15 to 20. A walled
// room at 30-34 x 2-6 and a one-cell island in a ring of water at 6,6.
struct Fixture {
    std::vector<std::string> battle{"title\tBorder Watch", "goal\tall"};
    std::vector<std::string> story{"Goblins burn the farms."};
    std::vector<std::string> map;
    std::vector<std::string> enemies{EnemyRow("Raider", "10,10"), EnemyRow("Islander", "6,6")};
    std::vector<std::string> boxes{"12,12\t117\t60\t-"};
    std::vector<std::string> goalEnemy;
    std::vector<std::string> legend;

    // Cells in the tables are written column first, but the map is indexed row first: cell 32,4 is
    // map[4][32]. The room has '@' as its border and '+' inside, and 32,4 is its middle, which the
    // walled-in cases use.
    Fixture() : map(30, std::string(40, '.')) {
        for (int y = 2; y <= 6; ++y)
            for (int x = 30; x <= 34; ++x)
                map[y][x] = (x == 30 || x == 34 || y == 2 || y == 6) ? '@' : '+';
        // The ring is one cell wide and the Islander on 6,6 still passes the checks. The case of
        // an enemy too far across water needs a much wider stretch.
        for (int y = 5; y <= 7; ++y)
            for (int x = 5; x <= 7; ++x)
                map[y][x] = (x == 6 && y == 6) ? '.' : '~';
    }

    // Writes the sections as a battle source has them. The legend and goal-enemy sections appear
    // just when they have rows, so a case can leave a section out by leaving its vector empty.
    // Line numbers in the messages refer to this text, comment line included.
    std::string Text() const {
        std::string t = "# a fixture battle\n[battle]\n";
        for (const std::string& l : battle)
            t += l + "\n";
        t += "[story]\n";
        for (const std::string& l : story)
            t += l + "\n";
        if (!legend.empty()) {
            t += "[legend]\nchar\ttiles\n";
            for (const std::string& l : legend)
                t += l + "\n";
        }
        t += "[map]\n";
        for (const std::string& l : map)
            t += l + "\n";
        t += "[enemies]\n" + content::JoinRow(content::kEnemyColumns) + "\n";
        for (const std::string& l : enemies)
            t += l + "\n";
        t += "[boxes]\ncell\tpic\tgold\titem\n";
        for (const std::string& l : boxes)
            t += l + "\n";
        if (!goalEnemy.empty()) {
            t += "[goal-enemy]\n" + content::JoinRow(content::kEnemyColumns) + "\n";
            for (const std::string& l : goalEnemy)
                t += l + "\n";
        }
        return t;
    }
};

// The 1-based line of the text that holds what, 0 for none.
int LineOf(const std::string& text, const std::string& what) {
    int line = 1;
    std::size_t at = text.find(what);
    if (at == std::string::npos) return 0;
    for (std::size_t i = 0; i < at; ++i)
        line += text[i] == '\n';
    return line;
}

// Runs both stages as one. CheckBattle gets a battle that compiled without a fault, so a case
// refused by the compiler shows no messages of the later checks.
Diagnostics Compile(const Fixture& f, int quest = 0, int counter = 1) {
    Diagnostics diag;
    content::SourceFile source = content::SourceFile::Parse(kFile, f.Text(), diag);
    content::BattleSource b = content::CompileBattle(source, SharedLegend(), quest, counter,
                                                     fixture::ShippedItems(), diag);
    if (!diag.Failed()) content::CheckBattle(b, ShippedTiles(), quest, counter, diag);
    return diag;
}

// The base of the broken cases: each of them starts from this same battle, so a refusal there
// means something just while this one passes.
TEST(QuestChecks, TheFixturePassesEveryCheck) {
    Fixture f;
    Diagnostics diag = Compile(f);
    EXPECT_FALSE(diag.Failed()) << fixture::AllMessages(diag);
}

// The two other kinds of goal. The goal enemy is tried as battle 9 of quest 0, because battle 2
// has no victory text for one, as a case below shows.
TEST(QuestChecks, GoalItemAndGoalEnemyBattlesPass) {
    Fixture item;
    item.battle = {"title\tThornwood Crossing", "goal\titem", "goal-cell\t20,10", "goal-pic\t124",
                   "goal-item\t18"};
    Diagnostics a = Compile(item, 0, 3);
    EXPECT_FALSE(a.Failed()) << fixture::AllMessages(a);
    Fixture enemy;
    enemy.battle = {"title\tThe Red Champion", "goal\tenemy", "goal-cell\t20,10"};
    // The battle gives no goal-pic, so the picture 105 of this row has nothing to disagree with.
    enemy.goalEnemy = {EnemyRow("Gorrak the Red", "-", "male", "105")};
    Diagnostics b = Compile(enemy, 0, 9);
    EXPECT_FALSE(b.Failed()) << fixture::AllMessages(b);
}

// One case: change edits a fresh, passing Fixture, and message is a part of the text expected at
// the line. The numbers at the end may be left out, which means quest 0, battle 1 and a line found
// by lineHolds.
struct Broken {
    const char* name;
    std::function<void(Fixture&)> change;
    std::string lineHolds; // a text of the line the message must name
    const char* message;
    int quest = 0;
    int counter = 1;
    int mapRow = -1; // or the map row the message must name
};

TEST(QuestChecks, EachBrokenBattleIsRefusedAtItsLine) {
    // Many cases step just over a limit: a story of 5120 characters has no room for its ending
    // zero, a map row loses one of its 40 characters, column 40 follows 39, tile 900 follows 899,
    // and box picture 113 comes before 114. Moving a limit means moving the case with it.
    const Broken cases[] = {
        {"enemy on a wall", [](Fixture& f) { f.enemies[0] = EnemyRow("Raider", "30,2"); },
         "Raider\t30,2", "stands on a tile nobody may walk on"},
        {"enemy on a start cell", [](Fixture& f) { f.enemies[0] = EnemyRow("Raider", "18,29"); },
         "Raider\t18,29", "start cell of hero 0"},
        {"box on an enemy", [](Fixture& f) { f.boxes[0] = "10,10\t117\t60\t-"; }, "10,10\t117",
         "shares its cell with the enemy"},
        {"box walled in", [](Fixture& f) { f.boxes[0] = "32,4\t117\t60\t-"; }, "32,4\t117",
         "no hero can stand beside the treasure box"},
        {"goal object walled in",
         [](Fixture& f) {
             // The goal lies at 32,4, the middle of the walled room: its neighbours are floor, but
             // no hero gets there. The message is expected at the goal line, not at goal-cell.
             f.battle = {"title\tT", "goal\titem", "goal-cell\t32,4", "goal-pic\t124",
                         "goal-item\t3"};
         },
         "goal\titem", "no hero can stand beside the goal object"},
        {"enemy no one can meet", [](Fixture& f) { f.enemies[1] = EnemyRow("Islander", "32,4"); },
         "Islander", "can neither reach the heroes nor be reached"},
        {"enemy too far across water",
         [](Fixture& f) {
             // Floods columns 0 to 13 on all rows except the island at 6,6. The nearest land is
             // then column 14, eight columns away. The water also covers the Raider at 10,10 and
             // the box at 12,12; further messages about them do no harm, since the test looks for
             // one message among all.
             for (int y = 0; y < 30; ++y)
                 for (int x = 0; x < 14; ++x)
                     if (!(x == 6 && y == 6)) f.map[y][x] = '~';
         },
         "Islander", "can neither reach the heroes nor be reached"},
        {"start cell in the water", [](Fixture& f) { f.map[29][18] = '~'; }, "[map]",
         "hero 0 starts at 18,29"},
        {"start cell under a box", [](Fixture& f) { f.boxes[0] = "17,29\t117\t60\t-"; },
         "17,29\t117", "start cell of hero 1"},
        {"goal enemy without a victory text",
         [](Fixture& f) {
             // Battle 2 is given at the end of this case, since the check depends on the battle's
             // number. The other goal enemy cases use battle 9, where this message does not get in
             // their way.
             f.battle = {"title\tT", "goal\tenemy", "goal-cell\t20,10"};
             f.goalEnemy = {EnemyRow("Boss", "-")};
         },
         "goal\tenemy", "no victory text for a goal enemy in battle 2", 0, 2},
        {"female goal enemy",
         [](Fixture& f) {
             f.battle = {"title\tT", "goal\tenemy", "goal-cell\t20,10"};
             f.goalEnemy = {EnemyRow("Boss", "-", "female")};
         },
         "Boss", "make it male", 0, 9},
        {"goal picture not the goal enemy's",
         [](Fixture& f) {
             // The row below has the default picture 6 of EnemyRow, so 40 disagrees with it.
             f.battle = {"title\tT", "goal\tenemy", "goal-cell\t20,10", "goal-pic\t40"};
             f.goalEnemy = {EnemyRow("Boss", "-")};
         },
         "goal-pic", "make them the same", 0, 9},
        {"goal enemy without its row",
         [](Fixture& f) {
             // goalEnemy stays empty, so Text writes no goal-enemy section at all.
             f.battle = {"title\tT", "goal\tenemy", "goal-cell\t20,10"};
         },
         "goal\tenemy", "needs a [goal-enemy] section", 0, 9},
        {"unknown goal", [](Fixture& f) { f.battle[1] = "goal\ttreasure"; }, "goal\ttreasure",
         "is none of all, item, enemy"},
        {"goal kind 3", [](Fixture& f) { f.battle[1] = "goal\t3"; }, "goal\t3",
         "a goal is all, item or enemy"},
        {"goal picture not a goal object",
         [](Fixture& f) {
             // 114 is a valid picture for a treasure box, whose range is 114 to 120, but goal
             // objects start at 121.
             f.battle = {"title\tT", "goal\titem", "goal-cell\t20,10", "goal-pic\t114",
                         "goal-item\t3"};
         },
         "goal-pic", "goal-pic 114 is outside 121 to 129"},
        {"title not in the lettering", [](Fixture& f) { f.battle[0] = "title\tAsh/Fire"; },
         "title\tAsh", "the lettering has no '/'"},
        {"title too wide for the map",
         [](Fixture& f) { f.battle[0] = "title\tThe Very Long Road Beyond the Mill"; },
         "title\tThe Very", "pixels wide on the quest map"},
        {"story too long", [](Fixture& f) { f.story = {std::string(5120, 'a')}; }, "[story]",
         "with its ending zero at most 5120 fit"},
        {"story with a tab", [](Fixture& f) { f.story = {"Smoke\tand fire"}; }, "Smoke",
         "printable ASCII"},
        {"short map line", [](Fixture& f) { f.map[4].pop_back(); }, "", "it needs 40", 0, 1, 4},
        {"map of 29 lines", [](Fixture& f) { f.map.pop_back(); }, "[map]", "it needs 30 of 40"},
        {"character not in the legend", [](Fixture& f) { f.map[3][3] = '?'; }, "",
         "the legend has no character '?' (column 3)", 0, 1, 3},
        {"legend tile out of range", [](Fixture& f) { f.legend = {"?\t900"}; }, "?\t900",
         "tile 900 is outside 0 to 899"},
        {"box with gold and an item",
         [](Fixture& f) { f.boxes[0] = "12,12\t117\t60\tHealing Potion"; }, "12,12",
         "gold or an item, not both"},
        {"empty box", [](Fixture& f) { f.boxes[0] = "12,12\t117\t-\t-"; }, "12,12", "an empty box"},
        {"box picture not a box", [](Fixture& f) { f.boxes[0] = "12,12\t113\t60\t-"; }, "12,12",
         "pic 113 is outside 114 to 120"},
        {"enemy without a cell", [](Fixture& f) { f.enemies[0] = EnemyRow("Raider", "-"); },
         "Raider", "needs a cell"},
        {"enemy off the map", [](Fixture& f) { f.enemies[0] = EnemyRow("Raider", "40,3"); },
         "Raider", "cell column 40 is outside 0 to 39"},
        {"too many enemies",
         [](Fixture& f) {
             f.enemies.clear();
             // The column runs from 0 to 39 and the row goes up after each 40, so no two enemies
             // share a cell: number 100 stands at 20,12.
             for (int i = 0; i < 101; ++i)
                 f.enemies.push_back(EnemyRow("Raider", std::to_string(i % 40) + "," +
                                                            std::to_string(10 + i / 40)));
         },
         "[battle]", "more than 100 enemies"},
    };
    for (const Broken& c : cases) {
        Fixture f;
        c.change(f);
        Diagnostics diag = Compile(f, c.quest, c.counter);
        // Made from the changed fixture, the same text that Compile parsed, so the line numbers
        // agree.
        std::string text = f.Text();
        int line = c.mapRow >= 0 ? LineOf(text, "[map]") + 1 + c.mapRow : LineOf(text, c.lineHolds);
        // A text that is not found gives 0, which HasMessage would take as a message about the
        // whole file.
        ASSERT_GT(line, 0) << c.name;
        EXPECT_TRUE(fixture::HasMessage(diag, kFile, line, c.message))
            << c.name << ": line " << line << "\n"
            << fixture::AllMessages(diag);
    }
}

} // namespace

namespace {

// Grass that touches water at a corner takes the shore tile of that corner;
// a one-cell island is all shore, which is water, and no enemy stands there.
TEST(QuestChecks, ShoresFollowTheWaterAndAreChecked) {
    // The corners add up as bits on top of 220: 1 for north-west, 2 for north-east, 8 for
    // south-east and 4 for the one left, south-west. Water on all sides gives 220 + 15 = 235.
    const content::Edges edges{{'~', '.', 220}};
    Fixture f;
    Diagnostics diag;
    content::SourceFile source = content::SourceFile::Parse(kFile, f.Text(), diag);
    content::BattleSource b =
        content::CompileBattle(source, SharedLegend(), 0, 1, fixture::ShippedItems(), diag, edges);
    // Must hold before the checks run, so that the message found at the end comes from CheckBattle
    // and not from the compiler.
    ASSERT_FALSE(diag.Failed()) << fixture::AllMessages(diag);
    struct Case {
        int x, y, tile;
    } cases[] = {
        {4, 6, 220 + 2 + 8}, // water east of it: its north-east and south-east corners
        {6, 8, 220 + 1 + 2}, // water north of it
        {8, 8, 220 + 1},     // water only at its north-west corner
        {6, 6, 220 + 15},    // the island
    };
    for (const Case& c : cases)
        EXPECT_EQ(b.record.quest.cells[c.y][c.x], c.tile) << c.x << "," << c.y;
    EXPECT_LT(b.record.quest.cells[10][10], 4); // plain grass stays grass
    // The same diag goes on. Without edges this battle passes; with them the island cell holds
    // tile 235, and the Islander on it must be refused at its own row.
    content::CheckBattle(b, ShippedTiles(), 0, 1, diag);
    int line = LineOf(f.Text(), "Islander");
    EXPECT_TRUE(fixture::HasMessage(diag, kFile, line, "stands on a tile nobody may walk on"))
        << fixture::AllMessages(diag);
}

} // namespace

namespace {

// A decoration takes the tiles of the ground most of its neighbours are; a
// tie goes to the row written first, no known ground around keeps the
// legend's tile, and so does a battle that gives the character its own tiles.
TEST(QuestChecks, DecorationsAreDrawnOnTheGroundAroundThem) {
    // The order matters for ties: '.' stands first and wins at equal counts. Its tile 12 is also
    // what the legend gives for 'b', so the case without known ground expects 12 too.
    const content::DecorGrounds grounds{{'b', '.', {12}}, {'b', '%', {99}}, {'b', 'r', {840}}};
    // Eight neighbours are counted. In the first case '%' has 3 + 1 + 1 = 5 and '.' has 3, so tile
    // 99 is drawn. In the farmland case 'r' has 5 and '%' has 3, which gives 840.
    struct Case {
        const char* name;
        std::vector<std::string> around; // the 3 x 3 block, the bush in the middle
        bool ownLegend;
        int tile;
    } cases[] = {
        {"swamp on five sides", {"%%%", "%b.", "%.."}, false, 99},
        {"grass all round", {"...", ".b.", "..."}, false, 12},
        {"four and four: the first row", {"%%%", "%b.", "..."}, false, 12},
        {"farmland beats swamp", {"rrr", "rb%", "r%%"}, false, 840},
        {"no known ground", {"~~~", "~b~", "~~~"}, false, 12},
        {"the battle's own bush", {"%%%", "%b%", "%%%"}, true, 500},
    };
    for (const Case& c : cases) {
        Fixture f;
        for (int dy = 0; dy < 3; ++dy)
            f.map[19 + dy].replace(19, 3, c.around[std::size_t(dy)]);
        if (c.ownLegend) f.legend = {"b\t500"};
        Diagnostics diag;
        content::SourceFile source = content::SourceFile::Parse(kFile, f.Text(), diag);
        // The empty argument before grounds is the edges: no shore tiles are drawn, and the result
        // depends on the decoration rows alone.
        content::BattleSource b = content::CompileBattle(
            source, SharedLegend(), 0, 1, fixture::ShippedItems(), diag, {}, grounds);
        ASSERT_FALSE(diag.Failed()) << c.name << "\n" << fixture::AllMessages(diag);
        EXPECT_EQ(b.record.quest.cells[20][20], c.tile) << c.name;
    }
}

TEST(QuestChecks, AGroundRowNamesTwoMapCharactersAndItsTiles) {
    Diagnostics diag;
    content::Table t = content::Table::Parse(
        "grounds.tsv", "char\tground\ttiles\nb\t%\t99\nbb\t%\t99\nb\tb\t12\nb\t.\t900\n",
        content::kDecorGroundColumns, diag);
    content::DecorGrounds grounds = content::ReadDecorGrounds(t, diag);
    ASSERT_EQ(grounds.size(), 1u);
    EXPECT_EQ(grounds[0].ground, '%');
    for (int line : {3, 4})
        EXPECT_TRUE(fixture::HasMessage(diag, "grounds.tsv", line,
                                        "a decoration and its ground are two different map "
                                        "characters"))
            << fixture::AllMessages(diag);
    EXPECT_TRUE(fixture::HasMessage(diag, "grounds.tsv", 5, "tile")) << fixture::AllMessages(diag);
}

} // namespace
