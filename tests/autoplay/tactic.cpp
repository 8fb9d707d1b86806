#include "tactic.h"

#include <vector>

namespace autoplay {
namespace {

// Goal kinds whose object is opened where it stands (an open box wins).
bool GoalIsOpened(int kind) {
    return kind == 1 || kind == 9;
}

bool Occupied(const SEENBATTLE& seen, CELL c) {
    for (const SEENFIGURE& f : seen.heroes)
        if (f.alive && f.cell == c) return true;
    for (const SEENFIGURE& f : seen.enemies)
        if (f.alive && f.cell == c) return true;
    return false;
}

std::optional<CELL> WeakestInReach(const SEENBATTLE& seen, const SEENFIGURE& hero) {
    const SEENFIGURE* best = nullptr;
    for (const SEENFIGURE& e : seen.enemies)
        if (e.alive && Steps(hero.cell, e.cell) <= hero.range && (!best || e.hp < best->hp))
            best = &e;
    if (!best) return std::nullopt;
    return best->cell;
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
    if (hero.hp * 3 < hero.maxHp && hero.potions > 0) return {AIM::Drink, hero.cell};
    if (std::optional<CELL> target = WeakestInReach(seen, hero)) return {AIM::Strike, *target};
    for (const SEENBOX& b : seen.boxes)
        if (b.shut && Steps(hero.cell, b.cell) == 1) return {AIM::Open, b.cell};
    if (GoalIsOpened(seen.goalKind) && Steps(hero.cell, seen.goal) == 1)
        return {AIM::Open, seen.goal};
    return {AIM::Approach, NearestAim(seen, hero)};
}

std::optional<CELL> ChooseLitTarget(const SEENBATTLE& seen, CELL aim) {
    auto lit = [&](CELL c) {
        for (CELL l : seen.lit)
            if (l == c) return true;
        return false;
    };
    if (lit(aim)) return aim;
    const SEENFIGURE* weakest = nullptr;
    for (const SEENFIGURE& e : seen.enemies)
        if (e.alive && lit(e.cell) && (!weakest || e.hp < weakest->hp)) weakest = &e;
    if (weakest) return weakest->cell;
    for (const SEENBOX& b : seen.boxes)
        if (b.shut && lit(b.cell)) return b.cell;
    if (lit(seen.goal)) return seen.goal;
    return std::nullopt;
}

std::optional<CELL> ChooseWalkEnd(const SEENBATTLE& seen, CELL from, CELL toward) {
    // Steps on foot from the aim, so a wall between is walked round; where
    // the ground does not reach, the straight distance.
    const std::vector<int> steps = WalkingSteps(seen, toward, from);
    const auto distance = [&](CELL c) {
        const int s = steps[std::size_t(c.y * kSeenWidth + c.x)];
        return s >= 0 ? s : 1000 + Steps(c, toward);
    };
    std::optional<CELL> best;
    int bestDistance = distance(from);
    for (CELL c : seen.lit) {
        if (c == from || Occupied(seen, c)) continue;
        const int d = distance(c);
        if (d < bestDistance) best = c, bestDistance = d;
    }
    return best;
}

} // namespace autoplay
