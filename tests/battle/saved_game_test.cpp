/*
 * Saves and loads the running game through real files and checks both the file's bytes and the
 * game's state afterwards. Play puts a SAVEDGAME into the global records and buffers, SaveGame or
 * LoadGame does the work, and Running captures the state again as bytes, so whole games are
 * compared at once. The failure tests cover damaged files, a full disk, a folder that takes no new
 * file and a move that cannot succeed; in each the old save or the running game has to survive.
 * The last tests go through the file dialogs and read the messages the player would get.
 */
#include "saved_game_fixture.h"

#include "battle/screen/battle.h"
#include "battle/screen/battle_quest.h"
#include "battle/saves/saved_game.h"
#include "data/file_messages.h"
#include "data/game_buffers.h"
#include "data/game_records.h"
#include "data/save_dialogs.h"

#include "file_size_limit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace savetest;

namespace {

struct MESSAGE {
    std::string text, caption;
};
// Shared by the tests because the message sink is a plain function with no object behind it. SetUp
// empties it before each test.
std::vector<MESSAGE> messages;
void RecordMessage(w32::HWND, const char* text, const char* caption) {
    messages.push_back({text ? text : "", caption ? caption : ""});
}

// The running game, its buffers allocated and its records aimed at them.
class SavedGameFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The buffers must exist before the records are aimed at them, so a failed allocation ends
        // the setup here.
        ASSERT_EQ(AllocGameBuffers(), 1);
        AimQuestRecordsAtBuffers();
        AimBattleQuestAtBuffers();
        messages.clear();
        SetFileMessageSink(RecordMessage);
    }
    void TearDown() override {
        // Sink, choosers and save functions are global and outlive the fixture, so they are taken
        // out again before the next test starts.
        SetFileMessageSink(nullptr);
        SetFileChoosers(nullptr, nullptr);
        SetSavedGameFunctions(nullptr, nullptr);
        FreeGameBuffers();
    }
    // The running game as the sample, or as its blocks say now.
    void Play(const SAVEDGAME& g) { RestoreSavedGame(g, GamePlaces()); }
    Bytes Running() {
        // Goes through the same block writer as the expected games, so a comparison covers all
        // that a save would hold, but nothing that lies outside it.
        SAVEDGAME now;
        EXPECT_TRUE(CaptureSavedGame(GamePlaces(), &now));
        return FileBytes(now);
    }
    SaveFolder folder;
};

TEST_F(SavedGameFile, SavedAndLoadedGameComesBackWhole) {
    const SAVEDGAME sample = SampleGame();
    Play(sample);
    const std::string path = folder.Path("game1.sav");
    ASSERT_EQ(SaveGame(path.c_str()), 1);
    EXPECT_EQ(ReadAll(path), FileBytes(sample));

    // A different game is played before loading, so the checks below cannot pass on values left
    // over from the save.
    SAVEDGAME other = SampleGame();
    other.battle = SampleQuest("GAME", 1, 0, "x", "y");
    other.wSide = 0, other.nTurnNumber = 2, other.nScrollX = 0, other.nSelectedHero = 0;
    other.wGenie = 0, other.wBattleCounter = 9;
    Play(other);
    ASSERT_EQ(LoadGame(path.c_str()), 1);
    EXPECT_EQ(Running(), FileBytes(sample));
    EXPECT_EQ(Battle.GetTurnState()->GetSide(), kEnemiesSide);
    EXPECT_EQ(Battle.GetTurnState()->GetTurnNumber(), 70000);
    EXPECT_EQ(Battle.GetScrollX(), 320);
    EXPECT_EQ(Battle.GetScrollY(), 96);
    EXPECT_EQ(Battle.GetSelectedHero(), 3);
    EXPECT_EQ(QuestProgress.GetBattle(), 5);
    EXPECT_EQ(nChosenGenie, 32);
    EXPECT_TRUE(LoadedGameResumesBattle());
}

