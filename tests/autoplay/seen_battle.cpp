#include "seen_battle.h"

#include "battle/screen/battle.h"
#include "battle/grid/map_cells.h"
#include "battle/grid/node_list.h"
#include "data/game_buffers.h"
#include "data/game_records.h"
#include "data/goal.h"
#include "data/item.h"
#include "data/tile.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

namespace autoplay {
namespace {

CELL CellOf(std::uint32_t pos) {
    return {PosX(pos) / 32, PosY(pos) / 32};
}

// Items of the healing kind in the pack (the pack lists them by name).
int Potions(const HERO& h) {
    int n = 0;
    for (int p = kFirstPackPosition; p < kInventorySize; ++p) {
        const std::uint16_t id = h.inventory[p];
        if (id && id < kItemCount && GameBuffers.pItemTable &&
            GameBuffers.pItemTable[id].GetKind() == KIND_HEALING_POTION)
            ++n;
    }
    return n;
}

} // namespace

int Steps(CELL a, CELL b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

std::vector<int> WalkingSteps(const SEENBATTLE& seen, CELL from, CELL walker) {
    const auto index = [](CELL c) { return std::size_t(c.y * kSeenWidth + c.x); };
    std::vector<bool> blocked(std::size_t(kSeenWidth * kSeenHeight), false);
    for (int i = 0; i < kSeenWidth * kSeenHeight; ++i)
        blocked[std::size_t(i)] = !seen.open.empty() && !seen.open[std::size_t(i)];
    for (const SEENFIGURE& f : seen.heroes)
        if (f.alive) blocked[index(f.cell)] = true;
    for (const SEENFIGURE& f : seen.enemies)
        if (f.alive) blocked[index(f.cell)] = true;
    for (const SEENBOX& b : seen.boxes)
        if (b.shut) blocked[index(b.cell)] = true;
    blocked[index(walker)] = false;
    std::vector<int> steps(blocked.size(), -1);
    std::deque<CELL> next{from};
    steps[index(from)] = 0;
    while (!next.empty()) {
        const CELL c = next.front();
        next.pop_front();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const CELL n{c.x + dx, c.y + dy};
                if (n.x < 0 || n.y < 0 || n.x >= kSeenWidth || n.y >= kSeenHeight) continue;
                if (steps[index(n)] >= 0 || blocked[index(n)]) continue;
                steps[index(n)] = steps[index(c)] + 1;
                next.push_back(n);
            }
    }
    return steps;
}

SEENBATTLE LookAtBattle() {
    SEENBATTLE seen;
    for (int y = 0; y < kSeenHeight; ++y)
        for (int x = 0; x < kSeenWidth; ++x) {
            const std::uint16_t t = Battle.TileAt(x, y);
            seen.open.push_back(GameBuffers.pTileTable && t < kTileCapacity &&
                                GameBuffers.pTileTable[t].GetMoveClass() != 0);
        }
    PARTY& party = *Battle.GetParty();
    for (int i = 0; i < party.GetCount(); ++i) {
        const HERO& h = party.member[i];
        SEENFIGURE f;
        f.cell = CellOf(h.creature.GetLocation());
        f.alive = h.IsAlive() != 0;
        f.acted = h.creature.GetActionState() != 0;
        f.hp = h.GetHitPoints();
        f.maxHp = h.creature.GetMaxHP();
        f.range = std::max<int>(1, h.creature.GetRange());
        f.potions = Potions(h);
        seen.heroes.push_back(f);
    }
    QUEST& quest = *Battle.GetQuest();
    for (std::uint16_t i = 0; i < quest.GetEnemyCount(); ++i) {
        const ENEMY& e = *quest.GetEnemy(i);
        SEENFIGURE f;
        f.cell = CellOf(e.creature.GetLocation());
        f.alive = e.IsAlive() != 0;
        f.hp = e.GetHitPoints();
        f.maxHp = e.creature.GetMaxHP();
        seen.enemies.push_back(f);
    }
    for (std::uint16_t i = 0; i < quest.GetBoxCount(); ++i) {
        const TBOX& b = *quest.GetBox(i);
        seen.boxes.push_back({CellOf(b.GetLocation()), b.IsUnopened() != 0});
    }
    GOAL& goal = *quest.GetGoal();
    seen.goalKind = goal.GetKind();
    seen.goal = CellOf(goal.GetLocation());
    // The goal's enemy stands on the map with the goal object it carries.
    if (seen.goalKind == GOAL_DEFEAT_GOAL_ENEMY && goal.GetEnemy()->IsAlive()) {
        const ENEMY& e = *goal.GetEnemy();
        SEENFIGURE f;
        f.cell = seen.goal;
        f.alive = true;
        f.hp = e.GetHitPoints();
        f.maxHp = e.creature.GetMaxHP();
        seen.enemies.push_back(f);
    }
    if (NODELIST* lit = Battle.GetHighlights())
        for (const NODE& n : *lit)
            seen.lit.push_back(CellOf(PackPos(n.x, n.y)));
    seen.gold = long(party.GetGold());
    return seen;
}

} // namespace autoplay
