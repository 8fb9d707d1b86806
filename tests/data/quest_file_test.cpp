// The battle-record readers on files the tests make: the counter and the
// skipping by lengths, the header and tag checks, and damaged files that are
// refused whole (run under AddressSanitizer too).
#include "file_fixture.h"

#include "data/game_flags.h"
#include "data/game_records.h"
#include "data/quest_file.h"
#include "data/record_file.h"

using namespace filetest;

namespace {

// The progress and quest records live as long as the test, so a second LoadBattle works on what
// the first one left. The refusal tests depend on this: they load a good battle first and then
// check that its title is still there.
class QuestFileTest : public FileTest {
  protected:
    // Loads battle `counter` of the file into fresh records; the title read.
    std::string LoadBattle(const std::string& path, std::uint16_t counter, int* result = nullptr) {
        // The reader takes the battle number from the progress record, so it has to be set before
        // the load.
        progress.SetBattle(counter);
        const int r = LoadQuestBattle(path.c_str(), progress, quest);
        if (result) *result = r;
        return std::string(quest.GetTitleText());
    }
    PROGRESS progress;
    QUEST quest;
};

TEST_F(QuestFileTest, TheCounterChoosesTheBattleFoundByTheLengths) {
    const std::string path = Write("om2_gam1.dta", NumberedQuestFile(11));
    struct Case {
        std::uint16_t counter;
        const char* title;
    } cases[] = {{0, "Battle 1"},   {1, "Battle 1"},   {2, "Battle 2"},   {3, "Battle 3"},
                 {10, "Battle 10"}, {11, "Battle 11"}, {12, "Battle 11"}, {65535, "Battle 11"}};
    for (const Case& c : cases) {
        int result = 0;
        EXPECT_EQ(LoadBattle(path, c.counter, &result), c.title) << c.counter;
        EXPECT_EQ(result, 1);
        // The stored value is the original one even where another battle was chosen, so 65535
        // stays 65535.
        EXPECT_EQ(progress.GetBattle(), c.counter) << "the counter is put back";
    }
    // The last case of the loop loaded battle 11, and these checks look at that battle.
    EXPECT_EQ(quest.GetEnemyCount(), 11);
    EXPECT_EQ(quest.GetEnemy(10)->GetGold(), 110);
    EXPECT_EQ(std::string(progress.GetQuestTitle()), "The Lost Crown");
    EXPECT_EQ(std::string(progress.GetIntroText()), "The quest begins.");
    EXPECT_EQ(quest.Image().textSlot, 0u) << "pointer slots cleared";
    EXPECT_EQ(quest.GetText(), GameBuffers.pLevelText);
}

TEST_F(QuestFileTest, AFinishedQuestWithoutAnEleventhBattleIsRefused) {
    const std::string path = Write("om2_gam1.dta", NumberedQuestFile(10));
    // Starting from 1 proves that the refusal itself writes the 0.
    int result = 1;
    LoadBattle(path, 1);
    EXPECT_EQ(LoadBattle(path, 11, &result), "Battle 1") << "the records are left as they were";
    EXPECT_EQ(result, 0);
}

TEST_F(QuestFileTest, AHeaderTagOneCharacterOffIsRefusedBeforeAnythingElse) {
    const std::string good = Write("good.dta", NumberedQuestFile(2));
    LoadBattle(good, 2);
    QuestSpec bad;
    bad.tag = "OMV2x";
    // A different quest title would show if the header had been copied into the record before its
    // tag was checked.
    bad.title = "Another Quest";
    const std::string path = Write("bad.dta", QuestFile(bad, {BattleRecord(BattleSpec{})}));
    int result = 1;
    EXPECT_EQ(LoadBattle(path, 1, &result), "Battle 2");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(std::string(progress.GetQuestTitle()), "The Lost Crown");
}

TEST_F(QuestFileTest, DamagedQuestFilesAreRefusedWhole) {
    auto withBattle = [](BattleSpec b) { return QuestFile(QuestSpec{}, {BattleRecord(b)}); };
    BattleSpec manyEnemies;
    // The counts and sizes here lie past what the reader accepts; for the texts they are one more
    // than the 5120 and 256 bytes that another test loads in full.
    manyEnemies.enemies = 101;
    BattleSpec manyBoxes;
    manyBoxes.boxes = 51;
    BattleSpec longStory;
    longStory.story = std::string(5121, 's');
    BattleSpec longTitle;
    longTitle.title = std::string(257, 't');
    QuestSpec longIntro;
    longIntro.intro = std::string(5121, 'i');
    const Bytes good = NumberedQuestFile(3);

    Bytes enemies65535 = withBattle(BattleSpec{});
    // The battle record follows the header, the header's texts of 17, 14 and 17 bytes, and a
    // four-byte length. Changing the default texts moves this offset, and the wrong bytes would
    // then be damaged.
    const std::size_t countAt =
        sizeof(PROGRESSIMAGE) + 17 + 14 + 17 + 4 + offsetof(QUESTIMAGE, enemyCount);
    enemies65535[countAt] = '\xFF';
    enemies65535[countAt + 1] = '\xFF';

    Bytes lengthPastEnd = good;
    const std::size_t firstLength = sizeof(PROGRESSIMAGE) + 17 + 14 + 17;
    // This is the highest byte of the little-endian length, so the length becomes more than two
    // thousand million bytes.
    lengthPastEnd[firstLength + 3] = '\x7F';

    // L of battle 1 four bytes longer than the battle, the four bytes there:
    // skipping by L alone would land on battle 2 all the same.
    Bytes strayBytes = good;
    std::uint32_t l1 = 0;
    std::memcpy(&l1, strayBytes.data() + firstLength, 4);
    // The insertion point uses the old length, so l1 may be raised only afterwards. Length and
    // contents then agree for a reader that merely skips, and the refusal shows that a skipped
    // battle's length is checked against the battle itself.
    strayBytes.insert(firstLength + 4 + l1, "ABCD");
    l1 += 4;
    std::memcpy(strayBytes.data() + firstLength, &l1, 4);
    // The wanted battle's own L one short.
    Bytes wantedShort = good;
    wantedShort[firstLength] = char(wantedShort[firstLength] - 1);

    struct Case {
        const char* what;
        Bytes file;
        std::uint16_t counter;
    } cases[] = {
        {"101 enemies", withBattle(manyEnemies), 1},
        {"65535 enemies", enemies65535, 1},
        {"51 boxes", withBattle(manyBoxes), 1},
        {"story of 5121 bytes", withBattle(longStory), 1},
        {"title of 257 bytes", withBattle(longTitle), 1},
        {"intro of 5121 bytes", QuestFile(longIntro, {BattleRecord(BattleSpec{})}), 1},
        {"a length past the end", lengthPastEnd, 3},
        {"a skipped battle's length that is not its own", strayBytes, 3},
        {"the wanted battle's length that is not its own", wantedShort, 1},
        {"a record cut in the middle", good.substr(0, good.size() - 200), 3},
        {"a file cut inside the header", good.substr(0, 20), 1},
        {"the last title cut short", good.substr(0, good.size() - 1), 3},
        {"an empty file", Bytes(), 1},
    };
    const std::string reference = Write("reference.dta", good);
    for (const Case& c : cases) {
        // Loading a known battle again gives each case the same starting records, so Battle 2 and
        // its two enemies afterwards mean that nothing was overwritten.
        LoadBattle(reference, 2);
        int result = 1;
        const std::string path = Write("damaged.dta", c.file);
        EXPECT_EQ(LoadBattle(path, c.counter, &result), "Battle 2") << c.what;
        EXPECT_EQ(result, 0) << c.what;
        EXPECT_EQ(quest.GetEnemyCount(), 2) << c.what;
    }
    EXPECT_EQ(LoadBattle(Path("missing.dta"), 1), "Battle 2");
}

TEST_F(QuestFileTest, TextsOfTheLargestSizesAreKeptAndTerminated) {
    BattleSpec big;
    big.story = std::string(5120, 's');
    big.title = std::string(256, 't');
    BattleSpec small;
    const std::string path =
        Write("q.dta", QuestFile(QuestSpec{}, {BattleRecord(big), BattleRecord(small)}));
    LoadBattle(path, 1);
    // A text of the largest size still needs a terminator behind it, so the buffer must hold 5121
    // bytes.
    EXPECT_EQ(std::strlen(quest.GetText()), 5120u);
    EXPECT_EQ(std::strlen(quest.GetTitle()), 256u);
    LoadBattle(path, 2);
    // Both stories go into the same buffer; without a new terminator the tail of the long one
    // would follow the short one.
    EXPECT_STREQ(quest.GetText(), "A story.") << "a shorter text after a longer one";
    EXPECT_STREQ(quest.GetTitle(), "Battle");
}

TEST_F(QuestFileTest, TheTrainingFileMustBeTaggedQust) {
    BattleSpec game;
    game.tag = "GAME";
    Bytes junk = BattleRecord(BattleSpec{});
    // The tag field is six bytes wide and the comparison ends at the terminator, so what follows
    // in the sixth byte must not matter.
    std::memcpy(junk.data() + 4, "\0j", 2); // "QUST", a terminator, then a byte of no meaning
    struct Case {
        const char* what;
        Bytes file;
        QuestFileResult result;
    } cases[] = {
        {"QUST", BattleRecord(BattleSpec{}), QuestFileResult::Loaded},
        {"QUST then junk", junk, QuestFileResult::Loaded},
        {"GAME", BattleRecord(game), QuestFileResult::Refused},
        {"cut short", BattleRecord(BattleSpec{}).substr(0, 3000), QuestFileResult::Refused},
    };
    for (const Case& c : cases) {
        const std::string path = Write("train.dta", c.file);
        EXPECT_EQ(ReadQuestFile(path.c_str(), quest), c.result) << c.what;
    }
    // A file that cannot be opened has its own result, which lets the caller show a message for
    // that case alone.
    EXPECT_EQ(ReadQuestFile(Path("none.dta").c_str(), quest), QuestFileResult::CannotOpen);
    EXPECT_TRUE(Messages().empty()) << "the reader itself says nothing";
}

TEST_F(QuestFileTest, AnUnopenableTrainingFileShowsItsMessage) {
    EXPECT_EQ(LoadQuestFile(Path("train.dta").c_str(), quest), 0);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "The file, TRAIN.DTA, is missing or damaged.  This file is "
                                  "needed to play the game.");
    EXPECT_EQ(Messages()[0].caption, "Orlemarch II");
    BattleSpec game;
    game.tag = "GAME";
    EXPECT_EQ(LoadQuestFile(Write("train.dta", BattleRecord(game)).c_str(), quest), 0);
    // The count is still the 1 from the missing file, so the second call added nothing.
    EXPECT_EQ(Messages().size(), 1u) << "a wrong tag is refused silently";
}

