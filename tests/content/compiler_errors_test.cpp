// Every check of the compiler: a shipped table with one field broken gives
// the message at that table's line, and the tool then writes nothing.
#include "content_fixture.h"
#include "own_temp_path.h"

#include "tools/om2-data/hero_files.h"
#include "tools/om2-data/items.h"
#include "tools/om2-data/names.h"
#include "tools/om2-data/parties.h"
#include "tools/om2-data/sounds.h"
#include "tools/om2-data/tiles.h"
#include "tools/om2-data/training.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using content::Diagnostics;
using content::Table;

struct Change {
    const char* key;    // first field of the row
    const char* column; // the column changed
    const char* value;
    const char* message; // part of the expected message
};

template <class Compile>
void ExpectErrors(const char* table, const std::vector<std::string>& columns,
                  std::initializer_list<Change> changes, Compile compile) {
    for (const Change& c : changes) {
        int line = 0;
        std::string text =
            fixture::WithField(fixture::ContentText(table), c.key, c.column, c.value, &line);
        ASSERT_GT(line, 0) << table << " has no row " << c.key;
        Diagnostics diag;
        compile(Table::Parse(table, text, columns, diag), diag);
        EXPECT_TRUE(fixture::HasMessage(diag, table, line, c.message))
            << table << " row " << c.key << " " << c.column << "=" << c.value << "\n"
            << fixture::AllMessages(diag);
    }
}

TEST(CompilerErrors, Items) {
    ExpectErrors(
        "items", content::kItemColumns,
        {
            {"6", "hands", "3", "hands 3 is outside 1 to 2"},

            {"150", "kind", "one-hp-spell", "only item 134 may be the one-HP spell"},
            {"2", "shop", "shields", "must be in no shop"},
            {"3", "stats", "apmod=2", "must have no stats"},
            {"5", "name", "Nothing", "named NONE"},
            {"7", "price", "5", "prices must not fall"},
            {"93", "shop", "scrolls", "belongs in shop items"},
            {"10", "fx", "40", "is not free for items"},
            {"10", "stats", "dp=3", "no use for the stat \"dp\""},
            {"10", "sound", "93", "the game would refuse this item: sound number out of range"},
            {"7", "price", "-5", "price -5 is outside 0 to"},
            {"10", "pic", "36", "pictures 0 to 35"},
            {"42", "hands", "2", "only weapons are two-handed"},
            {"125", "area", "2", "use area 1"},
            {"123", "spell", "Sparks of the Dawn", "longer than 15"},
            {"123", "stats", "hp=25 range=5", "must cost MP"},
            {"123", "description", std::string(56, 'x').c_str(), "longer than 55"},
            {"123", "requires", "wis=3", "not key=value with a known key"},
            {"9", "name", "Axe, Hand", "must not hold one"},
        },
        [](const Table& t, Diagnostics& d) { content::CompileItems(t, d); });
}

TEST(CompilerErrors, ItemTableAsAWhole) {
    int line = 0;
    std::string text =
        fixture::WithField(fixture::ContentText("items"), "134", "kind", "attack-spell", &line);
    text = fixture::WithField(text, "134", "stats", "hp=90 mp=45 range=5");
    Diagnostics oneHp;
    content::CompileItems(Table::Parse("items", text, content::kItemColumns, oneHp), oneHp);
    EXPECT_TRUE(fixture::HasMessage(oneHp, "items", line, "item 134 must be the one-HP spell"))
        << fixture::AllMessages(oneHp);

    Diagnostics diag;
    Table t = Table::Parse("items", fixture::WithoutRow(fixture::ContentText("items"), "77"),
                           content::kItemColumns, diag);
    content::CompileItems(t, diag);
    EXPECT_TRUE(fixture::HasMessage(diag, "items", 0, "item 77 is missing"))
        << fixture::AllMessages(diag);
}

