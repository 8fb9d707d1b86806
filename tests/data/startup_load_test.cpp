// The start-up load on a folder of files the test makes: everything loads,
// a short table keeps its zeros, and each missing or damaged file stops the
// load with its own message.
#include "file_fixture.h"

#include "data/game_paths.h"
#include "data/game_records.h"
#include "data/item.h"
#include "data/quest_file.h"
#include "data/startup_load.h"

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace filetest;

namespace {

// Builds a complete, valid set of game files in the test's folder before each test, so that a test
// only has to spoil what it is about. The game directory outlasts a single test, so TearDown
// points it back at the current directory.
class StartupLoadTest : public FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        SetGameDirectory(dir.string());
        WriteAll();
    }
    void TearDown() override {
        SetGameDirectory(std::filesystem::current_path().string());
        FileTest::TearDown();
    }
    // Builds a file image of count records, each zeroed before the optional fill sets its fields.
    template <typename T> static Bytes Table(int count, std::function<void(T&, int)> fill = {}) {
        Bytes out;
        for (int i = 0; i < count; ++i) {
            T record;
            // Clearing the raw bytes also overwrites what the constructor set and any padding, so
            // the image can later be compared byte for byte with the table in memory. The cast to
            // a void pointer tells the compiler that overwriting a class object is intended.
            std::memset(static_cast<void*>(&record), 0, sizeof record);
            if (fill) fill(record, i);
            Append(out, record);
        }
        return out;
    }
    void WriteAll() {
        // Prices rise with the index, so a price shows which record it came from: item 164 costs
        // 10 + 164 = 174.
        Write("items.dta", Table<ITEM>(kItemCount, [](ITEM& item, int i) { item.price = 10 + i; }));
        Write("tiles.dta", Table<TILE>(kTileCount));
        Write("ph.dta", Table<HERO>(kPremadeHeroCount));
        // Quest heroes must be alive, and a zeroed record is not, so the flag has to be set for
        // the load to succeed.
        Write("phq.dta", Table<HERO>(kQuestCount, [](HERO& h, int) { h.SetAlive(1); }));
        for (int q = 0; q < kQuestCount; ++q)
            Write(QuestFileName(q), NumberedQuestFile(2));
        Write("train.dta", BattleRecord(BattleSpec{}));
        Bytes parties;
        for (int i = 0; i < 5; ++i) {
            PARTY p;
            p.SetMagic("PART");
            p.SetCount(6);
            Append(parties, p);
        }
        Write("pp.dta", parties);
    }
    // With any number of messages but one, the result is a count instead, which matches no
    // expected text and shows up in the failure output.
    std::string OnlyMessage() const {
        return Messages().size() == 1 ? Messages()[0].text + " | " + Messages()[0].caption
                                      : std::to_string(Messages().size()) + " messages";
    }
};