TEST_F(SavedGameFile, LoadAimsTheRecordsAndLeavesTheQuestTextsEmpty) {
    // Stale texts in the buffers. The old level text is longer than the 16 letters of "Hold the
    // bridge.", and the file stores no closing zero, so a load that failed to end the text would
    // leave the old tail showing.
    std::strcpy(GameBuffers.pIntroText, "Once upon a time");
    std::strcpy(GameBuffers.pQuestTitle, "The Crown");
    std::strcpy(GameBuffers.pEndText, "The end");
    std::strcpy(GameBuffers.pLevelText, "A much longer story than the saved one");
    const std::string path = folder.Path("game.sav");
    WriteAll(path, FileBytes(SampleGame()));
    Battle.GetQuest()->SetText(nullptr); // anything: the reader aims them
    ASSERT_EQ(LoadGame(path.c_str()), 1);
    EXPECT_EQ(Battle.GetQuest()->GetText(), GameBuffers.pBattleText);
    EXPECT_EQ(Battle.GetQuest()->GetEnemies(), GameBuffers.pBattleEnemies);
    EXPECT_EQ(CurrentQuest.GetTitle(), GameBuffers.pLevelTitle);
    EXPECT_EQ(CurrentQuest.GetBoxes(), GameBuffers.pLevelBoxes);
    EXPECT_STREQ(GameBuffers.pIntroText, "");
    EXPECT_STREQ(GameBuffers.pQuestTitle, "");
    EXPECT_STREQ(GameBuffers.pEndText, "");
    EXPECT_STREQ(GameBuffers.pLevelText, "Hold the bridge.");
    EXPECT_STREQ(GameBuffers.pLevelTitle, "The Bridge");
    EXPECT_STREQ(GameBuffers.pBattleText, "The bridge is held.");
    // Enemy 3 is the last of the level's four and has 40 + 3 gold.
    EXPECT_EQ(CurrentQuest.GetEnemy(3)->GetGold(), 43);
    EXPECT_EQ(CurrentQuest.GetEnemy(4)->GetGold(), 0); // cleared past the count
}

TEST_F(SavedGameFile, GameSavedBetweenBattlesReopensTheServices) {
    SAVEDGAME g = SampleGame();
    // Replaces the first flag word alone. The battle in the file stays complete, so it is the
    // phase that decides whether a battle is resumed.
    GAMEFLAGS f;
    f.Set(flags::Phase, flags::PhaseCustomParty);
    g.wFlags[0] = f.GetWord(0);
    const std::string path = folder.Path("between.sav");
    WriteAll(path, FileBytes(g));
    ASSERT_EQ(LoadGame(path.c_str()), 1);
    EXPECT_FALSE(LoadedGameResumesBattle());
}

TEST_F(SavedGameFile, RefusedFilesLeaveTheGameAsItWas) {
    Play(SampleGame());
    std::strcpy(GameBuffers.pIntroText, "Once upon a time");
    const Bytes before = Running();
    SAVEDGAME badHero = SampleGame();
    // The length and tag of this file are right; just the value is wrong, as the party has heroes
    // 0 to 5.
    badHero.nSelectedHero = 9;
    const Bytes whole = FileBytes(SampleGame());
    const struct {
        const char* name;
        Bytes bytes;
    } files[] = {
        {"cut.sav", Bytes(whole.begin(), whole.end() - 3)},
        {"half.sav", Bytes(whole.begin(), whole.begin() + 3000)},
        {"empty.sav", Bytes{}},
        {"hero.sav", FileBytes(badHero)},
        {"text.sav", Bytes{'h', 'e', 'l', 'l', 'o', '\n'}},
    };
    for (const auto& f : files) {
        const std::string path = folder.Path(f.name);
        WriteAll(path, f.bytes);
        EXPECT_EQ(LoadGame(path.c_str()), 0) << f.name;
        EXPECT_EQ(Running(), before) << f.name;
    }
    EXPECT_EQ(LoadGame(folder.Path("missing.sav").c_str()), 0);
    EXPECT_EQ(Running(), before);
    // The intro text is not part of a saved game, so Running could not show its loss. A successful
    // load empties it, so it also tells whether a refused one began to change things.
    EXPECT_STREQ(GameBuffers.pIntroText, "Once upon a time");
}

