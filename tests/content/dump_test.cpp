// --dump reads what the game reads: a short file leaves its missing records
// zero, a battle file must carry the QUST tag, other files are refused.
#include "content_fixture.h"

#include "data/quest.h"
#include "tools/om2-data/dump.h"
#include "tools/om2-data/hero_files.h"
#include "tools/om2-data/images.h"
#include "tools/om2-data/items.h"
#include "tools/om2-data/training.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

content::Bytes ShippedItemBytes() {
    content::Bytes b;
    content::AppendRecords(b, std::span<const ITEM>(fixture::ShippedItems()));
    return b;
}

// Cut to 100 records, ids 0 to 99 are still in the file. Item 96 must therefore print with its
// name, while id 100, the first one cut off, must still have a row, made from a zero record.
TEST(Dump, AShortItemFileLeavesTheRestZero) {
    content::Bytes bytes = ShippedItemBytes();
    bytes.resize(100 * sizeof(ITEM));
    std::string text, error;
    ASSERT_TRUE(content::DumpData("ITEMS.DTA", bytes, {}, text, error)) << error;
    EXPECT_NE(text.find("\n96\tLucky Charm\t"), std::string::npos);
    EXPECT_NE(text.find("\n100\t-\t0\tweapons\t0\t"), std::string::npos);
}

// The empty third argument stands where other tests pass the bytes of items.dta. With no names to
// look up, the dump must write an item as its id after a hash sign, such as #60.
TEST(Dump, HeroesNameItemsByIdWithoutAnItemFile) {
    content::Diagnostics diag;
    content::Bytes ph;
    for (const HERO& h : content::CompilePremadeHeroes(
             content::Table::Parse("heroes", fixture::ContentText("heroes"), {}, diag),
             fixture::ShippedItems(), diag))
        content::AppendRecord(ph, h);
    ASSERT_FALSE(diag.Failed()) << fixture::AllMessages(diag);
    std::string text, error;
    ASSERT_TRUE(content::DumpData("ph.dta", ph, {}, text, error)) << error;
    EXPECT_NE(text.find("Hadrek Stone\tmale\tDwarf\tWarrior\t0\t100\t70\t30\t95\t45\t60\t#60, "
                        "#43, #9, #76\t#92"),
              std::string::npos)
        << text.substr(0, 300);
}

TEST(Dump, RefusesWhatTheGameWouldRefuse) {
    struct Case {
        const char* name;
        content::Bytes bytes;
        const char* error;
    };
    // The images start as whole training images without enemies and get one change each, the tag
    // here and the count below, so that the refusal comes from that change.
    content::Bytes game = content::TrainingImage({});
    std::memcpy(game.data(), "GAME", 4);
    content::Bytes tooMany = content::TrainingImage({});
    // One more than the 100 enemies a battle may have; the record itself keeps its size.
    reinterpret_cast<QUESTIMAGE*>(tooMany.data())->enemyCount = 101;
    Case cases[] = {
        {"train.dta", game, "not tagged QUST"},
        {"train.dta", content::Bytes(100), "shorter than a battle record"},
        {"train.dta", tooMany, "too many enemies"},
        {"notes.txt", content::Bytes(10), "not a data file"},
    };
    for (const Case& c : cases) {
        std::string text, error;
        EXPECT_FALSE(content::DumpData(c.name, c.bytes, {}, text, error)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

} // namespace
