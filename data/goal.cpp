/*
 * Decides from a goal's kind, its state and the counts passed in whether a battle is won, goes on
 * or lets the goal object be opened; it stores nothing.
 */
#include "data/goal.h"

int UnopenedCount(std::int16_t kind, int boxes, std::int16_t goalState) {
    bool itemMissing = (kind & 1) != 0 && goalState == 0;
    return boxes + (itemMissing ? 1 : 0);
}

int RemainingCount(std::int16_t kind, int living, int boxes, std::int16_t goalState,
                   bool goalEnemyDefeated) {
    if (kind == GOAL_DEFEAT_GOAL_ENEMY) return goalEnemyDefeated ? 0 : living + 1;
    if (kind < 4) return living;
    return living + UnopenedCount(kind, boxes, goalState);
}

bool IsWon(std::int16_t kind, int living, int boxes, std::int16_t goalState,
           bool goalEnemyDefeated) {
    if (RemainingCount(kind, living, boxes, goalState, goalEnemyDefeated) != 0) return false;
    // Kind 0 with no living enemy and 2 boxes is won here; EndStepContinues(0, 2, 0) then answers
    // true.
    return kind < 3 || UnopenedCount(kind, boxes, goalState) == 0;
}

bool EndStepContinues(std::int16_t kind, int unopened, std::int16_t goalState) {
    return (kind == GOAL_DEFEAT_ALL && unopened > 0) ||
           (kind == GOAL_FIND_ITEM && goalState != kGoalFound);
}

bool GoalCanBeOpened(std::int16_t kind) {
    return kind == GOAL_FIND_ITEM || kind == GOAL_FIND_ITEM_LAST;
}
