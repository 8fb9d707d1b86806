#include "tactic.h"

#include "tactic_spells.h"

#include <algorithm>
#include <vector>

namespace autoplay {
namespace {

// Goal kinds whose object is opened where it stands (an open box wins).
bool GoalIsOpened(int kind) {
    return kind == 1 || kind == 9;
}

bool Lit(const SEENBATTLE& seen, CELL c) {
    for (CELL l : seen.lit)
        if (l == c) return true;
    return false;
}

// The weakest living enemy on a lit cell, or null.
const SEENFIGURE* WeakestLit(const SEENBATTLE& seen) {
    const SEENFIGURE* weakest = nullptr;
    for (const SEENFIGURE& e : seen.enemies)
        if (e.alive && Lit(seen, e.cell) && (!weakest || e.hp < weakest->hp)) weakest = &e;
    return weakest;
}

bool EnemyAt(const SEENBATTLE& seen, CELL c) {
    return std::any_of(seen.enemies.begin(), seen.enemies.end(),
                       [&](const SEENFIGURE& e) { return e.alive && e.cell == c; });
}

bool Occupied(const SEENBATTLE& seen, CELL c) {
    for (const SEENFIGURE& f : seen.heroes)
        if (f.alive && f.cell == c) return true;
    for (const SEENFIGURE& f : seen.enemies)
        if (f.alive && f.cell == c) return true;
    return false;
}

// Steps on foot from the hero to stand beside `c` (figures and boxes are
// in the way, so a thing is reached at a neighbour); -1 when out of reach.
int StepsToReach(const std::vector<int>& steps, CELL c) {
    int best = -1;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const CELL n{c.x + dx, c.y + dy};
            if (n.x < 0 || n.y < 0 || n.x >= kSeenWidth || n.y >= kSeenHeight) continue;
            const int s = steps[std::size_t(n.y * kSeenWidth + n.x)];
            if (s >= 0 && (best < 0 || s < best)) best = s;
        }
    return best;
}

// The nearest thing worth walking to, on foot: a living enemy, a shut box,
// the goal box; what the ground does not reach counts only when nothing
// else is left (by the straight distance then).
CELL NearestAim(const SEENBATTLE& seen, const SEENFIGURE& hero) {
    const std::vector<int> steps = WalkingSteps(seen, hero.cell, hero.cell);
    std::optional<CELL> best;
    int bestSteps = 0;
    auto consider = [&](CELL c) {
        const int reach = StepsToReach(steps, c);
        const int s = reach >= 0 ? reach : 10000 + Steps(hero.cell, c);
        if (!best || s < bestSteps) best = c, bestSteps = s;
    };
    for (const SEENFIGURE& e : seen.enemies)
        if (e.alive) consider(e.cell);
    for (const SEENBOX& b : seen.boxes)
        if (b.shut) consider(b.cell);
    if (GoalIsOpened(seen.goalKind) || !best) consider(seen.goal);
    return *best;
}

} // namespace

PLAN ChooseAim(const SEENBATTLE& seen, int index) {
    const SEENFIGURE& hero = seen.heroes[std::size_t(index)];
    if (std::optional<PLAN> aid = ChooseAid(seen, index)) return *aid;
    if (std::optional<PLAN> area = ChooseAreaSpell(seen, index)) return *area;
    const SEENFIGURE* target = WeakestInReach(seen, hero.cell, hero.range);
    if (std::optional<PLAN> spell =
            ChooseAttackSpell(seen, index, target ? ExpectedBlow(hero, *target) : 0))
        return *spell;
    if (target) return {AIM::Strike, target->cell, {}};
    for (const SEENBOX& b : seen.boxes)
        if (b.shut && Reach(hero.cell, b.cell) == 1) return {AIM::Open, b.cell, {}};
    if (GoalIsOpened(seen.goalKind) && Reach(hero.cell, seen.goal) == 1)
        return {AIM::Open, seen.goal, {}};
    return {AIM::Approach, NearestAim(seen, hero), {}};
}

std::optional<CELL> ChooseAimedTarget(const SEENBATTLE& seen, CELL aim) {
    if (Lit(seen, aim)) return aim;
    const SEENFIGURE* weakest = WeakestLit(seen);
    if (!EnemyAt(seen, aim) || !weakest) return std::nullopt;
    return weakest->cell;
}

std::optional<CELL> ChooseLitTarget(const SEENBATTLE& seen, CELL aim) {
    if (Lit(seen, aim)) return aim;
    if (const SEENFIGURE* weakest = WeakestLit(seen)) return weakest->cell;
    for (const SEENBOX& b : seen.boxes)
        if (b.shut && Lit(seen, b.cell)) return b.cell;
    if (Lit(seen, seen.goal)) return seen.goal;
    return std::nullopt;
}

std::optional<CELL> ChooseWalkEnd(const SEENBATTLE& seen, int index, CELL toward) {
    const SEENFIGURE& hero = seen.heroes[std::size_t(index)];
    const int reach = EnemyAt(seen, toward) ? hero.range : 1;
    // Steps on foot from the aim, so a wall between is walked round; where
    // the ground does not reach, the straight distance. A cell in reach of
    // the aim comes before every other.
    const std::vector<int> steps = WalkingSteps(seen, toward, hero.cell);
    const auto distance = [&](CELL c) {
        const int s = steps[std::size_t(c.y * kSeenWidth + c.x)];
        const int onFoot = s >= 0 ? s : 1000 + Steps(c, toward);
        return Reach(c, toward) <= reach ? onFoot : 10000 + onFoot;
    };
    std::optional<CELL> best;
    int bestDistance = distance(hero.cell);
    for (CELL c : seen.lit) {
        if (c == hero.cell || Occupied(seen, c)) continue;
        const int d = distance(c);
        if (d < bestDistance) best = c, bestDistance = d;
    }
    return best;
}

} // namespace autoplay
