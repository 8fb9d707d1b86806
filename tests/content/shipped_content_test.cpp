// The shipped content: it compiles without a fault, every file has the size
// the game reads, the game's own record checks accept every record, and each
// file prints back as the table it was made from.
#include "content_fixture.h"

#include "data/item_table.h"
#include "data/record_check.h"
#include "tools/om2-data/compiler.h"
#include "tools/om2-data/dump.h"
#include "tools/om2-data/hero_files.h"
#include "tools/om2-data/items.h"
#include "tools/om2-data/parties.h"
#include "tools/om2-data/tiles.h"
#include "tools/om2-data/training.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>

namespace {

using content::Bytes;

// The whole content is compiled once and shared by the tests. A fault is reported in the test that
// asks first; the result is kept all the same, so later tests go on with it.
const content::CompiledContent& Shipped() {
    static const content::CompiledContent c = [] {
        content::Diagnostics diag;
        content::CompiledContent out = content::CompileContent(OM2_CONTENT_DIR, diag);
        EXPECT_FALSE(diag.Failed()) << fixture::AllMessages(diag);
        return out;
    }();
    return c;
}

// A name that the compiler did not make throws here, so a missing file cannot pass as an empty
// one.
const Bytes& File(const std::string& name) {
    return Shipped().files.at(name);
}

// The table text without its comments, as --dump prints it.
std::string WithoutComments(const std::string& text) {
    // Blank lines are dropped together with the comments, since a dump has neither.
    std::istringstream in(text);
    std::string out;
    for (std::string l; std::getline(in, l);)
        if (!l.empty() && l[0] != '#') out += l + "\n";
    return out;
}

TEST(ShippedContent, FilesHaveTheSizesTheGameReads) {
    // Written as count times record size in plain numbers rather than with sizeof, so a record
    // that changes its size fails here. The training file is one battle record of 2682 bytes and
    // 41 enemies of 136, 8258 bytes together.
    struct Case {
        const char* file;
        std::size_t bytes;
    } cases[] = {{"items.dta", 165 * 168}, {"tiles.dta", 900 * 38}, {"ph.dta", 42 * 264},
                 {"phq.dta", 4 * 264},     {"pp.dta", 5 * 1646},    {"train.dta", 2682 + 41 * 136}};
    for (const Case& c : cases)
        EXPECT_EQ(File(c.file).size(), c.bytes) << c.file;
}

// The item file is passed along so that the dump can write items by name, as the tables do. The
// tiles are not compared with their source here; the next test takes them through a dump and back.
TEST(ShippedContent, EveryTablePrintsBackAsItsSource) {
    struct Case {
        const char* table;
        const char* file;
    } cases[] = {{"items", "items.dta"},
                 {"heroes", "ph.dta"},
                 {"quest_heroes", "phq.dta"},
                 {"parties", "pp.dta"},
                 {"training", "train.dta"}};
    for (const Case& c : cases) {
        std::string text, error;
        ASSERT_TRUE(content::DumpData(c.file, File(c.file), File("items.dta"), text, error))
            << error;
        EXPECT_EQ(text, WithoutComments(fixture::ContentText(c.table))) << c.table;
    }
}

// The other half of the round trip: a dumped file compiles to the same bytes.
TEST(ShippedContent, ADumpCompilesToTheSameBytes) {
    // The item table is bound before the heroes and parties are compiled, because their records
    // look up what they wear. The vector belongs to this test, so the binding is taken back at the
    // end.
    std::vector<ITEM> items = content::RecordsOf<ITEM>(File("items.dta"), 165);
    BindItemTable(items.data());
    for (const char* file :
         {"items.dta", "tiles.dta", "ph.dta", "phq.dta", "pp.dta", "train.dta"}) {
        std::string text, error;
        ASSERT_TRUE(content::DumpData(file, File(file), File("items.dta"), text, error)) << error;
        content::Diagnostics diag;
        content::Table t = content::Table::Parse(file, text, {}, diag);
        std::string name = file;
        Bytes again;
        // Each file needs its own compiler, chosen by name: a new entry in the loop above needs a
        // branch here, or it falls into the last one and is compiled as training enemies.
        if (name == "items.dta")
            content::AppendRecords(again, std::span<const ITEM>(content::CompileItems(t, diag)));
        else if (name == "tiles.dta")
            content::AppendRecords(again, std::span<const TILE>(content::CompileTiles(t, diag)));
        else if (name == "ph.dta")
            content::AppendRecords(
                again, std::span<const HERO>(content::CompilePremadeHeroes(t, items, diag)));
        else if (name == "phq.dta")
            content::AppendRecords(
                again, std::span<const HERO>(content::CompileQuestHeroes(t, items, diag)));
        else if (name == "pp.dta")
            content::AppendRecords(again,
                                   std::span<const PARTY>(content::CompileParties(t, items, diag)));
        else
            again = content::TrainingImage(content::CompileTraining(t, items, diag));
        EXPECT_FALSE(diag.Failed()) << file << "\n" << fixture::AllMessages(diag);
        EXPECT_EQ(again, File(file)) << file;
    }
    BindItemTable(nullptr);
}

TEST(ShippedContent, TheGameAcceptsEveryRecord) {
    for (const ITEM& it : content::RecordsOf<ITEM>(File("items.dta"), 165))
        EXPECT_EQ(CheckItem(it), RecordFault::None) << it.GetName();
    for (const TILE& t : content::RecordsOf<TILE>(File("tiles.dta"), kTileCount))
        EXPECT_EQ(CheckTile(t), RecordFault::None);
    // The number of premade heroes comes from the size of the file, while the other tables have a
    // fixed count.
    for (const HERO& h :
         content::RecordsOf<HERO>(File("ph.dta"), File("ph.dta").size() / sizeof(HERO)))
        EXPECT_EQ(CheckHero(h), RecordFault::None) << h.creature.GetName();
    for (const HERO& h : content::RecordsOf<HERO>(File("phq.dta"), kQuestCount))
        EXPECT_EQ(CheckQuestHero(h), RecordFault::None) << h.creature.GetName();
    for (const PARTY& p : content::RecordsOf<PARTY>(File("pp.dta"), 5)) {
        EXPECT_TRUE(TagIs(p.tag, "PART"));
        EXPECT_EQ(CheckParty(p), RecordFault::None) << p.GetName();
        // Starts at slot 1: slot 0 is not asked to be alive.
        // HeroStatsFollowFromBaseStatsAndEquipment leaves it out as well.
        for (int slot = 1; slot < kPartySize; ++slot)
            EXPECT_EQ(p.member[slot].IsAlive(), 1) << p.GetName() << " slot " << slot;
    }
    QUESTIMAGE q = content::RecordAt<QUESTIMAGE>(File("train.dta"), 0);
    EXPECT_TRUE(TagIs(q.tag, "QUST"));
    EXPECT_EQ(CheckQuest(q), RecordFault::None);
    // The file holds one battle record with the enemies behind it, so the record at offset 0 is
    // checked first and the enemies are read separately.
    std::vector<ENEMY> enemies;
    std::string error;
    ASSERT_TRUE(content::ReadTrainingImage(File("train.dta"), enemies, error)) << error;
    for (const ENEMY& e : enemies)
        EXPECT_EQ(CheckEnemy(e), RecordFault::None) << e.creature.GetName();
}

// Taking everything off a hero through the record's own equip rules must
// leave a new member's abilities and derived stats that follow from the base
// stats alone: so what the file stores agrees with the rules.
TEST(ShippedContent, HeroStatsFollowFromBaseStatsAndEquipment) {
    std::vector<ITEM> items = content::RecordsOf<ITEM>(File("items.dta"), 165);
    // The equip calls below look up the items through the bound table, both the piece taken off
    // and the one put in its place.
    BindItemTable(items.data());
    std::vector<HERO> heroes = content::RecordsOf<HERO>(File("ph.dta"), 42);
    for (const HERO& h : content::RecordsOf<HERO>(File("phq.dta"), 4))
        heroes.push_back(h);
    for (const PARTY& p : content::RecordsOf<PARTY>(File("pp.dta"), 5))
        heroes.insert(heroes.end(), p.member + 1, p.member + kPartySize);
    // A copy, because the equip calls change the hero.
    for (HERO h : heroes) {
        SCOPED_TRACE(std::string(h.creature.GetName()));
        EXPECT_EQ(h.GetStatPointsLeft(), 0);
        // Checked while the equipment is still worn, since taking it off may change the maximum.
        EXPECT_EQ(h.GetHitPoints(), h.creature.GetMaxHP());
        // Each slot has its own item that stands for nothing; putting it on takes off what was
        // there.
        h.EquipHelmet(kNothingPosition[SLOT_HELMET]);
        h.EquipArmor(kNothingPosition[SLOT_ARMOR]);
        h.EquipWeapon(kNothingPosition[SLOT_WEAPON]);
        h.EquipShield(kNothingPosition[SLOT_SHIELD]);
        h.EquipMiscItem(kNothingPosition[SLOT_MISC]);
        HERO fresh;
        // The base stats are read after the slots were emptied, so nothing worn counts in them.
        // The rest is then worked out by Init from these numbers and compared with what the file's
        // hero kept.
        fresh.Init(0, 0, 1, 0, 0, h.creature.GetEndurance(), h.creature.GetDexterity(),
                   h.creature.GetIntelligence(), h.creature.GetStrength(), h.creature.GetAgility(),
                   h.creature.GetMana(), h.creature.GetPicture());
        for (int k = 0; k < kStatCount; ++k)
            EXPECT_EQ(h.creature.GetStat(k), fresh.creature.GetStat(k)) << "stat " << k;
        for (int k = 0; k < kAbilityCount; ++k)
            EXPECT_EQ(h.creature.GetAbility(k), fresh.creature.GetAbility(k)) << "ability " << k;
        EXPECT_EQ(h.creature.GetHurtSound(), h.GetGender() == kGenderFemale ? 40 : 41);
    }
    BindItemTable(nullptr);
}

// docs/content.md ends with the shop table that --item-report makes.
TEST(ShippedContent, TheDocsShowTheShopsAsTheyAre) {
    std::string docs = fixture::ReadText(std::string(OM2_DOCS_DIR) + "/content.md");
    // The search starts with the newline before the heading, and the text compared starts there
    // too. The report must therefore begin with that newline, and nothing may follow the table in
    // the document.
    std::size_t at = docs.find("\n#### Weapon Shop");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(docs.substr(at), Shipped().itemReport)
        << "run om2-data --content content --out DIR --item-report FILE and paste it";
}

// A new party has 600 gold: every shop must offer something it can pay for,
// and the best of each shop must lie far beyond it.
TEST(ShippedContent, ShopsGoFromAffordableToOutOfReach) {
    std::vector<ITEM> items = content::RecordsOf<ITEM>(File("items.dta"), 165);
    // Category 4 is not among the shops tested, and the loop over the items starts at id 1, so
    // record 0 does not count as goods.
    for (int shop : {0, 1, 2, 3, 5, 6}) {
        // A shop without any item keeps these starting values and fails both expectations below.
        std::int32_t cheapest = INT32_MAX, dearest = 0;
        for (int id = 1; id < 165; ++id)
            if (items[std::size_t(id)].GetCategory() == shop) {
                cheapest = std::min(cheapest, items[std::size_t(id)].GetPrice());
                dearest = std::max(dearest, items[std::size_t(id)].GetPrice());
            }
        // A tenth of the 600 gold, so a new party can buy several things; the dearest must cost at
        // least 6000, ten times what it has.
        EXPECT_LE(cheapest, 60) << "shop " << shop;
        EXPECT_GE(dearest, 10 * 600) << "shop " << shop;
    }
}

} // namespace