TEST(CompilerErrors, Heroes) {
    const auto& items = fixture::ShippedItems();
    ExpectErrors(
        "heroes", content::PremadeColumns(),
        {
            {"0", "end", "90", "add up to 390, not 400"},
            {"0", "agi", "0", "agi 0 is outside 1 to 100"},
            {"0", "wears", "Hand Axe, Rune Blade", "there is no item \"Rune Blade\""},
            {"0", "wears", "Battle Axe, Wooden Buckler",
             "two-handed weapon cannot be worn with a shield"},
            {"0", "wears", "Starfall Blade", "too low to wear \"Starfall Blade\""},
            {"0", "wears", "Leather Cap, Iron Skullcap", "worn in the same slot"},
            {"0", "wears", "Amulet of Strength", "changes base stats"},
            {"0", "wears", "Healing Potion", "cannot be worn"},
            {"0", "carries", "Bare Hands", "not a thing to carry"},
            {"0", "gender", "female", "0-20 are men and 21-41 women"},
            {"2", "class", "Warrior", "is a Elf Wizard"},
            {"36", "class", "Count", "is a Vampire Countess"},
            {"0", "name", "Hadrek Stonehand of the Deep Halls",
             "longer than the member editor's 30"},
            {"0", "pic", "29", "pic 29 is outside 0 to 28"},
            {"4", "id", "3", "id 3 is given twice"},
        },
        [&](const Table& t, Diagnostics& d) { content::CompilePremadeHeroes(t, items, d); });
}

TEST(CompilerErrors, PartiesAndQuestHeroes) {
    const auto& items = fixture::ShippedItems();
    Diagnostics diag;
    Table t = Table::Parse("parties",
                           fixture::WithField(fixture::ContentText("parties"), "2", "slot", "1"),
                           content::PartyColumns(), diag);
    content::CompileParties(t, items, diag);
    EXPECT_TRUE(fixture::HasMessage(diag, "parties", 0, "party 2 has no name line"))
        << fixture::AllMessages(diag);

    ExpectErrors(
        "quest_heroes", content::QuestHeroColumns(),
        {{"1", "quest", "7", "quest 7 is outside 0 to 3"}},
        [&](const Table& t2, Diagnostics& d) { content::CompileQuestHeroes(t2, items, d); });
}

TEST(CompilerErrors, TrainingOpponents) {
    const auto& items = fixture::ShippedItems();
    ExpectErrors("training", content::TrainingColumns(),
                 {
                     {"6", "spell", "Scroll of Healing", "would strike the heroes as an attack"},
                     {"6", "mp", "9", "can never cast \"Scroll of Sparks\""},
                     {"6", "spell", "Scroll of Embers", "there is no item"},
                     {"0", "gender", "-1", "male or female"},
                     {"0", "pic", "120", "pic 120 is outside 0 to 113"},
                     {"0", "behaviour", "sleepy", "none of defensive, offensive, aggressive"},
                     {"0", "hurt", "93", "hurt 93 is outside 0 to 92"},
                     {"0", "cell", "40,3", "cell column 40 is outside 0 to 39"},
                     {"3", "idx", "9", "expected 3"},
                 },
                 [&](const Table& t, Diagnostics& d) { content::CompileTraining(t, items, d); });
    Diagnostics diag;
    content::CompileTraining(
        Table::Parse("training", fixture::WithoutRow(fixture::ContentText("training"), "40"),
                     content::TrainingColumns(), diag),
        items, diag);
    EXPECT_FALSE(diag.Messages().empty());
    EXPECT_NE(fixture::AllMessages(diag).find("needs 41 opponents"), std::string::npos);
}

TEST(CompilerErrors, NamesAndTitles) {
    ExpectErrors("names", {"table", "text"},
                 {
                     {"quest_title", "text", "The Siege @ Harrowgate", "has no '@'"},
                     {"quest_title", "text", "The Long and Winding Road to Harrowgate",
                      "wider than the quest map"},
                 },
                 [](const Table& t, Diagnostics& d) { content::CompileNames(t, d); });
}

TEST(CompilerErrors, FirstNamesInOrder) {
    int line = 0;
    std::string text =
        fixture::WithField(fixture::ContentText("names"), "first_name", "text", "Zoltan", &line);
    Diagnostics diag;
    content::CompileNames(Table::Parse("names", text, {"table", "text"}, diag), diag);
    EXPECT_TRUE(fixture::HasMessage(diag, "names", line + 1, "alphabetical order"))
        << fixture::AllMessages(diag);
}

