/*
 * Runs the main menu, where the player starts one of four quests, loads a saved game, reads the
 * information dialog or quits. Opening it resets the game state, so each choice starts from
 * cleared flags and a blank quest record. Choosing a quest or loading a game ends the dialog with
 * a code that tells the caller which it was; the other commands leave the menu open unless the
 * player confirms quitting.
 */
#include "frontend/main_menu_dlg.h"

#include "frontend/frontend_dialogs.h"
#include "frontend/info_dlgs.h"

#include "battle/screen/battle_quest.h"
#include "data/fatal.h"
#include "data/game_buffers.h"
#include "data/game_flags.h"
#include "data/game_records.h"
#include "data/quest_file.h"
#include "data/save_dialogs.h"
#include "music/song_list.h"
#include "shell/process.h"
#include "ui/message_box.h"
#include "ui/res_strings.h"
#include "ui/table_dialog.h"

#include "w32/gdi.h"

using namespace w32;

namespace {

constexpr int kTitleLine1 = 672;  // "Choose your"
constexpr int kTitleLine2 = 673;  // "quest..."
constexpr int kQuitCaption = 674; // "Quit..."
constexpr UINT kQuestionStyle = 0x20;

void OnInit(HWND dialog) {
    CenterDialog(dialog, kMainMenuDialog, 0);
    GameFlags.Clear();
    CurrentQuest.Image() = QuestTemplate.Image();
    DialogInitHook(dialog);
}

void ChooseQuest(HWND dialog, int q) {
    // The battle counter and quest number are set and the buffers cleared before LoadQuestData
    // fills in the quest's data, so clearing later would lose what was loaded.
    QuestProgress.SetBattle(kFirstBattle);
    GameFlags.Set(flags::QuestNumber, q);
    ClearQuestBuffers();
    AssertPointer(CurrentQuest.GetEnemies());
    AssertPointer(BattleQuest().GetEnemies());
    LoadQuestData(dialog, q); // a failure has ended the game inside
    EndDialog(dialog, kMenuQuestChosen);
}

void ContinueSavedGame(HWND dialog) {
    SetFileDialogTexts("Load Game", "sav", ".sav");
    // A load that is cancelled or fails leaves the menu open and the exit kind unchanged.
    if (!ChooseAndLoadGame(dialog, kSaveFileFilter)) return;
    GameFlags.Set(flags::ExitKind, 0);
    EndDialog(dialog, kMenuGameLoaded);
}

void AskToQuit(HWND dialog) {
    const char* caption = LoadResString(kQuitCaption, 1);
    // No message text is passed, only the caption from the string table.
    if (ShowMessageBox(dialog, nullptr, caption, kQuestionStyle) == IDYES) {
        SongList().Close();
        DestroyWindow(hWndMain);
    }
    // Gives the keyboard back to the menu when the player decides to stay.
    SetFocus(dialog);
}

void PaintTitle(HWND dialog) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    DrawDialogTitle(dialog, dc, FontLarge, {kTitleLine1, kTitleLine2});
    EndPaint(dialog, &ps);
}

bool OnCommand(HWND dialog, int id) {
    // Turns the button id into a quest number from 0 to 3: 112 becomes 0 and 115 becomes 3. A
    // fifth quest would need a wider range here and a free id after 115.
    if (id >= kQuestButton0 && id < kQuestButton0 + 4) {
        ChooseQuest(dialog, id - kQuestButton0);
        return true;
    }
    switch (id) {
    case kContinueButton:
        ContinueSavedGame(dialog);
        return true;
    case kInfoButton:
        RunTableDialog(dialog, kInformationDialog, InformationDlgProc);
        return true;
    case kQuitButton:
    // Esc arrives as IDCANCEL and asks the same question as the Quit button.
    case IDCANCEL:
        AskToQuit(dialog);
        return true;
    default:
        return false;
    }
}

} // namespace

INT_PTR MainMenuDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        OnInit(dialog);
        return 1;
    case WM_PAINT:
        PaintTitle(dialog);
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<INT_PTR>(DialogBrush());
    case WM_COMMAND:
        return OnCommand(dialog, LOWORD(wParam)) ? 1 : 0;
    default:
        return 0;
    }
}