TEST_F(StartupLoadTest, EveryFileLoadsAndThePathsAreKeptAbsolute) {
    EXPECT_EQ(LoadStartupData(nullptr), 1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(GameBuffers.pItemTable[164].GetPrice(), 174);
    // Quest indexes start at 0 and the file numbers are one higher, so index 3 is om2_gam4.dta.
    EXPECT_EQ(std::string(QuestFilePath(3)), Path("om2_gam4.dta"));
    EXPECT_EQ(std::string(TrainingFilePath()), Path("train.dta"));
    EXPECT_TRUE(std::filesystem::path(QuestFilePath(0)).is_absolute());
    EXPECT_EQ(CurrentQuest.GetEnemyCount(), 2);
    EXPECT_EQ(PresetParties[4].GetCount(), 6);
}

// The bytes of a table as the game holds it in memory.
template <typename T> Bytes Held(const T* table, std::size_t count) {
    return Bytes(reinterpret_cast<const char*>(table), count * sizeof(T));
}

// Each table emptied, halved, cut or grown by a byte, or with one record out
// of range: refused with its own message, and the table in memory keeps what
// it had.
TEST_F(StartupLoadTest, ADamagedTableIsRefusedAndChangesNothing) {
    ASSERT_EQ(LoadStartupData(nullptr), 1);
    const std::string tail = ", is missing or damaged.  This file is needed to play the game. | "
                             "Orlemarch II";
    const GAMEBUFFERS& b = GameBuffers;
    // Each bad record overwrites a single byte of one field and leaves the file length right, so
    // only a check of the record's values can refuse it.
    const struct {
        const char* file;
        const char* shown;
        std::function<Bytes()> held;
        std::function<void(Bytes&)> badRecord; // a value no table of the game holds
    } tables[] = {
        {"items.dta", "ITEMS.DTA", [&] { return Held(b.pItemTable, kItemCount); },
         [](Bytes& f) { f[7 * sizeof(ITEM) + offsetof(ITEM, kind)] = 18; }},
        {"tiles.dta", "TILES.DTA", [&] { return Held(b.pTileTable, kTileCount); },
         [](Bytes& f) { f[899 * sizeof(TILE) + offsetof(TILE, flags)] = 0x08; }},
        {"ph.dta", "PH.DTA", [&] { return Held(b.pPremadeHeroes, kPremadeHeroCount); },
         [](Bytes& f) { f[41 * sizeof(HERO) + offsetof(HERO, creature.picture)] = 29; }},
        {"phq.dta", "PHQ.DTA", [] { return Held(QuestHeroes, kQuestCount); },
         [](Bytes& f) { f[2 * sizeof(HERO) + offsetof(HERO, alive)] = 0; }}, // a dead quest hero
    };
    const std::function<void(Bytes&)> damages[] = {
        [](Bytes& f) { f.clear(); },
        [](Bytes& f) { f.resize(f.size() / 2); },
        [](Bytes& f) { f.pop_back(); },
        [](Bytes& f) { f.push_back('\0'); },
    };
    for (const auto& t : tables) {
        const Bytes good = Read(t.file);
        // Copied before the damage: t.held() reads the live table, so calling it again after a
        // load shows whether anything changed.
        const Bytes held = t.held();
        ASSERT_EQ(good, held) << t.file;
        std::vector<std::function<void(Bytes&)>> all(std::begin(damages), std::end(damages));
        all.push_back(t.badRecord);
        for (std::size_t d = 0; d < all.size(); ++d) {
            Bytes bytes = good;
            all[d](bytes);
            Write(t.file, bytes);
            Messages().clear();
            EXPECT_EQ(LoadStartupData(nullptr), 0) << t.file << " damage " << d;
            EXPECT_EQ(OnlyMessage(), std::string("The file, ") + t.shown + tail)
                << t.file << " damage " << d;
            EXPECT_EQ(t.held(), held) << t.file << " damage " << d;
        }
        // The good file goes back so that the next table is the only damaged one.
        Write(t.file, good);
    }
}

// Starting from a FIFO would wait in open() for a writer that never comes.
TEST_F(StartupLoadTest, AFifoInPlaceOfATableIsMissing) {
    // mkfifo fails on a path that exists, so the regular file goes first.
    std::filesystem::remove(Path("items.dta"));
    ASSERT_EQ(mkfifo(Path("items.dta").c_str(), 0600), 0);
    alarm(20); // a regression hangs: let it fail instead
    EXPECT_EQ(LoadStartupData(nullptr), 0);
    // Cancels the pending alarm, whose signal would otherwise end the process during a later test.
    alarm(0);
    EXPECT_EQ(OnlyMessage(), "The file, ITEMS.DTA, is missing or damaged.  This file is needed to "
                             "play the game. | Orlemarch II");
}

TEST_F(StartupLoadTest, EachFailingFileShowsItsOwnMessage) {
    const std::string tail = ", is missing or damaged.  This file is needed to play the game. | "
                             "Orlemarch II";
    HERO badHero;
    badHero.inventory[7] = 999;
    struct Case {
        const char* what;
        std::function<void(StartupLoadTest&)> damage;
        std::string message;
    } cases[] = {
        {"items missing", [](StartupLoadTest& t) { std::filesystem::remove(t.Path("items.dta")); },
         "The file, ITEMS.DTA" + tail},
        {"an item with a bad sound",
         [](StartupLoadTest& t) {
             // The factor is 1 for record 9 and 0 for the others, so a single item gets sound 93,
             // the first number past the limit.
             t.Write("items.dta", Table<ITEM>(kItemCount, [](ITEM& item, int i) {
                         item.sound = 93 * (i == 9);
                     }));
         },
         "The file, ITEMS.DTA" + tail},
        {"tiles missing", [](StartupLoadTest& t) { std::filesystem::remove(t.Path("tiles.dta")); },
         "The file, TILES.DTA" + tail},
        {"premade heroes missing",
         [](StartupLoadTest& t) { std::filesystem::remove(t.Path("ph.dta")); },
         "The file, PH.DTA" + tail},
        {"a quest hero with a bad item",
         [badHero](StartupLoadTest& t) {
             // Every hero starts as a copy of the bad one, and slot 7 is then cleared except in
             // record 1. That single item id of 999 must be enough to refuse the table.
             t.Write("phq.dta", Table<HERO>(kQuestCount, [badHero](HERO& h, int i) {
                         h = badHero;
                         h.SetAlive(1);
                         if (i != 1) h.inventory[7] = 0;
                     }));
         },
         "The file, PHQ.DTA" + tail},
        {"the second quest file missing",
         [](StartupLoadTest& t) { std::filesystem::remove(t.Path("om2_gam2.dta")); },
         "The file, om2_gam2.dta" + tail},
        {"training missing",
         [](StartupLoadTest& t) { std::filesystem::remove(t.Path("train.dta")); },
         "The file, TRAIN.DTA" + tail},
        {"training tagged GAME",
         [](StartupLoadTest& t) {
             // The record is built like the good one but for its tag, so the tag alone must cause
             // the refusal.
             BattleSpec game;
             game.tag = "GAME";
             t.Write("train.dta", BattleRecord(game));
         },
         "The file, TRAIN.DTA" + tail},
        {"preset parties missing",
         [](StartupLoadTest& t) { std::filesystem::remove(t.Path("pp.dta")); },
         "could not load a preset party | File Error"},
    };
    for (const Case& c : cases) {
        // Damage stays on disk, so the full set is written again before each case; otherwise
        // earlier faults would pile up.
        WriteAll();
        Messages().clear();
        c.damage(*this);
        EXPECT_EQ(LoadStartupData(nullptr), 0) << c.what;
        EXPECT_EQ(OnlyMessage(), c.message) << c.what;
    }
}

TEST_F(StartupLoadTest, UpperCaseNamesOnDiskAreFound) {
    // Renaming leaves only the upper-case name in the folder, so the load has to find it without
    // regard to case.
    std::filesystem::rename(Path("items.dta"), Path("ITEMS.DTA"));
    EXPECT_EQ(LoadStartupData(nullptr), 1);
    EXPECT_TRUE(Messages().empty());
}

} // namespace
