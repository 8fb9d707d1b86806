// TURNSTATE's counts and the lists of units still to act, with the hand-over
// from one side to the other.
#include "battle/turn/turn_state.h"

#include "battle/screen/battle.h"
#include "battle/grid/node_list.h"
#include "battle/turn/turn_messages.h"
#include "data/goal.h"
#include "data/party.h"
#include "data/quest.h"

namespace {

int LivingEnemiesOf(const QUEST& quest) {
    int n = 0;
    for (std::uint16_t i = 0; i < quest.GetEnemyCount(); ++i)
        if (quest.GetEnemy(i)->IsAlive()) ++n;
    return n;
}

int UnopenedBoxesOf(const QUEST& quest) {
    int n = 0;
    for (std::uint16_t i = 0; i < quest.GetBoxCount(); ++i)
        if (quest.GetBox(i)->IsUnopened()) ++n;
    return n;
}

void AppendUnit(NODELIST* list, std::uint32_t pos, int value) {
    list->AppendPacked(pos, value, 0);
}

} // namespace

// The goal's enemy is held by the goal, apart from the quest's own enemies, so counts and lists
// must add it separately.
bool TURNSTATE::GoalEnemyCounts() const {
    return pQuest->GetGoal()->GetKind() == GOAL_DEFEAT_GOAL_ENEMY;
}

int TURNSTATE::CountRemaining() {
    const GOAL& goal = *pQuest->GetGoal();
    const int living = LivingEnemiesOf(*pQuest);
    const int boxes = UnopenedBoxesOf(*pQuest);
    // For other goal kinds the && skips the enemy and this is false, so the calls below are told
    // the goal's enemy is beaten.
    const bool goalEnemyAlive = GoalEnemyCounts() && goal.GetEnemy()->IsAlive();
    // Three living enemies plus a living goal's enemy are recorded as 4, while RemainingCount gets
    // the 3 and the goal's enemy separately.
    nLivingEnemies = std::int16_t(living + (goalEnemyAlive ? 1 : 0));
    nOpenObjects = std::int16_t(UnopenedCount(goal.GetKind(), boxes, goal.GetState()));
    return RemainingCount(goal.GetKind(), living, boxes, goal.GetState(), !goalEnemyAlive);
}

bool TURNSTATE::IsVictory() {
    // Called to refresh the recorded counts; its result is not needed.
    CountRemaining();
    const GOAL& goal = *pQuest->GetGoal();
    // Counted afresh because nLivingEnemies may already include the goal's enemy, which IsWon
    // takes as its own argument.
    const int living = LivingEnemiesOf(*pQuest);
    const bool goalEnemyAlive = GoalEnemyCounts() && goal.GetEnemy()->IsAlive();
    return IsWon(goal.GetKind(), living, UnopenedBoxesOf(*pQuest), goal.GetState(),
                 !goalEnemyAlive);
}

int TURNSTATE::CollectHeroes(NODELIST* list, bool onlyToAct) {
    int n = 0;
    for (int i = 0; i < pParty->MemberCount(); ++i) {
        const HERO& hero = pParty->member[i];
        if (!hero.IsAlive() || (onlyToAct && hero.creature.GetActionState() != 0)) continue;
        // The value is the party index, not the list position: if only members 0 and 2 qualify,
        // the values are 0 and 2.
        AppendUnit(list, hero.creature.GetLocation(), i);
        ++n;
    }
    // Sets the count to what this call added, so the list must come in empty.
    list->SetCount(std::int16_t(n));
    return n;
}

int TURNSTATE::CollectEnemies(NODELIST* list, bool onlyToAct) {
    int n = 0;
    for (std::uint16_t i = 0; i < pQuest->GetEnemyCount(); ++i) {
        const ENEMY& enemy = *pQuest->GetEnemy(i);
        if (!enemy.IsAlive() || (onlyToAct && enemy.creature.GetActionState() != 0)) continue;
        AppendUnit(list, enemy.creature.GetLocation(), i);
        ++n;
    }
    GOAL& goal = *pQuest->GetGoal();
    // Bound for every goal kind, so GetEnemy must not return null even when the goal is not about
    // an enemy.
    const ENEMY& goalEnemy = *goal.GetEnemy();
    if (GoalEnemyCounts() && goalEnemy.IsAlive() &&
        (!onlyToAct || goalEnemy.creature.GetActionState() == 0)) {
        // With five enemies the indices run 0 to 4 and the goal's enemy gets 5, so the values
        // never clash. Its position comes from the goal, not from its creature.
        AppendUnit(list, goal.GetLocation(), pQuest->GetEnemyCount());
        ++n;
    }
    list->SetCount(std::int16_t(n));
    return n;
}

int TURNSTATE::ListHeroesToAct(NODELIST* list) {
    const int n = CollectHeroes(list, true);
    if (n == 0) {
        Battle.SetScrollCode(scrollcode::None);
        // EndTurn arrives here without counting, so the figure that picks the message is refreshed
        // first.
        CountRemaining();
        AnnounceEnemiesTurn(nLivingEnemies);
        SwitchSide();
        // Raised only on this hand-over, so a round of both sides counts as one turn.
        NextTurn();
    }
    return n;
}

int TURNSTATE::ListEnemiesToAct(NODELIST* list) {
    const int n = CollectEnemies(list, true);
    if (n == 0) {
        // Only the side changes here; the heroes' action states stay set until ResetHeroActions
        // clears them.
        SwitchSide();
        // Uses the number recorded by the last CountRemaining; nothing is recounted here.
        AnnounceHeroesTurn(nLivingEnemies);
    }
    return n;
}

int TURNSTATE::ListOneHero(NODELIST* list, int i) {
    int n = 0;
    // The range is tested before member[i] is read, so an index outside the party gives an empty
    // list.
    if (i >= 0 && i < pParty->MemberCount() && pParty->member[i].IsAlive()) {
        AppendUnit(list, pParty->member[i].creature.GetLocation(), i);
        n = 1;
    }
    list->SetCount(std::int16_t(n));
    return n;
}

// An empty result does not end a side here, unlike in ListEnemiesToAct.
int TURNSTATE::ListLivingEnemies(NODELIST* list) {
    return CollectEnemies(list, false);
}