TEST_F(SavedGameFile, SavingOverALongerFileReplacesItWhole) {
    const std::string path = folder.Path("game.sav");
    // Far longer than the new save, so bytes of 0xEE would remain at the end if the old contents
    // were merely overwritten.
    WriteAll(path, Bytes(60000, 0xEE));
    SAVEDGAME g = SampleGame();
    g.battle = SampleQuest("GAME", 0, 0, "", "");
    Play(g);
    ASSERT_EQ(SaveGame(path.c_str()), 1);
    EXPECT_EQ(ReadAll(path), FileBytes(g));
}

TEST_F(SavedGameFile, AFileThatCannotBeCreatedLeavesNothing) {
    Play(SampleGame());
    const std::string path = folder.Path("no such folder/game.sav");
    EXPECT_EQ(SaveGame(path.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SavedGameFile, AGameTheReaderWouldRefuseIsNotWritten) {
    SAVEDGAME g = SampleGame();
    Play(g);
    SetTag(Battle.GetQuest()->Image().tag, "QUST"); // the battle start's tag is missing
    const std::string path = folder.Path("game.sav");
    EXPECT_EQ(SaveGame(path.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
    // Puts the tag right again, so that the second refusal can come from the enemy count alone.
    Battle.GetQuest()->SetMagic("GAME");
    Battle.GetQuest()->SetEnemyCount(200); // past the battle's enemy buffer
    EXPECT_EQ(SaveGame(path.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Only the saved game the test expects is in the folder: no new file left.
std::vector<std::string> FolderNames(const std::string& dir) {
    // The directory is listed in no fixed order, so a comparison with more than one expected name
    // would have to sort first.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    return names;
}

// The file-size limit makes the disk "full" one byte into each block in
// turn, while the save goes over a good save of another game.
TEST_F(SavedGameFile, AShortWriteInAnyBlockLeavesTheOldSaveAsItWas) {
    const std::string path = folder.Path("game.sav");
    SAVEDGAME old = SampleGame();
    old.nTurnNumber = 12;
    const Bytes oldBytes = FileBytes(old);
    WriteAll(path, oldBytes);
    const SAVEDGAME g = SampleGame();
    Play(g);
    const auto blocks = SavedGameBlocks(g);
    for (int k = 1; k <= kSavedGameBlockCount; ++k) {
        // An empty block has no first byte to stop after.
        if (blocks[std::size_t(k - 1)].empty()) continue;
        int saved;
        {
            // Lets through all blocks before k and one byte of k itself. For the last block that
            // is one byte short of the whole file. The inner scope lifts the limit before the
            // checks run.
            FILESIZELIMIT limit(BlockOffset(g, k) + 1);
            saved = SaveGame(path.c_str());
        }
        EXPECT_EQ(saved, 0) << "block " << k;
        EXPECT_EQ(ReadAll(path), oldBytes) << "block " << k;
        // A partly written new file left beside the old save would appear here as a second name.
        EXPECT_EQ(FolderNames(folder.Path("")), std::vector<std::string>{"game.sav"})
            << "block " << k;
    }
    // The same save works without the limit, which shows that the failures above came from the
    // limit and not from the game.
    ASSERT_EQ(SaveGame(path.c_str()), 1) << "with room, the new game takes the old one's place";
    EXPECT_EQ(ReadAll(path), FileBytes(g));
    EXPECT_EQ(FolderNames(folder.Path("")), std::vector<std::string>{"game.sav"});
}

// The save runs in a child that may not write to the folder (as root it
// becomes nobody, since permissions do not bind root).
TEST_F(SavedGameFile, ADirectoryThatTakesNoNewFileIsAFailedSave) {
    const std::string path = folder.Path("game.sav");
    const Bytes oldBytes = FileBytes(SampleGame());
    WriteAll(path, oldBytes);
    SAVEDGAME g = SampleGame();
    g.nTurnNumber = 3;
    Play(g);
    const std::string dir = folder.Path("");
    // The child gets a copy of the running game, so it can save it, while its change of user does
    // not touch the test process.
    const pid_t child = fork();
    if (child == 0) {
        // The group is changed first, because after giving up root the process may no longer
        // change it. Exit code 2 means the child could not be prepared, 1 that the save went
        // through, and 0 that it failed as wanted.
        if (geteuid() == 0 ? setgid(65534) != 0 || setuid(65534) != 0 : chmod(dir.c_str(), 0555))
            _exit(2);
        // _exit skips the destructors and the test framework's own ending, which would otherwise
        // run a second time in the child.
        _exit(SaveGame(path.c_str()) == 0 ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    // Gives the folder its write permission back, which SaveFolder needs to remove what is in it.
    chmod(dir.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save must fail";
    EXPECT_EQ(ReadAll(path), oldBytes);
    EXPECT_EQ(FolderNames(dir), std::vector<std::string>{"game.sav"});
}

TEST_F(SavedGameFile, AFailedMoveRemovesTheNewFile) {
    const std::string path = folder.Path("game.sav");
    // A folder that is not empty cannot be replaced by moving a file onto its name, so the save
    // gets as far as the move and fails there.
    std::filesystem::create_directories(path + "/inside"); // a folder of that name
    Play(SampleGame());
    EXPECT_EQ(SaveGame(path.c_str()), 0);
    EXPECT_EQ(FolderNames(folder.Path("")), std::vector<std::string>{"game.sav"});
    EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
}

// The Save and Open loops as the player meets them, the dialog answering
// with a name the test chose.
std::string chosenName;
// Stands in for a player who picks chosenName and presses OK. It serves both dialogs.
w32::BOOL Choose(w32::OPENFILENAMEA* ofn) {
    std::strcpy(ofn->lpstrFile, chosenName.c_str());
    return w32::TRUE;
}

TEST_F(SavedGameFile, TheFileDialogsSaveAndLoadThroughTheGame) {
    InstallSavedGames();
    SetFileChoosers(Choose, Choose);
    const SAVEDGAME sample = SampleGame();
    Play(sample);
    // The name already ends in an upper-case extension. The save must be found under exactly this
    // name, so no second ".sav" may be added.
    chosenName = folder.Path("Quest.SAV");
    ASSERT_EQ(PromptSaveGame(nullptr), 1);
    EXPECT_STREQ(FileDialog.pTitle, "Save Game");
    // Must hold before messages[0] is read, hence ASSERT and not EXPECT.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Your game has been saved.");
    EXPECT_EQ(ReadAll(chosenName), FileBytes(sample));

    SAVEDGAME other = SampleGame();
    other.nTurnNumber = 1;
    Play(other);
    SetFileDialogTexts("Load Game", "sav", ".sav");
    ASSERT_EQ(ChooseAndLoadGame(nullptr, kSaveFileFilter), 1);
    EXPECT_EQ(Running(), FileBytes(sample));

    const Bytes whole = FileBytes(sample);
    chosenName = folder.Path("cut.sav");
    // Ends inside the level's image, which runs from 3227 to 5909, so the battle before it is
    // whole and the file is still refused.
    WriteAll(chosenName, Bytes(whole.begin(), whole.begin() + 4000));
    // Drops the message of the earlier save, so that the count below covers the failed load alone.
    messages.clear();
    EXPECT_EQ(ChooseAndLoadGame(nullptr, kSaveFileFilter), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              "The saved game you selected has been damaged.  Select another saved game.");
    EXPECT_EQ(Running(), FileBytes(sample));
}

TEST_F(SavedGameFile, AFailedSaveTellsThePlayer) {
    InstallSavedGames();
    SetFileChoosers(Choose, Choose);
    Play(SampleGame());
    // The folder "gone" is never made, so the file cannot be created. The player must get one
    // message, and it must not be the one for success.
    chosenName = folder.Path("gone/game.sav");
    EXPECT_EQ(PromptSaveGame(nullptr), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Error occurred, your game was not saved.");
}

} // namespace
