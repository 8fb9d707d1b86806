// The string table and the help texts as the resource bundle delivers them.
#include "content_fixture.h"

#include "tools/om2-data/lettering.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

namespace {

// The genie's advice: battles 800 to 839, finished quests 733 to 736.
std::vector<int> AdviceIds() {
    // The four finished quests and the forty battles make 44 ids.
    std::vector<int> ids = {733, 734, 735, 736};
    for (int id = 800; id <= 839; ++id)
        ids.push_back(id);
    return ids;
}

// Splits each line at its first tab, so further tabs stay in the text. A line that does not start
// with a number makes stoi throw.
std::map<int, std::string> StringTable() {
    std::map<int, std::string> table;
    std::istringstream in(fixture::ReadText(std::string(OM2_RESOURCES_DIR) + "/strings.txt"));
    for (std::string line; std::getline(in, line);) {
        std::size_t tab = line.find('\t');
        EXPECT_NE(tab, std::string::npos) << line;
        int id = std::stoi(line.substr(0, tab));
        // Looked up before the assignment below, which would otherwise replace the earlier text
        // unnoticed.
        EXPECT_FALSE(table.count(id)) << "id " << id << " twice";
        table[id] = line.substr(tab + 1);
    }
    return table;
}

TEST(Texts, TheStringTableHoldsEveryIdTheGameLoads) {
    std::map<int, std::string> table = StringTable();
    // The count is exact, so adding or dropping a string means changing it here too.
    EXPECT_EQ(table.size(), 183u);
    // count() is used because table[id] would add the missing id as an empty text.
    for (int id = 722; id <= 729; ++id)
        EXPECT_TRUE(table.count(id)) << id;
    for (int id = 800; id <= 840; ++id)
        EXPECT_TRUE(table.count(id)) << id;
    for (int id = 733; id <= 736; ++id) // a finished quest's advice
        EXPECT_TRUE(table.count(id)) << id;
    EXPECT_EQ(table[612], "It is now the enemy's turn. ");
    EXPECT_EQ(table[663],
              "The saved game you selected has been damaged.  Select another saved game.");
    // These two strings are the names of the help text files that the last test opens.
    EXPECT_EQ(table[842], "statsH_txt");
    EXPECT_EQ(table[843], "statsE_txt");
}

// Dialog 61 shows two lines of 300 pixels, dialog 40 three of 338; the
// advice box grows, but a text of more than about six lines fills the screen.
TEST(Texts, WrittenTextsFitWhereTheyAreShown) {
    // Limits in characters, a rough check that needs no font: 150 over three lines is 50 a line,
    // 90 over two is 45. An absent id reads as empty and passes, so the test above checks
    // presence.
    std::map<int, std::string> table = StringTable();
    EXPECT_LE(table[722].size(), 150u);
    EXPECT_LE(table[723].size(), 150u);
    for (int id = 724; id <= 729; ++id)
        EXPECT_LE(table[id].size(), 90u) << id;
    for (int id : AdviceIds()) {
        EXPECT_LE(table[id].size(), 230u) << id;
        EXPECT_EQ(table[id].find('\\'), std::string::npos) << id;
    }
}

TEST(Texts, TitlesKeepToTheLettering) {
    std::map<int, std::string> table = StringTable();
    // An answer of 0 means that no character of the title lacks a glyph.
    for (int id : {613, 672, 673, 675, 676, 686, 705, 714, 719, 721, 730, 732})
        EXPECT_EQ(content::MissingGlyph(table[id]), 0) << id;
}

TEST(Texts, HelpTextsEndInCrLfAndAZeroByte) {
    struct Case {
        const char* name;
        const char* rule;
    } cases[] = {{"statsH_txt", "Hit Points (HP) = 3 x Endurance"},
                 {"statsE_txt", "between AP and twice AP, less the DP"}};
    for (const auto& [name, rule] : cases) {
        std::string t =
            fixture::ReadText(std::string(OM2_RESOURCES_DIR) + "/text/" + name + ".txt");
        ASSERT_GT(t.size(), 2u) << name;
        EXPECT_EQ(t.back(), '\0') << name;
        // The first zero byte must also be the last byte, so none may stand inside the text.
        EXPECT_EQ(t.find('\0'), t.size() - 1) << name;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] == '\n') {
                // Testing i > 0 first keeps a line feed at the very start from reading before the
                // text.
                EXPECT_TRUE(i > 0 && t[i - 1] == '\r') << name << " at " << i;
            }
        }
        EXPECT_NE(t.find(rule), std::string::npos) << name;
    }
}

} // namespace
