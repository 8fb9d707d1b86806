/*
 * Turns the battle window's timer ticks, clicks, mouse moves and keys into scrolling, walking,
 * enemy steps and command steps on the global Battle. For ticks and clicks the handlers gather the
 * state, let the screen_rules functions decide, and act on the answer. Mouse moves and ticks work
 * as a pair: a move only stores the edge-scroll code, and later ticks scroll by it until another
 * move or StopEdgeScroll changes it. Arrow keys scroll at once, and letters are passed on as
 * WM_COMMAND messages.
 */
#include "battle/screen/screen_input.h"

#include "battle/screen/battle.h"
#include "battle/screen/battle_screen_hooks.h"
#include "battle/screen/battle_words.h"
#include "battle/enemies/enemy_turn.h"
#include "battle/enemies/enemy_turn_grid.h"
#include "battle/commands/hero_commands.h"
#include "battle/screen/screen_rules.h"
#include "battle/turn/turn_engine.h"
#include "data/game_flags.h"
#include "data/game_records.h"
#include "shell/command_ids.h"

#include "w32.h"

using namespace w32;

namespace {

// The client point of a mouse message: two signed 16-bit words.
POINT ClickPoint(LPARAM lParam) {
    return {static_cast<std::int16_t>(LOWORD(lParam)), static_cast<std::int16_t>(HIWORD(lParam))};
}

int Side() {
    return Battle.GetTurnState()->GetSide();
}

void RedrawIfScrolled(HWND window, const char* label) {
    if (Battle.TakeRedrawFlag()) RedrawBattle(Battle, window, label);
}

void ChooseHeroAt(HWND window, POINT p) {
    Battle.ScreenToTileCorner(&p);
    int index = 0;
    if (Battle.ObjectAt(PackPos(p.x, p.y), &index, 1) != objectcode::Hero) return;
    GameFlags.Set(flags::UnsavedChanges, 1);
    Battle.SetSelectedHero(std::int16_t(index));
    // Posted, not sent: the command is handled from the message queue after this click is done,
    // when the selected hero is already stored.
    PostMessageA(window, WM_COMMAND, cmd::HeroChosen, 0);
}

// The information dialog of what stands at p, if any.
void ShowInfoAt(HWND window, POINT p) {
    Battle.ScreenToTileCorner(&p);
    int index = 0;
    const std::uint16_t object = Battle.ObjectAt(PackPos(p.x, p.y), &index, 0);
    const int dialog = InfoDialogFor(object, index);
    if (dialog == 0) return;
    if (object == objectcode::Hero) {
        CurrentHero = *Battle.GetHero(std::int16_t(index));
    } else if (object == objectcode::Enemy) {
        ShownEnemy = *Battle.GetQuest()->GetEnemy(std::uint16_t(index));
    } else {
        // InfoDialogFor gives a dialog only for a hero, an enemy or the goal enemy, so with the
        // first two handled this is the goal's.
        ShownEnemy = *Battle.GetGoalEnemy();
    }
    RunBattleDialog(window, dialog);
}

} // namespace

void ScrollByCode(BATTLE& battle, int code) {
    // The tens carry the vertical direction and the units the horizontal one: 31 splits into 30
    // and 1 and scrolls down, then right. A code with an unknown part, such as 12 or 33, is
    // refused whole before anything scrolls.
    const int vertical = code / 10 * 10, horizontal = code % 10;
    if (vertical != 0 && vertical != 30 && vertical != 40) return;
    if (horizontal > 2 || (vertical == 0 && horizontal == 0)) return;
    if (vertical == 30) battle.ScrollDown();
    if (vertical == 40) battle.ScrollUp();
    if (horizontal == 1) battle.ScrollRight();
    if (horizontal == 2) battle.ScrollLeft();
}

void StopEdgeScroll() {
    Battle.SetScrollCode(scrollcode::None);
}

