// The shipped quests: four quest files of ten battles and an epilogue that
// the game's own record checks accept, with the goals, behaviours and
// difficulty the quests are written for; and a quest folder with a fault is
// refused at its file.
#include "content_fixture.h"
#include "own_temp_path.h"

#include "data/goal.h"
#include "data/item_table.h"
#include "data/record_check.h"
#include "tools/om2-data/battle_checks.h"
#include "tools/om2-data/battle_image.h"
#include "tools/om2-data/compiler.h"
#include "tools/om2-data/dump.h"
#include "tools/om2-data/quests.h"
#include "tools/om2-data/tiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The content is compiled once, on the first call, and kept for the whole run, so a compile
// failure is reported in whichever test calls first. EXPECT is used here because ASSERT returns
// void and cannot stand in a lambda that returns a value.
const content::CompiledContent& Shipped() {
    static const content::CompiledContent c = [] {
        content::Diagnostics diag;
        content::CompiledContent out = content::CompileContent(OM2_CONTENT_DIR, diag);
        EXPECT_FALSE(diag.Failed()) << fixture::AllMessages(diag);
        return out;
    }();
    return c;
}

// Reads one quest back from its compiled bytes, so the tests see what the file holds and not the
// compiler's own records. at() throws if the compiler made no file of that name; a read error only
// marks the test failed and the caller goes on with what was read.
content::QuestFile Quest(int q) {
    content::QuestFile out;
    std::string error;
    const content::Bytes& bytes = Shipped().files.at(content::QuestFileName(q));
    EXPECT_TRUE(content::ReadQuestFileImage(bytes, out, error)) << error;
    return out;
}

// Adds the full hit points of a battle, the measure DifficultyRises compares. Enemies of 10 and 12
// with a goal enemy of 30 give 52.
long TotalHp(const content::BattleRecord& b) {
    long hp = 0;
    for (const ENEMY& e : b.enemies)
        hp += e.creature.stat[STAT_HP];
    // The goal enemy is kept in the goal and not in b.enemies, so it is added apart, and only for
    // the goal kind that has one.
    if (b.quest.goal.kind == GOAL_DEFEAT_GOAL_ENEMY)
        hp += b.quest.goal.enemy.creature.stat[STAT_HP];
    return hp;
}

TEST(ShippedQuests, EveryBattleIsOneTheGameAccepts) {
    for (int q = 0; q < 4; ++q) {
        content::QuestFile quest = Quest(q);
        ASSERT_EQ(quest.battles.size(), 11u) << "quest " << q;
        EXPECT_FALSE(quest.intro.empty());
        EXPECT_FALSE(quest.end.empty());
        for (std::size_t i = 0; i < quest.battles.size(); ++i) {
            const content::BattleRecord& b = quest.battles[i];
            // counter runs from 1, as GoalEnemyAllowed takes it, while battleNumber runs from 0.
            int counter = int(i) + 1;
            SCOPED_TRACE("quest " + std::to_string(q) + " battle " + std::to_string(counter));
            EXPECT_EQ(b.quest.questNumber, q);
            // Battle 3 has number 2 and battle 10 has number 9; the epilogue, counter 11, shares
            // number 9 with battle 10.
            EXPECT_EQ(b.quest.battleNumber, counter > 10 ? 9 : counter - 1);
            EXPECT_EQ(CheckQuest(b.quest), RecordFault::None);
            EXPECT_FALSE(b.title.empty());
            EXPECT_FALSE(b.story.empty());
            for (const ENEMY& e : b.enemies)
                EXPECT_EQ(CheckEnemy(e), RecordFault::None);
            for (const TBOX& box : b.boxes) {
                EXPECT_EQ(CheckBox(box), RecordFault::None);
                EXPECT_EQ(box.unopened, 1);
                EXPECT_EQ(box.frame, 0);
            }
            const GOAL& g = b.quest.goal;
            // The kind must be in range before the goal's fields are read by kind, so a bad one
            // ends the test here.
            ASSERT_GE(g.kind, GOAL_DEFEAT_ALL);
            ASSERT_LE(g.kind, GOAL_DEFEAT_GOAL_ENEMY);
            if (g.kind == GOAL_DEFEAT_GOAL_ENEMY) {
                EXPECT_TRUE(content::GoalEnemyAllowed(q, counter));
                // Picture and place are held twice, in the goal and in its enemy, and the two
                // copies must agree.
                EXPECT_EQ(g.picture, g.enemy.creature.picture);
                EXPECT_EQ(g.enemy.gender, kGenderMale);
                EXPECT_EQ(g.enemy.creature.x, g.x);
                EXPECT_EQ(g.enemy.creature.y, g.y);
            }
        }
    }
}