TEST_F(QuestFileTest, MagicIsComparedExactlyUpToItsTerminator) {
    struct Case {
        // The length is given because the bytes contain zeros, which would end an ordinary string.
        Bytes head;
        const char* tag;
        int result;
    } cases[] = {{Bytes("QUST\0\0", 6), "QUST", 1}, {Bytes("QUST\0x", 6), "QUST", 1},
                 {Bytes("qust\0\0", 6), "QUST", 0}, {Bytes("QUSTX\0", 6), "QUST", 0},
                 {Bytes("OMV20\0", 6), "OMV20", 1}, {Bytes("OMV2", 4), "OMV2", 0}};
    for (const Case& c : cases) {
        RECORDFILE file(Write("m.dta", c.head + "rest of the file").c_str());
        if (c.head.size() < 6) {
            // The four-byte tag needs a file of its own: in m.dta the text behind it would fill up
            // the six bytes and the short read would go untested.
            RECORDFILE shortFile(Write("s.dta", c.head).c_str());
            EXPECT_EQ(CheckFileMagic(shortFile.Handle(), c.tag), 0);
            continue;
        }
        EXPECT_EQ(CheckFileMagic(file.Handle(), c.tag), c.result) << c.head;
        char first = 0;
        // The check puts the file position back, so the record can afterwards be read whole, tag
        // included.
        EXPECT_TRUE(file.ReadExact(&first, 1)) << "left at the start";
        EXPECT_EQ(first, c.head[0]);
    }
}

