/*
 * Takes a snapshot of the global battle as plain values and measures distances on it. LookAtBattle
 * copies tiles, heroes, enemies, boxes, goal and highlighted cells, turning pixel positions into
 * cells; WalkingSteps then searches such a snapshot without touching the game. A snapshot goes
 * stale as soon as the battle moves on, so it has to be taken again after an action.
 */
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
    // Cells are 32 pixels wide and high: position (96, 64) is cell (3, 2).
    return {PosX(pos) / 32, PosY(pos) / 32};
}

const ITEM* PackItem(const HERO& h, int p) {
    const std::uint16_t id = h.inventory[p];
    // Id 0 is an empty place. Ids past the table, or a table not loaded, also give null, so
    // callers need only one test.
    if (!id || id >= kItemCount || !GameBuffers.pItemTable) return nullptr;
    return &GameBuffers.pItemTable[id];
}

// Items of the healing kind in the pack (the pack lists them by name).
void LookAtPotions(const HERO& h, SEENFIGURE& f) {
    for (int p = kFirstPackPosition; p < kInventorySize; ++p) {
        const ITEM* item = PackItem(h, p);
        if (!item || item->GetKind() != KIND_HEALING_POTION) continue;
        // Counts every healing potion but keeps the name of the first: with three in the pack,
        // potions is 3 and potion names the earliest.
        if (f.potions++ == 0) f.potion = std::string(item->GetName());
    }
}

SPELLKIND KindOf(const ITEM& scroll) {
    switch (scroll.GetKind()) {
    case KIND_ATTACK_SPELL:
        return SPELLKIND::Attack;
    case KIND_HEALING_SPELL:
        return SPELLKIND::Heal;
    case KIND_MP_TO_HP_SPELL:
        return SPELLKIND::SelfHeal;
    default:
        return SPELLKIND::Other;
    }
}

// The scrolls in the pack, as the spell list names them and their effect
// lines and requirements read.
void LookAtSpells(const HERO& h, SEENFIGURE& f) {
    for (int p = kFirstPackPosition; p < kInventorySize; ++p) {
        const ITEM* item = PackItem(h, p);
        // Chosen by category, not kind, so scrolls of other kinds are listed too, marked Other.
        if (!item || item->GetCategory() != CATEGORY_SCROLLS) continue;
        SEENSPELL s;
        s.name = std::string(item->GetSpellName());
        s.kind = KindOf(*item);
        s.mpCost = item->GetStat(ITEMSTAT_MPCOST);
        s.hp = item->GetStat(ITEMSTAT_HPEFFECT);
        s.range = item->GetStat(ITEMSTAT_RANGE);
        // At least 1, so a spell with no area still covers its target's cell.
        s.area = std::max<int>(1, item->GetArea());
        // Both requirements must be met. A spell that fails one is still listed, so callers have
        // to check learned.
        s.learned = h.creature.GetIntelligence() >= item->GetRequirement(STAT_INTELLIGENCE) &&
                    h.creature.GetMana() >= item->GetRequirement(STAT_MANA);
        f.spells.push_back(s);
    }
}

SEENFIGURE LookAtEnemy(const ENEMY& e, CELL cell) {
    SEENFIGURE f;
    f.cell = cell;
    f.alive = e.IsAlive() != 0;
    f.hp = e.GetHitPoints();
    f.maxHp = e.creature.GetMaxHP();
    f.dp = e.creature.GetDP();
    f.resist = e.creature.GetResist();
    return f;
}

} // namespace

