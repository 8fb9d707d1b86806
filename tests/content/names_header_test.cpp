// The generated names header, as the front end includes it.
#include "content/names.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

TEST(NamesHeader, HoldsTheTablesOfNamesTsv) {
    ASSERT_EQ(std::size(kFirstNames), 43u);
    EXPECT_EQ(std::string(kFirstNames[0]), "Aldric");
    EXPECT_EQ(kFirstNames[42], nullptr);
    ASSERT_EQ(std::size(kQuestTitles), 4u);
    EXPECT_EQ(std::string(kQuestTitles[2]), "The Siege of Harrowgate");
}

} // namespace
