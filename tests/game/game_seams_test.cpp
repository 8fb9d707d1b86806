// The hooks joined at the program's top: the battle's game menu opens the
// front end's information dialog.
#include "ui/ui_test_util.h"

#include "battle/dialogs/battle_dialog_ids.h"
#include "battle/dialogs/battle_dialogs.h"
#include "frontend/frontend_dialogs.h"
#include "game/game_seams.h"

using namespace w32;

namespace {

// Opens the battle's game menu with the hooks in place, presses its information button and checks
// that the front end's dialog comes up over a menu that is still there afterwards.
class GameSeams : public uitest::DialogTest {
  protected:
    void ClickButton(int id) {
        // The rectangle is read when the step runs, since the button does not exist before; the
        // press and release land on its centre in screen coordinates.
        Step([id] {
            RECT r{};
            GetWindowRect(GetDlgItem(Top(), id), &r);
            const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
            plat::QueueMouseButton(x, y, plat::MouseButton::Left, true);
            plat::QueueMouseButton(x, y, plat::MouseButton::Left, false);
        });
    }
};

TEST_F(GameSeams, TheGameMenusInformationIsTheFrontEndsInformationDialog) {
    // The hooks and dialogs must be in place before RunGameMenu plays the queued clicks.
    InstallGameSeams();
    RegisterFrontEndDialogs();
    MakeMainWindow();
    ClickButton(bdlg::kInfoButton);
    Step([] { EXPECT_NE(GetDlgItem(Top(), kAboutButton), nullptr) << "dialog 2 is up"; });
    Shot("game_menu_information");
    ClickButton(IDOK); // Done
    Step([] { EXPECT_NE(GetDlgItem(Top(), bdlg::kExitButton), nullptr) << "the menu stays"; });
    ClickButton(bdlg::kReturnButton);
    EXPECT_EQ(RunGameMenu(hWndMain), 1);
}

} // namespace