TEST(CompilerErrors, Tiles) {
    const std::string text = "id\tclass\tsee\tname\n882\t1\t0\tfloor\n885\t1\t0\tfloor\n"
                             "883\t0\t0\twall\n884\t0\t0\twall\n886\t0\t0\twall\n887\t0\t0\twall\n"
                             "888\t0\t0\twall\n889\t0\t0\trock\n";
    struct Case {
        std::string text;
        int line;
        const char* message;
    } cases[] = {
        {text + "10\t2\t0\tledge\n", 10, "only classes 0 (impassable) and 1 (walkable)"},
        {text + "882\t1\t0\tagain\n", 10, "tile 882 is given twice"},
        {text + "900\t1\t0\tbeyond\n", 10, "tile id 900 is outside 0 to 899"},
        {text + "11\t0\tmaybe\twater\n", 10, "see \"maybe\" is none of"},
    };
    for (const Case& c : cases) {
        Diagnostics diag;
        content::CompileTiles(Table::Parse("tiles", c.text, {"id"}, diag), diag);
        EXPECT_TRUE(fixture::HasMessage(diag, "tiles", c.line, c.message))
            << fixture::AllMessages(diag);
    }
    Diagnostics diag;
    content::CompileTiles(
        Table::Parse("tiles", fixture::WithField(text, "885", "class", "0"), {"id"}, diag), diag);
    EXPECT_NE(fixture::AllMessages(diag).find("tile 885 is the training arena's floor"),
              std::string::npos);
}

// Every sound that items and opponents play must be in the sound catalogue.
TEST(CompilerErrors, SoundsMissingFromTheCatalogue) {
    const auto& items = fixture::ShippedItems();
    std::string catalogue = "id\tname\n";
    for (int n = 0; n < 93; ++n)
        if (n != 0 && n != 86)
            catalogue += std::to_string(n) + "\tsound " + std::to_string(n) + "\n";
    Diagnostics diag;
    std::vector<ENEMY> training =
        content::CompileTraining(Table::Parse("training", fixture::ContentText("training"),
                                              content::TrainingColumns(), diag),
                                 items, diag);
    ASSERT_FALSE(diag.Failed()) << fixture::AllMessages(diag);
    content::CheckSoundsListed(Table::Parse("sounds", catalogue, {}, diag), items, training, diag);
    std::string all = fixture::AllMessages(diag);
    EXPECT_NE(all.find("sound 0 (Bare Hands) is not in the catalogue"), std::string::npos) << all;
    EXPECT_NE(all.find("sound 86 (Fire Imp hurt) is not in the catalogue"), std::string::npos)
        << all;
    EXPECT_EQ(all.find("sound 5 "), std::string::npos) << all;
}

TEST(CompilerErrors, RowOfTheWrongWidthAndMissingColumn) {
    Diagnostics diag;
    Table::Parse("t", "# note\nid\tname\n1\tone\textra\n", {"id", "name", "kind"}, diag);
    EXPECT_TRUE(fixture::HasMessage(diag, "t", 2, "no column \"kind\""));
    EXPECT_TRUE(fixture::HasMessage(diag, "t", 3, "expected 2 tab-separated fields, found 3"));
}

// The tool itself: one broken table anywhere and not a single file appears.
TEST(CompilerErrors, NothingIsWrittenWhenACheckFails) {
    namespace fs = std::filesystem;
    fs::path root = OwnTempPath("om2-content-test");
    fs::remove_all(root);
    fs::create_directories(root / "content");
    for (const auto& e : fs::directory_iterator(OM2_CONTENT_DIR))
        if (e.path().extension() == ".tsv")
            fs::copy_file(e.path(), root / "content" / e.path().filename());
    int line = 0;
    std::ofstream(root / "content" / "training.tsv", std::ios::trunc)
        << fixture::WithField(fixture::ContentText("training"), "0", "hp", "0", &line);
    std::string cmd = std::string(OM2_DATA_TOOL) + " --content " + (root / "content").string() +
                      " --out " + (root / "run").string() + " --names-header " +
                      (root / "names.h").string() + " 2>" + (root / "errors.txt").string();
    EXPECT_NE(std::system(cmd.c_str()), 0);
    EXPECT_FALSE(fs::exists(root / "run") && !fs::is_empty(root / "run"));
    EXPECT_FALSE(fs::exists(root / "names.h"));
    std::string errors = fixture::ReadText((root / "errors.txt").string());
    EXPECT_NE(errors.find("training.tsv:" + std::to_string(line) + ": hp 0 is outside 1 to 32767"),
              std::string::npos)
        << errors;
    fs::remove_all(root);
}

} // namespace
