// A panel command asked for while another panel command's dialog is up (its
// loop hands the main window a posted Menu or End Turn) opens nothing: a
// second game menu beside the first would be left up for good once the
// player leaves through the other.
#include "command_fixture.h"

#include "battle/commands/panel_commands.h"

using namespace w32;
using commandtest::CommandTest;

namespace {

int menuRuns = 0;
int inner = 0;

// The game menu, during which the main window is asked for the panel's
// commands again, then left by "Return to Game".
int MenuAskedAgainWhileUp(HWND window) {
    ++menuRuns;
    if (menuRuns == 1) {
        inner += OnMenuButton(window);
        inner += OnEndTurnButton(window);
        inner += OnSaveButton(window);
    }
    return 0;
}

using PanelReentry = CommandTest;

TEST_F(PanelReentry, PanelCommandsAskedForWhileTheGameMenuIsUpOpenNothing) {
    Load({"H....", "H...E"});
    SetGameMenuDialog(MenuAskedAgainWhileUp);
    EXPECT_EQ(OnMenuButton(hWndMain), 1);
    EXPECT_EQ(menuRuns, 1) << "no second game menu";
    EXPECT_EQ(inner, 3) << "each answers at once, with no dialog of its own";
    EXPECT_EQ(OnMenuButton(hWndMain), 1) << "once it is closed the menu opens again";
    EXPECT_EQ(menuRuns, 2);
    SetGameMenuDialog(nullptr);
}

} // namespace