// Each battle that the victory texts name a goal enemy for has one.
TEST(ShippedQuests, GoalEnemiesStandWhereTheirVictoryTextsAre) {
    for (int q = 0; q < 4; ++q) {
        content::QuestFile quest = Quest(q);
        // The epilogue is left out here. Comparing the two truths checks both directions: a goal
        // enemy where none is allowed fails, and so does an allowed battle without one.
        for (int counter = 1; counter <= 10; ++counter)
            EXPECT_EQ(quest.battles[std::size_t(counter - 1)].quest.goal.kind ==
                          GOAL_DEFEAT_GOAL_ENEMY,
                      content::GoalEnemyAllowed(q, counter))
                << "quest " << q << " battle " << counter;
    }
}

// Behaviours and casters are gathered over all eleven battles of a quest, so no single battle
// needs the full mix. Goal enemies are not looked at.
TEST(ShippedQuests, EachQuestUsesEveryBehaviourAndCasters) {
    for (int q = 0; q < 4; ++q) {
        std::set<int> behaviours;
        int casters = 0;
        // The loop's reference to the member battles keeps the whole temporary QuestFile alive
        // until the loop ends.
        for (const content::BattleRecord& b : Quest(q).battles)
            for (const ENEMY& e : b.enemies) {
                behaviours.insert(e.behavior);
                // The comparison adds 1 for an enemy with a spell and 0 for one without.
                casters += e.spell != kNoSpell;
            }
        EXPECT_EQ(behaviours.size(), 3u) << "quest " << q;
        EXPECT_GT(casters, 3) << "quest " << q;
    }
}

// The enemies grow through each quest, the epilogue is the hardest, and each
// quest opens a step above the one before.
TEST(ShippedQuests, DifficultyRises) {
    // Starting from 0, the first quest only needs an opening battle with some hit points; each
    // later one must beat the opening before it.
    long previousOpening = 0;
    for (int q = 0; q < 4; ++q) {
        content::QuestFile quest = Quest(q);
        long first = TotalHp(quest.battles[0]);
        long last = TotalHp(quest.battles[9]);
        long epilogue = TotalHp(quest.battles[10]);
        // An opening of 40 hit points asks for at least 121 in battle 10.
        EXPECT_GT(last, 3 * first) << "quest " << q;
        EXPECT_GT(epilogue, last) << "quest " << q;
        EXPECT_GT(first, previousOpening) << "quest " << q;
        previousOpening = first;
        for (const content::BattleRecord& b : quest.battles) {
            // Only the gold of b.enemies counts, so a battle whose sole gold is on its goal enemy
            // fails.
            long gold = 0;
            for (const ENEMY& e : b.enemies)
                gold += e.gold;
            EXPECT_GT(gold, 0) << b.title;
        }
    }
}

// docs/content.md shows the battles' table that --quest-report makes.
TEST(ShippedQuests, TheDocsShowTheBattlesAsTheyAre) {
    std::string docs = fixture::ReadText(std::string(OM2_DOCS_DIR) + "/content.md");
    // The whole report must be found in one piece, so any change to a battle that alters the table
    // fails until the new one, printed here, is pasted in.
    EXPECT_NE(docs.find(Shipped().questReport), std::string::npos)
        << "run om2-data --content content --out DIR --quest-report FILE and paste it\n"
        << Shipped().questReport;
}

