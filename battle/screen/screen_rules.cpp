/*
 * Holds the decisions of the battle screen as functions that work only on their arguments and
 * constants, so they can run without a window or the global battle. The tick and mouse functions
 * each give one answer for the caller to act on. DecideBattleEnd builds its plan on the notice
 * from VictoryNotice, which asks ClosesWithLateDialog for goal-enemy quests. The arena functions
 * fill the caller's tiles and draw a cell from the caller's random source.
 */
#include "battle/screen/screen_rules.h"

#include "battle/grid/map_cells.h"
#include "data/game_flags.h"
#include "data/goal.h"
#include "data/progress.h"
#include "data/quest.h"
#include "data/random.h"
#include "shell/command_ids.h"

using namespace w32;

TICKSTEP DecideTick(TICKWORDS& w) {
    if (w.result != 0) return TICKSTEP::Nothing;
    ++w.counter;
    if (w.hold) return TICKSTEP::Held;
    // Only a pause of 1 holds a tick back: it becomes 2, and the next tick passes this test. 0
    // passes as well.
    if (w.pause > 0 && w.pause < 2) {
        ++w.pause;
        return TICKSTEP::Paused;
    }
    if (w.side == 0) return w.walking ? TICKSTEP::WalkHero : TICKSTEP::Scroll;
    // The tick is already counted here, so from a counter of 0 the wait covers ticks 1 and 2, and
    // the third one steps.
    if (w.wait && w.counter < 3) return TICKSTEP::EnemyWaits;
    return TICKSTEP::EnemyStep;
}

std::int16_t EdgeScrollCode(int x, int y) {
    int code = 0;
    // The x tests assign and the y tests add, so a corner gives both directions: (790, 5) yields 1
    // + 40 = 41, which ScrollByCode splits again.
    if (x > 784) code = 1;
    if (x < 16) code = 2;
    if (y > 584) code += 30;
    if (y < 16) code += 40;
    return std::int16_t(code);
}

LEFTCLICK RouteLeftClick(POINT p, int side, int scrollCode, int mode, int walking) {
    if (side != 0 || scrollCode != 0) return LEFTCLICK::Ignore;
    // Tested before the view's bounds, since the minimap lies left of x 128 and would be ignored
    // there. It answers in every command mode, even during a walk.
    if (p.x > 32 && p.x < 112 && p.y > 30 && p.y < 90) return LEFTCLICK::Minimap;
    if (p.x < 128 || p.x > 784 || p.y < 16 || p.y > 583) return LEFTCLICK::Ignore;
    if (mode == flags::CommandNone && walking != 1) return LEFTCLICK::ChooseHero;
    // A command waiting for its target is stored as its own number plus kWaits; modes without a
    // second step here fall to Ignore.
    constexpr int kWaits = flags::CommandWaitsForTarget;
    switch (mode) {
    case flags::CommandMove + kWaits:
        return LEFTCLICK::MoveStep;
    case flags::CommandOpen + kWaits:
        return LEFTCLICK::OpenStep;
    case flags::CommandItems + kWaits:
        return LEFTCLICK::ItemStep;
    case flags::CommandAttack + kWaits:
        return LEFTCLICK::AttackStep;
    case flags::CommandMagic + kWaits:
        return LEFTCLICK::MagicStep;
    default:
        return LEFTCLICK::Ignore;
    }
}

bool RightClickAsksMap(POINT p, int side) {
    if (side != 0) return false;
    return p.x >= 128 && p.x <= 784 && p.y >= 16 && p.y <= 584;
}

int InfoDialogFor(std::uint16_t object, int index) {
    constexpr std::uint16_t kEnemyCode = 1, kGoalCode = 3, kHeroCode = 4;
    if (object == kEnemyCode) return 39;
    if (object == kGoalCode && index == GOAL_DEFEAT_GOAL_ENEMY) return 39;
    if (object == kHeroCode) return 38;
    return 0;
}

