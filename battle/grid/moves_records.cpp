// How the grid reads the battle's records: the party's heroes, the quest's
// enemies, boxes and goal, and the acting enemy.
#include "battle/grid/moves.h"

#include "data/enemy.h"
#include "data/hero.h"
#include "data/party.h"
#include "data/quest.h"
#include "data/tile.h"

#include <algorithm>

int MOVES::HeroCount() const {
    return party ? party->MemberCount() : 0;
}
const HERO& MOVES::Hero(int i) const {
    return party->member[i];
}

// Counts are checked when a quest is read; held to the buffers all the same.
int MOVES::EnemyCount() const {
    return quest ? std::min<int>(quest->GetEnemyCount(), kMaxEnemies) : 0;
}
const ENEMY& MOVES::Enemy(int i) const {
    return *quest->GetEnemy(std::uint16_t(i));
}

int MOVES::BoxCount() const {
    return quest ? std::min<int>(quest->GetBoxCount(), kMaxBoxes) : 0;
}
std::uint32_t MOVES::BoxPos(int i) const {
    return quest->GetBox(std::uint16_t(i))->GetLocation();
}
bool MOVES::BoxUnopened(int i) const {
    return quest->GetBox(std::uint16_t(i))->IsUnopened() != 0;
}

int MOVES::GoalKind() const {
    return quest ? quest->GetGoal()->GetKind() : 0;
}
std::uint32_t MOVES::GoalPos() const {
    return quest->GetGoal()->GetLocation();
}

const ENEMY* MOVES::ActingEnemy() const {
    return context.actingEnemy ? context.actingEnemy : enemy;
}