int Steps(CELL a, CELL b) {
    // Diagonal steps count as one: from (2, 3) to (5, 4) is 3.
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

int Reach(CELL a, CELL b) {
    // Here a diagonal costs two: from (2, 3) to (5, 4) is 4.
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// Breadth-first search outward from `from`, giving the step count for every cell, row by row, and
// -1 where no way leads. It can start at a target and be read at the walker's neighbours to see
// which step brings it closer.
std::vector<int> WalkingSteps(const SEENBATTLE& seen, CELL from, CELL walker) {
    const auto index = [](CELL c) { return std::size_t(c.y * kSeenWidth + c.x); };
    std::vector<bool> blocked(std::size_t(kSeenWidth * kSeenHeight), false);
    // An empty `open` list means the ground is unknown, and then no tile blocks.
    for (int i = 0; i < kSeenWidth * kSeenHeight; ++i)
        blocked[std::size_t(i)] = !seen.open.empty() && !seen.open[std::size_t(i)];
    // The dead don't block, and neither do opened boxes below.
    for (const SEENFIGURE& f : seen.heroes)
        if (f.alive) blocked[index(f.cell)] = true;
    for (const SEENFIGURE& f : seen.enemies)
        if (f.alive) blocked[index(f.cell)] = true;
    for (const SEENBOX& b : seen.boxes)
        if (b.shut) blocked[index(b.cell)] = true;
    // Must come after the figures are marked, since the walker is one of them; otherwise its own
    // cell could never be reached.
    blocked[index(walker)] = false;
    std::vector<int> steps(blocked.size(), -1);
    std::deque<CELL> next{from};
    // The start is never tested for being blocked, so a search may begin on an enemy's or a shut
    // box's cell.
    steps[index(from)] = 0;
    while (!next.empty()) {
        const CELL c = next.front();
        next.pop_front();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const CELL n{c.x + dx, c.y + dy};
                if (n.x < 0 || n.y < 0 || n.x >= kSeenWidth || n.y >= kSeenHeight) continue;
                // The queue hands out cells in order of distance, so the first count a cell gets
                // is its shortest. Only the cell itself is tested: a diagonal step between two
                // blocked cells is allowed.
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
            // Filled row by row, matching the y * width + x index of WalkingSteps. Without a tile
            // table every cell counts as closed.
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
        f.mp = h.GetMagicPoints();
        f.maxMp = h.creature.GetMaxMP();
        // At least 1, so that a hero with no range can still reach the next cell.
        f.range = std::max<int>(1, h.creature.GetRange());
        f.ap = h.creature.GetAP();
        f.hitPercent = h.creature.GetHitPercent();
        LookAtPotions(h, f);
        LookAtSpells(h, f);
        seen.heroes.push_back(f);
    }
    QUEST& quest = *Battle.GetQuest();
    for (std::uint16_t i = 0; i < quest.GetEnemyCount(); ++i) {
        const ENEMY& e = *quest.GetEnemy(i);
        // Dead enemies are kept with alive false, so places in this list match the quest's own
        // enemy numbers.
        seen.enemies.push_back(LookAtEnemy(e, CellOf(e.creature.GetLocation())));
    }
    for (std::uint16_t i = 0; i < quest.GetBoxCount(); ++i) {
        const TBOX& b = *quest.GetBox(i);
        seen.boxes.push_back({CellOf(b.GetLocation()), b.IsUnopened() != 0});
    }
    GOAL& goal = *quest.GetGoal();
    seen.goalKind = goal.GetKind();
    // Needed before the goal's enemy is added, as that enemy is placed on this cell. It comes
    // after the quest's enemies, and only while alive.
    seen.goal = CellOf(goal.GetLocation());
    // The goal's enemy stands on the map with the goal object it carries.
    if (seen.goalKind == GOAL_DEFEAT_GOAL_ENEMY && goal.GetEnemy()->IsAlive())
        seen.enemies.push_back(LookAtEnemy(*goal.GetEnemy(), seen.goal));
    // No highlight list simply leaves `lit` empty.
    if (NODELIST* lit = Battle.GetHighlights())
        for (const NODE& n : *lit)
            seen.lit.push_back(CellOf(PackPos(n.x, n.y)));
    seen.gold = long(party.GetGold());
    return seen;
}

} // namespace autoplay