TEST_F(QuestFileTest, PresetPartiesAreCheckedBeforeTheyAreKept) {
    auto parties = [](int badCount, const char* tag) {
        Bytes out;
        for (int i = 0; i < 5; ++i) {
            PARTY p;
            // The given tag goes to the first party and the bad count to the fourth, so the count
            // case fails with good parties ahead of it.
            p.SetMagic(i == 0 ? tag : "PART");
            p.SetCount(std::uint16_t(i == 3 ? badCount : 6));
            p.gold = 600 + i;
            Append(out, p);
        }
        return out;
    };
    PARTY kept[5];
    const Bytes good = parties(6, "PART");
    EXPECT_EQ(LoadPresetParties(Write("pp.dta", good).c_str(), kept), 1);
    EXPECT_EQ(kept[4].GetGold(), 604);
    struct Case {
        const char* what;
        Bytes file;
    } cases[] = {{"seven members", parties(7, "PART")},
                 {"a wrong first tag", parties(6, "PARX")},
                 {"cut short", good.substr(0, good.size() - 10)}};
    for (const Case& c : cases) {
        PARTY before[5];
        EXPECT_EQ(LoadPresetParties(Write("pp.dta", c.file).c_str(), before), 0) << c.what;
        // Gold 0 is the new party's own value; the file would have brought 604.
        EXPECT_EQ(before[4].GetGold(), 0) << c.what;
    }
    EXPECT_EQ(LoadPresetParties(Path("none.dta").c_str(), kept), 0);
}