namespace {

// The goal-enemy quests' late battles that close with dialog 61.
bool ClosesWithLateDialog(int quest, int counter) {
    switch (quest) {
    case 0:
        return counter == 9 || counter == 10;
    case 1:
        return counter == 10;
    case 2:
        return counter == 4 || counter == 8 || counter == 10;
    default:
        return false;
    }
}

// The first row of the victory notices that matches; goesOn 1 for the row
// that lets the battle go on before any notice.
ENDNOTICE VictoryNotice(const BATTLEEND& in, int* goesOn) {
    const int k = in.goalKind;
    if (in.training && k <= 2) return ENDNOTICE::Training;
    if (k == GOAL_DEFEAT_ALL) {
        if (in.openObjects > 0) {
            *goesOn = 1;
            return ENDNOTICE::None;
        }
        return in.counter == 10 ? ENDNOTICE::Victory : ENDNOTICE::VictoryGenie;
    }
    if (k == GOAL_FIND_ITEM)
        return in.goalState == kGoalFound ? ENDNOTICE::QuestEnd : ENDNOTICE::None;
    if (k == GOAL_DEFEAT_GOAL_ENEMY)
        return ClosesWithLateDialog(in.quest, in.counter) ? ENDNOTICE::QuestEndLate
                                                          : ENDNOTICE::QuestEnd;
    if (k == 3) return ENDNOTICE::None;
    if (k == GOAL_FIND_ITEM_LAST && in.goalState == kGoalFound) return ENDNOTICE::QuestEnd;
    // Kinds not tested above end here, and so does GOAL_FIND_ITEM_LAST while its object is not
    // found.
    return ENDNOTICE::TreasureDone;
}

} // namespace

BATTLEENDPLAN DecideBattleEnd(const BATTLEEND& in) {
    BATTLEENDPLAN plan;
    plan.exitKind = in.exitKind;
    if (in.result == flags::ResultWon) {
        plan.notice = VictoryNotice(in, &plan.goesOn);
        // Returns with the exit kind as it came in and with no copying, services or next battle
        // planned.
        if (plan.goesOn) return plan;
        plan.exitKind = flags::ResultWon;
        // Outside training, VictoryNotice has already caught open boxes, so boxesLeft can be true
        // only in a training battle. itemLeft is the case of a win with the item not yet found,
        // which had no notice.
        const bool boxesLeft = in.goalKind == GOAL_DEFEAT_ALL && in.openObjects > 0;
        const bool itemLeft = in.goalKind == GOAL_FIND_ITEM && in.goalState != kGoalFound;
        if (boxesLeft || itemLeft) {
            plan.goesOn = 2;
            return plan;
        }
    } else if (in.result == flags::ResultLost) {
        plan.notice = ENDNOTICE::Defeat;
        plan.exitKind = flags::ResultLost;
    }
    // A result of 0 also copies the party out; services then follow only if the exit kind passed
    // in was not 0.
    plan.copyPartyOut = in.result != flags::ResultLost;
    plan.servicesFollow = plan.exitKind != 0;
    // The counter stays at 11 once the epilogue battle is won.
    plan.nextBattle =
        plan.servicesFollow && !in.training && plan.exitKind == 1 && in.counter < kQuestFinished;
    return plan;
}

int CommandAfterServices(int answer) {
    if (answer == 248) return cmd::StartTraining;
    if (answer == 209) return cmd::StartBattle;
    return cmd::MainMenu;
}

void BuildTrainingArena(std::uint16_t cells[1200]) {
    auto at = [cells](int column, int row) -> std::uint16_t& {
        return cells[row * kMapWidth + column];
    };
    // Fills the whole map first, as the steps below write only columns 14 to 25 of rows 9 to 20.
    for (int i = 0; i < kMapWidth * kMapHeight; ++i)
        cells[i] = 889;
    at(14, 9) = 886;
    at(25, 9) = 884;
    for (int c = 15; c <= 24; ++c)
        at(c, 9) = 883;
    for (int r = 10; r <= 19; ++r) {
        at(14, r) = 888;
        at(25, r) = 887;
        // Neighbours differ in the parity of c + r: (15, 10) sums to 25 and gets 885, (16, 10) to
        // 26 and gets 882.
        for (int c = 15; c <= 24; ++c)
            at(c, r) = (c + r) % 2 ? 885 : 882;
    }
    for (int c = 14; c <= 25; ++c)
        at(c, 20) = 883;
}

std::uint32_t DrawTrainingOpponentCell(RANDOM& random) {
    // Two statements fix the order of the draws. As arguments of one call they could run in either
    // order, and the same random sequence could give another cell.
    const int x = random.Range(15, 24) * kCellPixels;
    const int y = random.Range(10, 16) * kCellPixels;
    return PackPos(std::int16_t(x), std::int16_t(y));
}
