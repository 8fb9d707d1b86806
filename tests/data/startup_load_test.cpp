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

using namespace filetest;

namespace {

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
    template <typename T> static Bytes Table(int count, std::function<void(T&, int)> fill = {}) {
        Bytes out;
        for (int i = 0; i < count; ++i) {
            T record;
            std::memset(static_cast<void*>(&record), 0, sizeof record);
            if (fill) fill(record, i);
            Append(out, record);
        }
        return out;
    }
    void WriteAll() {
        Write("items.dta", Table<ITEM>(kItemCount, [](ITEM& item, int i) { item.price = 10 + i; }));
        Write("tiles.dta", Table<TILE>(kTileCount));
        Write("ph.dta", Table<HERO>(kPremadeHeroCount));
        Write("phq.dta", Table<HERO>(kQuestCount));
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
    std::string OnlyMessage() const {
        return Messages().size() == 1 ? Messages()[0].text + " | " + Messages()[0].caption
                                      : std::to_string(Messages().size()) + " messages";
    }
};

TEST_F(StartupLoadTest, EveryFileLoadsAndThePathsAreKeptAbsolute) {
    EXPECT_EQ(LoadStartupData(nullptr), 1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(GameBuffers.pItemTable[164].GetPrice(), 174);
    EXPECT_EQ(std::string(QuestFilePath(3)), Path("om2_gam4.dta"));
    EXPECT_EQ(std::string(TrainingFilePath()), Path("train.dta"));
    EXPECT_TRUE(std::filesystem::path(QuestFilePath(0)).is_absolute());
    EXPECT_EQ(CurrentQuest.GetEnemyCount(), 2);
    EXPECT_EQ(PresetParties[4].GetCount(), 6);
}

TEST_F(StartupLoadTest, AShortItemTableLoadsWithTheRestZero) {
    Write("items.dta", Table<ITEM>(100, [](ITEM& item, int) { item.price = 5; }));
    EXPECT_EQ(LoadStartupData(nullptr), 1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(GameBuffers.pItemTable[99].GetPrice(), 5);
    for (int id = 100; id < kItemCount; ++id)
        EXPECT_EQ(GameBuffers.pItemTable[id].GetPrice(), 0) << id;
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
             t.Write("items.dta", Table<ITEM>(3, [](ITEM& item, int) { item.sound = 93; }));
         },
         "The file, ITEMS.DTA" + tail},
        {"tiles missing", [](StartupLoadTest& t) { std::filesystem::remove(t.Path("tiles.dta")); },
         "The file, TILES.DTA" + tail},
        {"premade heroes missing",
         [](StartupLoadTest& t) { std::filesystem::remove(t.Path("ph.dta")); },
         "The file, PH.DTA" + tail},
        {"a quest hero with a bad item",
         [badHero](StartupLoadTest& t) {
             Bytes b;
             Append(b, badHero);
             t.Write("phq.dta", b);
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
        WriteAll();
        Messages().clear();
        c.damage(*this);
        EXPECT_EQ(LoadStartupData(nullptr), 0) << c.what;
        EXPECT_EQ(OnlyMessage(), c.message) << c.what;
    }
}

TEST_F(StartupLoadTest, UpperCaseNamesOnDiskAreFound) {
    std::filesystem::rename(Path("items.dta"), Path("ITEMS.DTA"));
    EXPECT_EQ(LoadStartupData(nullptr), 1);
    EXPECT_TRUE(Messages().empty());
}

} // namespace