// --dump lists a quest file battle by battle, enemies by name and spells by
// scroll; a cut file is refused.
TEST(ShippedQuests, ADumpListsEveryBattle) {
    const content::Bytes& quest = Shipped().files.at("om2_gam1.dta");
    const content::Bytes& items = Shipped().files.at("items.dta");
    std::string text, error;
    ASSERT_TRUE(content::DumpData("om2_gam1.dta", quest, items, text, error)) << error;
    for (const char* part :
         {"title\tThe Emberfell Crown", "title\tBorder Watch", "title\tThe Ember Pits",
          "Vorgath\t-\t74", "Scroll of Fireball", "# battle 11: quest 0, battle number 9"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    // After a match the search starts again one character further on, so each heading is counted
    // once and the loop ends when find answers npos.
    std::size_t goalEnemies = 0;
    for (std::size_t at = 0; (at = text.find("[goal-enemy]", at)) != std::string::npos; ++at)
        ++goalEnemies;
    EXPECT_EQ(goalEnemies, 2u);
    // Without its last 100 bytes the file is incomplete, and the dump must answer false instead of
    // listing the battles that are still whole.
    content::Bytes cut(quest.begin(), quest.end() - 100);
    EXPECT_FALSE(content::DumpData("om2_gam1.dta", cut, items, text, error));
}

// A copy of the shipped quests with one fault in each of two quest folders.
TEST(ShippedQuests, AFaultInTheQuestFolderNamesItsFile) {
    fs::path dir = OwnTempPath("om2_quests");
    // A folder left by a broken run would make the copy fail, as fs::copy without an overwrite
    // option refuses files that exist.
    fs::remove_all(dir);
    fs::copy(fs::path(OM2_CONTENT_DIR) / "quests", dir, fs::copy_options::recursive);
    std::string quest = fixture::ReadText((dir / "q1" / "quest.txt").string());
    std::size_t at = quest.find("The Drowned Abbey");
    ASSERT_NE(at, std::string::npos);
    // The text was read whole above, so truncating the file loses nothing. The 17 characters of
    // the old title give way to one that differs from the menu title passed below, and the stream
    // closes at the end of the statement, before the compiler reads the file.
    std::ofstream(dir / "q1" / "quest.txt", std::ios::binary | std::ios::trunc)
        << quest.replace(at, 17, "The Sunken Abbey");
    fs::remove(dir / "q2" / "b05.txt");

    // Messages about the tiles go to a list of their own, so that the count of two at the end
    // covers the quests alone.
    content::Diagnostics diag;
    content::Diagnostics tileDiag;
    std::vector<TILE> tiles = content::CompileTiles(
        content::Table::Read(std::string(OM2_CONTENT_DIR) + "/tiles.tsv", {}, tileDiag), tileDiag);
    // The record rules read the item table through this global binding, so it must be set before
    // the quests are compiled; it is taken away afterwards so that later tests do not inherit it.
    BindItemTable(fixture::ShippedItems().data());
    content::CompileQuests(dir.string(), tiles, fixture::ShippedItems(),
                           {"The Emberfell Crown", "The Drowned Abbey", "The Siege of Harrowgate",
                            "The Sorrowdeep Vaults"},
                           diag);
    BindItemTable(nullptr);
    fs::remove_all(dir);
    EXPECT_TRUE(fixture::HasMessage(diag, "quests/q1/quest.txt", 2, "must be the main menu's"))
        << fixture::AllMessages(diag);
    EXPECT_TRUE(fixture::HasMessage(diag, "quests/q2/b05.txt", 0, "cannot be read"))
        << fixture::AllMessages(diag);
    // Exactly two messages show that the compiler goes on after the first fault and that neither
    // fault brings further complaints with it.
    EXPECT_EQ(diag.Messages().size(), 2u) << fixture::AllMessages(diag);
}

} // namespace