TEST_F(QuestFileTest, LoadingAQuestHandsItToTheBattleOrEndsTheGame) {
    // Static, so the lambda can reach it without a capture and still convert to a plain function
    // pointer. It keeps its value between runs, hence the reset below.
    static int copies;
    copies = 0;
    SetQuestToBattleCopier([] { ++copies; });
    SetQuestFilePath(1, Write("om2_gam2.dta", NumberedQuestFile(3)).c_str());
    QuestProgress.SetBattle(3);
    GameFlags.Clear();
    // LoadQuestData returns 0 here and for the missing file below, so success has to be read from
    // the flag, the copier's count and the messages.
    EXPECT_EQ(LoadQuestData(nullptr, 1), 0);
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(GameFlags.Get(flags::QuestLoaded), 1);
    EXPECT_EQ(CurrentQuest.GetTitleText(), "Battle 3");
    EXPECT_TRUE(Messages().empty());

    GameFlags.Clear();
    SetQuestFilePath(2, Path("om2_gam3.dta").c_str());
    EXPECT_EQ(LoadQuestData(nullptr, 2), 0);
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(GameFlags.Get(flags::QuestLoaded), 0);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "The file, om2_gam3.dta, is missing or damaged.  This file is "
                                  "needed to play the game.");
    // The copier is held globally and would otherwise stay registered for later tests.
    SetQuestToBattleCopier(nullptr);
}

TEST(TrainingOpponent, IndexStaysAmongTheFilesEnemies) {
    struct Case {
        int q, battle, enemies, index;
    } cases[] = {{0, 1, 41, 0},   {0, 10, 41, 9},  {1, 1, 41, 10}, {3, 10, 41, 39},
                 {3, 11, 41, 40}, {3, 11, 40, 39}, {0, 0, 41, 0},  {2, 5, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TrainingOpponentIndex(c.q, c.battle, c.enemies), c.index)
            << c.q << " " << c.battle << " " << c.enemies;
}

} // namespace
