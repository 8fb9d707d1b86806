/*
 * Builds the text of a quest in memory, larger pieces from smaller ones. QuestFileText writes the
 * quest's own texts, then calls BattleText for each battle, which joins goal, story, tiles,
 * enemies and boxes in a fixed order. The helpers share no state: each returns its own string, and
 * the item list is passed down for the fields that refer to items.
 */
#include "tools/om2-data/quest_dump.h"

#include "data/goal.h"
#include "data/quest.h"
#include "tools/om2-data/enemies.h"
#include "tools/om2-data/items.h"
#include "tools/om2-data/quest_battle.h"
#include "tools/om2-data/table.h"

namespace content {

namespace {

const char* const kGoalWords[] = {"all", "item", "enemy"};

// Positions are in pixels; the integer division drops the remainder, so a pixel anywhere inside
// column 3 prints as 3.
std::string CellText(std::int16_t x, std::int16_t y) {
    return std::to_string(x / kCellPixels) + "," + std::to_string(y / kCellPixels);
}

// A kind outside the known range prints as its number instead of indexing kGoalWords. It still
// gets the cell, picture and item lines, since only GOAL_DEFEAT_ALL returns early.
std::string GoalText(const GOAL& g) {
    bool known = g.kind >= GOAL_DEFEAT_ALL && g.kind <= GOAL_DEFEAT_GOAL_ENEMY;
    std::string out =
        "goal\t" + (known ? std::string(kGoalWords[g.kind]) : std::to_string(g.kind)) + "\n";
    if (g.kind == GOAL_DEFEAT_ALL) return out;
    out += "goal-cell\t" + CellText(g.x, g.y) + "\n";
    out += "goal-pic\t" + std::to_string(g.picture) + "\n";
    out += "goal-item\t" + std::to_string(g.item) + "\n";
    return out;
}

std::string TilesText(const QUESTIMAGE& q) {
    std::string out = "[tiles]\n";
    for (const auto& row : q.cells) {
        std::string line;
        for (std::uint16_t t : row)
            line += (line.empty() ? "" : " ") + std::to_string(t);
        out += line + "\n";
    }
    return out;
}

std::string BoxesText(const BattleRecord& b, std::span<const ITEM> items) {
    std::string out = "[boxes]\n" + JoinRow(kBoxColumns) + "\n";
    for (const TBOX& box : b.boxes) {
        // Any kind other than kBoxGold counts as an item, so a row fills either the gold or the
        // item column and puts "-" in the other.
        bool item = box.kind != kBoxGold;
        out += JoinRow({CellText(box.x, box.y), std::to_string(box.picture),
                        item ? "-" : std::to_string(box.gold),
                        item ? ItemRef(items, box.item) : "-"}) +
               "\n";
    }
    return out;
}

std::string BattleText(std::size_t index, const BattleRecord& b, std::span<const ITEM> items) {
    std::string out = "\n# battle " + std::to_string(index + 1) + ": quest " +
                      std::to_string(b.quest.questNumber) + ", battle number " +
                      std::to_string(b.quest.battleNumber) + "\n";
    out += "[battle]\ntitle\t" + b.title + "\n" + GoalText(b.quest.goal);
    out += "[story]\n" + b.story + "\n";
    out += TilesText(b.quest);
    out += "[enemies]\n" + JoinRow(kEnemyColumns) + "\n";
    for (const ENEMY& e : b.enemies)
        out += JoinRow(EnemyFields(e, items)) + "\n";
    // Without boxes the section is left out, whereas [enemies] keeps its heading and column row
    // even when empty.
    if (!b.boxes.empty()) out += BoxesText(b, items);
    if (b.quest.goal.kind == GOAL_DEFEAT_GOAL_ENEMY) {
        std::vector<std::string> f = EnemyFields(b.quest.goal.enemy, items);
        f[1] = "-";
        out += "[goal-enemy]\n" + JoinRow(kEnemyColumns) + "\n" + JoinRow(f) + "\n";
    }
    return out;
}

} // namespace

std::string QuestFileText(const QuestFile& quest, std::span<const ITEM> items) {
    std::string out = "[quest]\ntitle\t" + quest.title + "\n[intro]\n" + quest.intro + "\n[end]\n" +
                      quest.end + "\n";
    for (std::size_t i = 0; i < quest.battles.size(); ++i)
        out += BattleText(i, quest.battles[i], items);
    return out;
}

} // namespace content
