// The Save loop on the platform's own file dialog: centred 12 pixels below
// the middle of the screen, started in the game's directory, and Esc leaves
// the name as it was.
#include "ui/ui_test_util.h"

#include "data/file_messages.h"
#include "data/game_paths.h"
#include "data/save_dialogs.h"

#include <cstring>

using namespace w32;

namespace {

class SaveDialogScreen : public uitest::DialogTest {};

TEST_F(SaveDialogScreen, TheFileDialogOpensCentredAndCancelKeepsTheName) {
    const std::string before = std::filesystem::current_path().string();
    SetFileDialogTexts("Save Game", "sav", ".sav");
    std::strcpy(FileDialog.szFile, "/somewhere/camp.sav");
    Step([] {
        RECT r{};
        GetWindowRect(Top(), &r);
        const int w = r.right - r.left, h = r.bottom - r.top;
        EXPECT_EQ(r.left, (800 - w) / 2);
        EXPECT_EQ(r.top, (600 - h) / 2 + 12);
    });
    Shot("save_dialog");
    Key(VK_ESCAPE, 27);
    EXPECT_EQ(ChooseAndSaveGame(nullptr, kSaveFileFilter), 0);
    EXPECT_STREQ(FileDialog.szFile, "camp.sav");
    EXPECT_EQ(std::filesystem::current_path().string(), before);
}

} // namespace
