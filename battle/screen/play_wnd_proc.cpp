#include "battle/screen/play_wnd_proc.h"

#include "battle/screen/battle.h"
#include "battle/screen/battle_songs.h"
#include "battle/screen/battle_start.h"
#include "battle/screen/battle_words.h"
#include "battle/commands/hero_commands.h"
#include "battle/commands/panel_commands.h"
#include "battle/screen/screen_frame.h"
#include "battle/screen/screen_input.h"
#include "data/game_flags.h"
#include "shell/breadcrumb.h"
#include "shell/command_ids.h"
#include "shell/process.h"
#include "shell/screen_services.h"
#include "ui/message_box.h"
#include "ui/res_strings.h"

#include "w32.h"

using namespace w32;

namespace {

constexpr int kYourTurnText = 611;
constexpr int kGameCaption = 500;

void OnPaint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    const bool battleOn = GameFlags.Get(flags::Phase) == flags::PhaseBattle;
    if (dc && battleOn) {
        DrawScreenFrame(dc);
        SetStep("WM_PAINT");
        Battle.Draw(dc);
    } else if (dc) {
        RunDrawTiledBackground(dc);
    }
    EndPaint(hwnd, &ps);
    if (battleOn && nYourTurn) {
        nYourTurn = 0;
        ShowMessageBox(hwnd, LoadResString(kYourTurnText, 0), LoadResString(kGameCaption, 1), 0);
    }
}

LRESULT OnCommand(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case cmd::StartBattle:
        return StartQuestBattle(hwnd);
    case cmd::EndOfBattle:
        return CQM_ExitPG(hwnd);
    case cmd::HeroChosen:
        WM_LB_Hero(hwnd);
        return 0;
    case cmd::QuitBattle:
        return QuitBattle(hwnd);
    case cmd::StartTraining:
        return StartTraining(hwnd);
    case cmd::GameMenu:
        return OnMenuButton(hwnd);
    case cmd::EndTurn:
        GameFlags.Set(flags::UnsavedChanges, 1);
        return OnEndTurnButton(hwnd);
    case cmd::CancelCommand:
        return OnCancelButton(hwnd);
    case cmd::SaveGame:
        return OnSaveButton(hwnd);
    case cmd::ResumeBattle:
        return ResumeSavedBattle(hwnd);
    case cmd::LeaveTraining:
        return OnExitButton(hwnd);
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

} // namespace

LRESULT PlayWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_DESTROY:
        RunShutdownGame(hwnd);
        return 0;
    case WM_SETFOCUS:
        nHoldFlag = 0;
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        return 0;
    case WM_KILLFOCUS:
        nHoldFlag = 1;
        return 0;
    case WM_PAINT:
        OnPaint(hwnd);
        return 0;
    case WM_CLOSE:
        PostMessageA(hwnd, WM_COMMAND, cmd::GameMenu, 0);
        return 0;
    case WM_ACTIVATEAPP:
        SetSongsActive(static_cast<int>(wParam));
        return 0;
    case WM_KEYDOWN:
        return WM_Keydown_PG(hwnd, msg, wParam, lParam);
    case WM_CHAR:
        return WM_Char_PG(hwnd, msg, wParam, lParam);
    case WM_COMMAND:
        return OnCommand(hwnd, msg, wParam, lParam);
    case WM_TIMER:
        OnBattleTimer(hwnd);
        return 0;
    case WM_MOUSEMOVE:
        if (GetFocus() != hwnd) SetFocus(hwnd);
        return WM_MouseMove_PG(hwnd, msg, wParam, lParam);
    case WM_LBUTTONDOWN:
        OnBattleLeftClick(hwnd, lParam);
        return 0;
    case WM_RBUTTONDOWN:
        OnBattleRightClick(hwnd, lParam);
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}
