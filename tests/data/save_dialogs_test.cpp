// The Save and Open loops with a chooser the test plays: the extension rule,
// the previous name offered again, Cancel, and what the player is told.
#include "file_fixture.h"

#include "data/save_dialogs.h"

#include <deque>

using namespace filetest;
using namespace w32;

namespace {

// Only the end of the last path component counts: a.sav.txt fails, and so does dir.sav/a, whose
// match lies in the directory. A bare sav without a dot fails too.
TEST(FileNames, ExtensionIsComparedWithoutCase) {
    struct Case {
        const char* name;
        int result;
    } cases[] = {{"a.SAV", 1}, {"a.sav", 1},     {"/games/b.Sav", 1}, {"a.sav.txt", 0}, {"a", 0},
                 {"sav", 0},   {"dir.sav/a", 0}, {"a.sa", 0},         {"a.savx", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CheckExtension(c.name, ".sav"), c.result) << c.name;
}

// Both slashes and backslashes end a directory, and a path that ends in a slash leaves an empty
// name.
TEST(FileNames, StripDirectoryKeepsTheNameAndExtension) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"/home/p/games/camp.sav", "camp.sav"},
                 {"camp.sav", "camp.sav"},
                 {"c:\\games\\old.SAV", "old.SAV"},
                 {"/games/", ""},
                 {"", ""}};
    for (const Case& c : cases) {
        // StripDirectory edits its argument in place, so the literal is first copied into a
        // writable buffer.
        char name[kFileNameBytes];
        std::strcpy(name, c.in);
        StripDirectory(name);
        EXPECT_STREQ(name, c.out) << c.in;
    }
}

// What the chooser answers, in order: a name (TRUE) or Cancel (null).
std::deque<const char*> answers;
std::vector<std::string> offered; // the name in the buffer when each dialog opened
std::vector<DWORD> flagsSeen;

// Stands in for both system dialogs. It notes the name and flags it is opened with, then plays the
// next answer into the caller's buffer, as the real dialog would. With no answers left it cancels,
// so a loop that asks once too often ends instead of running on.
BOOL PlayChooser(OPENFILENAMEA* ofn) {
    offered.push_back(ofn->lpstrFile);
    flagsSeen.push_back(ofn->Flags);
    if (answers.empty()) return FALSE;
    const char* a = answers.front();
    answers.pop_front();
    if (a == nullptr) return FALSE;
    std::strcpy(ofn->lpstrFile, a);
    return TRUE;
}

std::vector<std::string> savedTo;
int savedResult = 1;
// Serves as the load function as well as the save function, so savedResult decides the outcome of
// both and savedTo also collects the names of loaded games.
int RecordSave(const char* path) {
    savedTo.push_back(path);
    return savedResult;
}

class SaveLoopTest : public FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        answers.clear();
        offered.clear();
        flagsSeen.clear();
        savedTo.clear();
        savedResult = 1;
        SetFileChoosers(PlayChooser, PlayChooser);
        SetSavedGameFunctions(RecordSave, RecordSave);
        SetFileDialogTexts("Save Game", "sav", ".sav");
        // The leading directory lets a test see that the loop strips it before the first dialog.
        std::strcpy(FileDialog.szFile, "/old/place/camp.sav");
    }
    void TearDown() override {
        SetFileChoosers(nullptr, nullptr);
        SetSavedGameFunctions(nullptr, nullptr);
        FileTest::TearDown();
    }
};

TEST_F(SaveLoopTest, AWrongExtensionIsRefusedAndThePreviousNameOfferedAgain) {
    // The first answer overwrites the buffer with camp.txt; the second dialog must nonetheless
    // open with camp.sav, and the null then cancels.
    answers = {"/games/camp.txt", nullptr};
    EXPECT_EQ(ChooseAndSaveGame(nullptr, kSaveFileFilter), 0);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0], "camp.sav") << "the directory is dropped first";
    EXPECT_EQ(offered[1], "camp.sav") << "the name before the wrong choice";
    EXPECT_STREQ(FileDialog.szFile, "camp.sav") << "Cancel restores it";
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "File names must have the extension .sav.");
    EXPECT_EQ(Messages()[0].caption, "File Error");
    EXPECT_TRUE(savedTo.empty());
    EXPECT_EQ(flagsSeen[0], 0x80826u);
}

TEST_F(SaveLoopTest, ARightNameIsSavedAndThePlayerTold) {
    struct Case {
        int saveResult;
        int result;
        const char* text;
        const char* caption;
    } cases[] = {{1, 1, "Your game has been saved.", "File Saved"},
                 {0, 0, "Error occurred, your game was not saved.", "File Error"}};
    for (const Case& c : cases) {
        Messages().clear();
        savedTo.clear();
        savedResult = c.saveResult;
        // The upper-case extension passes, and the save function receives the chosen path in full,
        // directory included.
        answers = {"/games/Camp.SAV"};
        EXPECT_EQ(ChooseAndSaveGame(nullptr, kSaveFileFilter), c.result);
        ASSERT_EQ(savedTo.size(), 1u);
        EXPECT_EQ(savedTo[0], "/games/Camp.SAV");
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text, c.text);
        EXPECT_EQ(Messages()[0].caption, c.caption);
    }
}

TEST_F(SaveLoopTest, TheOpenLoopAsksAgainAndEmptiesTheNameOfADamagedGame) {
    SetFileDialogTexts("Load Game", "sav", ".sav");
    answers = {"/games/notes.txt", "/games/camp.sav"};
    // A result of 0 makes the load of camp.sav fail, after notes.txt has been refused for its
    // extension. That accounts for the two messages, and both name fields end up empty.
    savedResult = 0;
    EXPECT_EQ(ChooseAndLoadGame(nullptr, kSaveFileFilter), 0);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0].text, "You can only open file names that have the extension .sav.");
    EXPECT_EQ(Messages()[1].text,
              "The saved game you selected has been damaged.  Select another saved game.");
    EXPECT_EQ(Messages()[1].caption, "File Error");
    EXPECT_STREQ(FileDialog.szFile, "");
    EXPECT_STREQ(FileDialog.szFileTitle, "");
    EXPECT_EQ(flagsSeen[0], 0x81824u);

    Messages().clear();
    savedResult = 1;
    answers = {"/games/camp.sav"};
    EXPECT_EQ(ChooseAndLoadGame(nullptr, kSaveFileFilter), 1);
    EXPECT_TRUE(Messages().empty()) << "a loaded game needs no message";
}

TEST_F(SaveLoopTest, TheDialogStartsInTheGamesDirectoryWithTheFilter) {
    InitFileDialog(nullptr, kSaveFileFilter, "sav");
    const OPENFILENAMEA& o = FileDialog.ofn;
    EXPECT_EQ(o.lStructSize, 76u);
    EXPECT_STREQ(o.lpstrFilter, "Orlemarch II Save Files (*.sav)");
    // The filter is a run of strings, each with its own terminator: a label, then its pattern.
    // Stepping strlen plus one past the label reaches the pattern.
    EXPECT_STREQ(o.lpstrFilter + std::strlen(o.lpstrFilter) + 1, "*.sav");
    EXPECT_STREQ(o.lpstrDefExt, "sav");
    EXPECT_TRUE(std::filesystem::path(o.lpstrInitialDir).is_absolute());
    EXPECT_EQ(o.nMaxFile, DWORD(kFileNameBytes));
}

} // namespace
