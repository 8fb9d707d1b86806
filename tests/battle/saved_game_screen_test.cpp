// Saving and loading as the player meets them: the platform's Save and Open
// dialogs, a typed name, the message boxes that follow, and the file.
#include "saved_game_fixture.h"

#include "file_size_limit.h"

#include "ui/ui_test_util.h"

#include "battle/screen/battle.h"
#include "battle/screen/battle_quest.h"
#include "battle/saves/saved_game.h"
#include "data/game_buffers.h"
#include "data/game_paths.h"
#include "data/game_records.h"
#include "data/save_dialogs.h"

#include <cstring>
#include <memory>

using namespace savetest;

namespace {

class SavedGameScreen : public uitest::DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_EQ(AllocGameBuffers(), 1);
        AimQuestRecordsAtBuffers();
        AimBattleQuestAtBuffers();
        InstallSavedGames();
        oldDirectory = GameDirectory();
        SetGameDirectory(folder.Path(""));
        FileDialog.szFile[0] = '\0';
    }
    void TearDown() override {
        SetGameDirectory(oldDirectory);
        SetSavedGameFunctions(nullptr, nullptr);
        FreeGameBuffers();
        DialogTest::TearDown();
    }
    void Type(const std::string& text) {
        for (char c : text) {
            const auto u = static_cast<unsigned char>(c);
            Key(c >= 'a' && c <= 'z' ? w32::UINT(c - 32) : w32::UINT(u), u);
        }
    }
    Bytes Running() {
        SAVEDGAME now;
        EXPECT_TRUE(CaptureSavedGame(GamePlaces(), &now));
        return FileBytes(now);
    }
    SaveFolder folder;
    std::string oldDirectory;
};

TEST_F(SavedGameScreen, APlayerSavesByNameAndLoadsTheGameBack) {
    MakeMainWindow();
    const SAVEDGAME sample = SampleGame();
    RestoreSavedGame(sample, GamePlaces());
    Type("camp.sav");
    Shot("saved_game_name");
    Key(w32::VK_RETURN, 13);
    Shot("saved_game_saved");
    Key(w32::VK_RETURN, 13); // "Your game has been saved."
    EXPECT_EQ(PromptSaveGame(hWndMain), 1);
    EXPECT_EQ(ReadAll(folder.Path("camp.sav")), FileBytes(sample));

    SAVEDGAME other = SampleGame();
    other.nTurnNumber = 3;
    RestoreSavedGame(other, GamePlaces());
    SetFileDialogTexts("Load Game", "sav", ".sav");
    FileDialog.szFile[0] = '\0';
    Type("camp.sav");
    Key(w32::VK_RETURN, 13);
    EXPECT_EQ(ChooseAndLoadGame(hWndMain, kSaveFileFilter), 1);
    EXPECT_EQ(Running(), FileBytes(sample));
}

TEST_F(SavedGameScreen, ADamagedGameIsRefusedWithItsMessage) {
    MakeMainWindow();
    const Bytes whole = FileBytes(SampleGame());
    WriteAll(folder.Path("broken.sav"), Bytes(whole.begin(), whole.begin() + 5000));
    RestoreSavedGame(SampleGame(), GamePlaces());
    const Bytes before = Running();
    SetFileDialogTexts("Load Game", "sav", ".sav");
    Type("broken.sav");
    Key(w32::VK_RETURN, 13);
    Shot("saved_game_damaged");
    Key(w32::VK_RETURN, 13);
    EXPECT_EQ(ChooseAndLoadGame(hWndMain, kSaveFileFilter), 0);
    EXPECT_EQ(Running(), before);
}

// Saving over an old game on a disk that is full after 3000 bytes: the
// player is told, and the old game is still there to load.
TEST_F(SavedGameScreen, ASaveOnAFullDiskKeepsTheOldGame) {
    MakeMainWindow();
    SAVEDGAME old = SampleGame();
    old.nTurnNumber = 8;
    WriteAll(folder.Path("camp.sav"), FileBytes(old));
    RestoreSavedGame(SampleGame(), GamePlaces());
    std::unique_ptr<FILESIZELIMIT> full;
    Type("camp.sav");
    Key(w32::VK_RETURN, 13);
    Step([&] { full = std::make_unique<FILESIZELIMIT>(3000); }); // only while it saves
    Key('Y', 'y');                                               // replace it
    Step([&] { full.reset(); });
    Shot("saved_game_disk_full");
    Key(w32::VK_RETURN, 13); // "Error occurred, your game was not saved."
    EXPECT_EQ(PromptSaveGame(hWndMain), 0);
    EXPECT_EQ(ReadAll(folder.Path("camp.sav")), FileBytes(old));
}

} // namespace