void OnBattleTimer(HWND window) {
    TICKWORDS words;
    words.result = GameFlags.Get(flags::BattleResult);
    words.hold = nHoldFlag;
    words.pause = nPauseCounter;
    words.side = Side();
    words.walking = bHeroWalking;
    words.wait = bEnemyWait;
    words.counter = nTickCounter;
    const TICKSTEP step = DecideTick(words);
    // The counters go back before the step runs. Written afterwards, these copies would overwrite
    // whatever MoveHero or EnemyTurn had stored in them meanwhile.
    nTickCounter = words.counter;
    nPauseCounter = std::int16_t(words.pause);
    switch (step) {
    case TICKSTEP::WalkHero:
        MoveHero(Battle, window);
        break;
    case TICKSTEP::Scroll:
        ScrollByCode(Battle, Battle.GetScrollCode());
        RedrawIfScrolled(window, "WM_TIMER");
        break;
    case TICKSTEP::EnemyStep:
        // Cleared before the step, so that a wait set during EnemyTurn is kept for the ticks that
        // follow.
        bEnemyWait = 0;
        EnemyTurn(Battle, window);
        break;
    // The remaining steps need no action: all they change is in the counters written back above.
    default:
        break;
    }
}

void OnBattleLeftClick(HWND window, LPARAM lParam) {
    const POINT p = ClickPoint(lParam);
    const LEFTCLICK route = RouteLeftClick(p, Side(), Battle.GetScrollCode(),
                                           GameFlags.Get(flags::CommandMode), bHeroWalking);
    switch (route) {
    case LEFTCLICK::Minimap:
        CheckCenterWithMap(p);
        break;
    case LEFTCLICK::ChooseHero:
        ChooseHeroAt(window, p);
        break;
    case LEFTCLICK::MoveStep:
        CH_Move_2(p);
        break;
    case LEFTCLICK::OpenStep:
        CH_Open_2(p);
        break;
    case LEFTCLICK::AttackStep:
        CH_Attack_2(p);
        break;
    case LEFTCLICK::ItemStep:
        RunItemSecondStep(p);
        break;
    case LEFTCLICK::MagicStep:
        RunMagicSecondStep(p);
        break;
    case LEFTCLICK::Ignore:
        break;
    }
}

void OnBattleRightClick(HWND window, LPARAM lParam) {
    if (Side() != kHeroesSide) return;
    const POINT p = ClickPoint(lParam);
    // ShowInfoAt copies the hero it shows into CurrentHero, which must hold the former hero again
    // once the dialog closes. The copy lives in the global UndoHero, so a right click on the
    // heroes' side replaces what that held, even off the map.
    UndoHero = CurrentHero;
    if (RightClickAsksMap(p, Side())) ShowInfoAt(window, p);
    CurrentHero = UndoHero;
}

LRESULT WM_MouseMove_PG(HWND, UINT, WPARAM wParam, LPARAM lParam) {
    const POINT p{LOWORD(lParam), HIWORD(lParam)};
    Battle.SetScrollCode(EdgeScrollCode(p.x, p.y));
    if (wParam == MK_LBUTTON) CheckCenterWithMap(p);
    return 0;
}

LRESULT WM_Keydown_PG(HWND window, UINT, WPARAM wParam, LPARAM) {
    switch (wParam) {
    case VK_LEFT:
        Battle.ScrollLeft();
        break;
    case VK_UP:
        Battle.ScrollUp();
        break;
    case VK_RIGHT:
        Battle.ScrollRight();
        break;
    case VK_DOWN:
        Battle.ScrollDown();
        break;
    default:
        break;
    }
    RedrawIfScrolled(window, "WM_Keydown_PG");
    return 0;
}

LRESULT WM_Char_PG(HWND window, UINT, WPARAM wParam, LPARAM) {
    int id = 0;
    // WM_CHAR delivers the character with its case, hence both forms of each letter; 27 is Esc.
    // Side and command mode are not tested here, so the command is posted in any battle state.
    switch (wParam) {
    case 27:
    case 'C':
    case 'c':
        id = cmd::CancelCommand;
        break;
    case 'E':
    case 'e':
        id = cmd::EndTurn;
        break;
    case 'M':
    case 'm':
        id = cmd::GameMenu;
        break;
    case 'S':
    case 's':
        id = cmd::SaveGame;
        break;
    case 'X':
    case 'x':
        id = cmd::LeaveTraining;
        break;
    default:
        return 0;
    }
    PostMessageA(window, WM_COMMAND, WPARAM(id), 0);
    return 0;
}
