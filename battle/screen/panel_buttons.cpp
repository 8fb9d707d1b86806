#include "battle/screen/panel_buttons.h"

#include "battle/screen/battle.h"
#include "battle/commands/command_busy.h"
#include "data/game_flags.h"
#include "shell/command_ids.h"
#include "ui/ui_fonts.h"

#include "w32/user.h"

using namespace w32;

BUTTONDEF QuestPanelButtons[kPanelButtonCount] = {
    {nullptr, "&Menu", cmd::GameMenu, 31, 100, 82, 24},
    {nullptr, "&Save", cmd::SaveGame, 31, 126, 82, 24},
    {nullptr, "&End Turn", cmd::EndTurn, 31, 152, 82, 24},
    {nullptr, "&Cancel", cmd::CancelCommand, 31, 100, 82, 24},
};

BUTTONDEF TrainingPanelButtons[kPanelButtonCount] = {
    {nullptr, "E&xit", cmd::LeaveTraining, 31, 100, 82, 24},
    {nullptr, "&End Turn", cmd::EndTurn, 31, 126, 82, 24},
    {nullptr, "&Cancel", cmd::CancelCommand, 31, 100, 82, 24},
    {nullptr, "", 0, 0, 0, 0, 0},
};

namespace {

enum class PANELSHOW { HideAll, Idle, Waiting, Leave };

// Which rule applies to the current battle state.
PANELSHOW PanelRule() {
    if (GameFlags.Get(flags::BattleResult) != flags::ResultNone) return PANELSHOW::HideAll;
    if (Battle.GetTurnState()->GetSide() != kHeroesSide) return PANELSHOW::HideAll;
    const int mode = GameFlags.Get(flags::CommandMode);
    if (mode == flags::CommandNone)
        return (wCommandBusy & kBusyMenuOpen) ? PANELSHOW::HideAll : PANELSHOW::Idle;
    switch (mode & 7) {
    case flags::CommandMove:
    case flags::CommandOpen:
    case flags::CommandItems:
    case flags::CommandAttack:
    case flags::CommandMagic:
        return (wCommandBusy & kBusyActionRuns) ? PANELSHOW::HideAll : PANELSHOW::Waiting;
    default:
        return PANELSHOW::Leave;
    }
}

void Show(const BUTTONDEF& b, bool show) {
    if (b.hWnd) ShowWindow(b.hWnd, show ? SW_SHOW : SW_HIDE);
}

} // namespace

BUTTONDEF* CurrentPanelButtons() {
    return GameFlags.Get(flags::Training) ? TrainingPanelButtons : QuestPanelButtons;
}

void CreatePanelButtons(HINSTANCE instance, HWND window) {
    for (int i = 0; i < kPanelButtonCount; ++i) {
        BUTTONDEF& b = CurrentPanelButtons()[i];
        b.hWnd =
            CreateWindowExA(0, "button", b.szText, WS_CHILD, b.x, b.y, b.nWidth, b.nHeight, window,
                            reinterpret_cast<HMENU>(std::intptr_t(b.nId)), instance, nullptr);
        if (b.hWnd)
            SendMessageA(b.hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(UiFonts.GetControlFont()), 1);
    }
}

void UpdatePanelButtons() {
    const PANELSHOW rule = PanelRule();
    if (rule == PANELSHOW::Leave) return;
    BUTTONDEF* b = CurrentPanelButtons();
    // The last row of each table is Cancel in a quest battle; the training
    // table has Cancel in its third row and an empty last row, never shown.
    const bool training = b == TrainingPanelButtons;
    const int cancel = training ? 2 : 3;
    const int others = training ? 2 : 3;
    for (int i = 0; i < others; ++i)
        Show(b[i], rule == PANELSHOW::Idle);
    Show(b[cancel], rule == PANELSHOW::Waiting);
    if (training) Show(b[3], false);
}

// A destroyed button's handle is cleared, so that nothing acts on a window
// that no longer exists.
void DestroyPanelButtons() {
    for (int i = 0; i < kPanelButtonCount; ++i) {
        BUTTONDEF& b = CurrentPanelButtons()[i];
        if (b.hWnd) DestroyWindow(b.hWnd);
        b.hWnd = nullptr;
    }
}
