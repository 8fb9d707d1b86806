/*
 * Compiles the source of one battle into its quest record, enemies, boxes, title, story and goal.
 * CompileBattle takes the sections in turn, and the helpers fill their parts of one shared
 * BattleSource and report problems to diag. Reading goes on after a fault where it can, so that
 * one run shows many errors. The result is returned in any case and counts only if diag has none.
 * Beside the compiled values, BattleSource keeps the source lines they came from, such as those of
 * the title, the goal and each enemy and box.
 */
#include "tools/om2-data/quest_battle.h"

#include "data/quest.h"
#include "data/tbox.h"
#include "tools/om2-data/enemies.h"
#include "tools/om2-data/items.h"
#include "tools/om2-data/lettering.h"
#include "tools/om2-data/values.h"

#include <array>

namespace content {

namespace {

using Keys = std::map<std::string, KeyValue>;

const std::vector<std::string> kBattleKeys{"title", "goal", "goal-cell", "goal-pic", "goal-item"};
constexpr std::array<Named, 3> kGoalKinds{
    {{GOAL_DEFEAT_ALL, "all"}, {GOAL_FIND_ITEM, "item"}, {GOAL_DEFEAT_GOAL_ENEMY, "enemy"}}};

// A row with both gold and an item, or with neither, is reported but still stored; a field that
// does not read or an unknown item keeps the box out of the record.
void ReadBoxes(const Table& table, std::span<const ITEM> items, BattleSource& out,
               Diagnostics& diag) {
    for (const Row& row : table.Rows()) {
        TBOX box;
        box.SetMagic("TBOX");
        int x = 0, y = 0;
        bool ok = ReadCellField(row.where, table.Field(row, "cell"), "cell", x, y, diag);
        // The record holds pixels and the table holds cells, so cell 3 becomes 3 * kCellPixels.
        box.x = std::int16_t(x * kCellPixels);
        box.y = std::int16_t(y * kCellPixels);
        long pic = 0, gold = 0;
        // The call stands before && ok so that it runs, and reports, even after the cell failed.
        ok = ReadInt(row.where, table.Field(row, "pic"), "pic", kFirstBoxPicture, kLastBoxPicture,
                     pic, diag) &&
             ok;
        ok = ReadInt(row.where, table.Field(row, "gold"), "gold", 0, 1000000, gold, diag,
                     EmptyField::Zero) &&
             ok;
        box.picture = std::int16_t(pic);
        const std::string& itemRef = table.Field(row, "item");
        if (itemRef != kEmptyField) {
            int id = FindItem(items, itemRef);
            if (id < 0) {
                diag.Error(row.where, "item: there is no item \"" + itemRef + "\"");
                ok = false;
            } else {
                box.kind = 2;
                box.item = std::int16_t(id);
                box.SetItemName(items[std::size_t(id)].GetName());
            }
            if (gold != 0) diag.Error(row.where, "a box holds gold or an item, not both");
        } else if (gold > 0) {
            box.kind = kBoxGold;
            box.gold = std::uint32_t(gold);
        } else {
            diag.Error(row.where, "an empty box: give it gold or an item");
        }
        box.frame = 0;
        box.unopened = 1;
        if (ok) {
            // The two lists grow together, so boxLines[i] is the row of boxes[i]; enemyLines
            // follows enemies in the same way.
            out.record.boxes.push_back(box);
            out.boxLines.push_back(row.where);
        }
    }
}

void ReadEnemies(const Table& table, std::span<const ITEM> items, BattleSource& out,
                 Diagnostics& diag) {
    for (const Row& row : table.Rows()) {
        // A cell of "-" is right only in [goal-enemy], whose enemy takes its place from goal-cell.
        if (table.Field(row, "cell") == kEmptyField) {
            diag.Error(row.where, "a battle's enemy needs a cell");
            continue;
        }
        ENEMY e;
        if (!CompileEnemy(table, row, items, e, diag)) continue;
        out.record.enemies.push_back(e);
        out.enemyLines.push_back(row.where);
    }
}

void ReadTitle(const Keys& keys, const Where& section, BattleSource& out, Diagnostics& diag) {
    auto it = keys.find("title");
    if (it == keys.end()) {
        diag.Error(section, "the battle has no title");
        return;
    }
    const std::string& title = it->second.value;
    out.titleLine = it->second.where;
    out.record.title = title;
    if (title.empty()) diag.Error(it->second.where, "the title is empty");
    // The width is measured only when the lettering has every character, because LetteringWidth
    // would count a hyphen for a missing one.
    if (char c = MissingGlyph(title))
        diag.Error(it->second.where, std::string("the lettering has no '") + c + "'");
    else if (int w = LetteringWidth(title, Lettering::Small); w > kBattleTitleWidth)
        diag.Error(it->second.where, "the title is " + std::to_string(w) +
                                         " pixels wide on the quest map; at most " +
                                         std::to_string(kBattleTitleWidth) + " fit");
    // The added 1 is for the ending zero, so kMaxTitle includes it.
    if (title.size() + 1 > kMaxTitle) diag.Error(it->second.where, "the title is too long");
}

const KeyValue* KeyOf(const Keys& keys, const char* key) {
    auto it = keys.find(key);
    return it == keys.end() ? nullptr : &it->second;
}

// Goal item: the object on the enemy sheet, and the victory picture.
void ReadGoalObject(const SourceFile& source, const Keys& keys, BattleSource& out,
                    Diagnostics& diag) {
    GOAL& goal = out.record.quest.goal;
    if (const Section* s = source.Find("goal-enemy"))
        diag.Error(s->where, "goal item has no goal enemy");
    long p = 0;
    if (const KeyValue* pic = KeyOf(keys, "goal-pic"); !pic)
        diag.Error(out.goalLine, "a goal item needs its goal-pic on the enemy sheet");
    else if (ReadInt(pic->where, pic->value, "goal-pic", kFirstGoalPicture, kLastGoalPicture, p,
                     diag))
        goal.picture = std::int16_t(p);
    // ReadGoal stores 0 when goal-item is absent, so here its presence is asked for, not its
    // value.
    if (!KeyOf(keys, "goal-item"))
        diag.Error(out.goalLine, "a goal item needs its goal-item picture");
}

// Goal enemy: one enemy row that stands on the goal cell.
void ReadGoalEnemy(const SourceFile& source, const Keys& keys, std::span<const ITEM> items,
                   BattleSource& out, Diagnostics& diag) {
    // Relies on goal.x and goal.y, which ReadGoal sets before the call.
    GOAL& goal = out.record.quest.goal;
    const Section* section = source.Find("goal-enemy");
    if (!section) {
        diag.Error(out.goalLine, "goal enemy needs a [goal-enemy] section with one enemy row");
        return;
    }
    Table t = ReadTableSection(source.File(), *section, kEnemyColumns, diag);
    // Without this test front() could be called on an empty table, and a second enemy would go
    // unnoticed.
    if (t.Rows().size() != 1) {
        diag.Error(section->where, "[goal-enemy] holds exactly one enemy row");
        return;
    }
    const Row& row = t.Rows().front();
    out.goalEnemyLine = row.where;
    if (t.Field(row, "cell") != kEmptyField)
        diag.Error(row.where, "the goal enemy stands on the goal-cell; write its cell as -");
    ENEMY e;
    if (!CompileEnemy(t, row, items, e, diag)) return;
    // The map draws the goal enemy with the goal's picture and no gender
    // offset, the sheets with its own: both must be the same.
    if (e.gender != kGenderMale)
        diag.Error(row.where, "a goal enemy is drawn without a gender offset: make it male");
    // goal-pic may be left out for a goal enemy. p starts as the enemy's own picture, and a
    // goal-pic that is given is only compared with it.
    long p = e.creature.picture;
    if (const KeyValue* pic = KeyOf(keys, "goal-pic");
        pic && ReadInt(pic->where, pic->value, "goal-pic", 0, kLastCreaturePicture, p, diag) &&
        p != e.creature.picture)
        diag.Error(pic->where, "the goal enemy is drawn with goal-pic on the map and with its "
                               "own pic elsewhere: make them the same");
    goal.picture = e.creature.picture;
    // The position comes from the goal, already in pixels, because the enemy's own cell is "-".
    e.creature.x = goal.x;
    e.creature.y = goal.y;
    e.ResetForBattle();
    // This replaces the placeholder enemy that ReadGoal set up, so changes to e have to be made
    // above.
    goal.enemy = e;
}

// The goal kind from its word; false when there is none that the game knows.
bool ReadGoalKind(const Keys& keys, const Where& section, BattleSource& out, Diagnostics& diag) {
    const KeyValue* word = KeyOf(keys, "goal");
    if (!word) {
        diag.Error(section, "the battle has no goal (all, item or enemy)");
        return false;
    }
    // Set before the word is read, because later errors about the goal point to this line.
    out.goalLine = word->where;
    int kind = 0;
    if (!ReadNamed(out.goalLine, word->value, "goal", kGoalKinds, kind, diag)) return false;
    if (kind < GOAL_DEFEAT_ALL || kind > GOAL_DEFEAT_GOAL_ENEMY) {
        diag.Error(out.goalLine, "a goal is all, item or enemy");
        return false;
    }
    out.record.quest.goal.kind = std::int16_t(kind);
    return true;
}

void ReadGoal(const SourceFile& source, const Keys& keys, const Where& section,
              std::span<const ITEM> items, BattleSource& out, Diagnostics& diag) {
    GOAL& goal = out.record.quest.goal;
    // These come before the first return, so a goal without an enemy still carries its tags and an
    // enemy with no spell.
    goal.SetMagic("GOAL");
    goal.enemy.creature.SetMagic("ENEM");
    goal.enemy.SetSpell(kNoSpell);
    goal.enemy.SetSpellName("NONE");
    if (!ReadGoalKind(keys, section, out, diag)) return;
    if (goal.kind == GOAL_DEFEAT_ALL) {
        for (const char* k : {"goal-cell", "goal-pic", "goal-item"})
            if (const KeyValue* v = KeyOf(keys, k))
                diag.Error(v->where, std::string(k) + " means nothing for goal all");
        if (const Section* s = source.Find("goal-enemy"))
            diag.Error(s->where, "goal all has no goal enemy");
        return;
    }
    const KeyValue* cell = KeyOf(keys, "goal-cell");
    if (!cell) {
        diag.Error(out.goalLine, "the goal needs a goal-cell");
        return;
    }
    int x = 0, y = 0;
    // The result is not used: after a cell that does not read, the goal's other parts are checked
    // all the same.
    ReadCellField(cell->where, cell->value, "goal-cell", x, y, diag);
    goal.x = std::int16_t(x * kCellPixels);
    goal.y = std::int16_t(y * kCellPixels);
    long item = 0;
    // A goal enemy may do without goal-item and then has item 0; ReadGoalObject insists on it.
    if (const KeyValue* v = KeyOf(keys, "goal-item"))
        ReadInt(v->where, v->value, "goal-item", 0, kLastGoalItem, item, diag);
    goal.item = std::int16_t(item);
    if (goal.kind == GOAL_FIND_ITEM)
        ReadGoalObject(source, keys, out, diag);
    else
        ReadGoalEnemy(source, keys, items, out, diag);
}

} // namespace

// Battles count from 1 in the source and from 0 in the record. A number past kBattlesPerQuest is
// stored like the last battle: with N for kBattlesPerQuest, both N and N + 1 give N - 1.
int StoredBattleNumber(int battle) {
    return battle > kBattlesPerQuest ? kBattlesPerQuest - 1 : battle - 1;
}

BattleSource CompileBattle(const SourceFile& source, const Legend& shared, int quest, int battle,
                           std::span<const ITEM> items, Diagnostics& diag, const Edges& edges,
                           const DecorGrounds& grounds) {
    BattleSource out;
    const std::string& file = source.File();
    source.AllowOnly({"battle", "story", "legend", "map", "enemies", "boxes", "goal-enemy"}, diag);
    QUESTIMAGE& q = out.record.quest;
    SetTag(q.tag, "QUST");
    q.questNumber = std::uint16_t(quest);
    q.battleNumber = std::uint16_t(StoredBattleNumber(battle));
    SetTag(q.reservedBox.tag, "TBOX");

    const Section* head = source.Find("battle", &diag);
    std::map<std::string, KeyValue> keys;
    if (head) keys = ReadKeys(file, *head, kBattleKeys, diag);
    Where headWhere = head ? head->where : Where{file, 0};
    ReadTitle(keys, headWhere, out, diag);

    if (const Section* story = source.Find("story", &diag)) {
        out.record.story = ReadTextSection(file, *story, diag);
        if (out.record.story.empty()) diag.Error(story->where, "the story is empty");
        // The ending zero takes one byte, so a story of exactly kMaxStoryText bytes is one too
        // long.
        if (out.record.story.size() + 1 > kMaxStoryText)
            diag.Error(story->where, "the story is " + std::to_string(out.record.story.size()) +
                                         " bytes; with its ending zero at most 5120 fit");
    }
    // tables holds a copy of the shared legend, so entries from this battle's [legend] replace
    // shared ones here without touching other battles.
    MapTables tables{shared, {}, edges, grounds};
    if (const Section* own = source.Find("legend")) {
        // Read on its own first, so that tables.own receives just the characters this battle
        // defines.
        Legend battleLegend;
        ReadLegend(ReadTableSection(file, *own, kLegendColumns, diag), battleLegend, diag);
        for (const auto& [c, entry] : battleLegend) {
            tables.legend[c] = entry;
            tables.own.insert(c);
        }
    }
    if (const Section* map = source.Find("map", &diag)) {
        out.mapLine = map->where;
        ReadMap(file, *map, tables, q, diag);
    }
    if (const Section* enemies = source.Find("enemies", &diag))
        ReadEnemies(ReadTableSection(file, *enemies, kEnemyColumns, diag), items, out, diag);
    // A battle may have no boxes: Find gets no diag here, unlike for the enemies, so it reports
    // nothing.
    if (const Section* boxes = source.Find("boxes"))
        ReadBoxes(ReadTableSection(file, *boxes, kBoxColumns, diag), items, out, diag);
    ReadGoal(source, keys, headWhere, items, out, diag);
    // The goal enemy is kept in the goal and does not count towards this limit.
    if (out.record.enemies.size() > kMaxEnemies) diag.Error(headWhere, "more than 100 enemies");
    if (out.record.boxes.size() > kMaxBoxes) diag.Error(headWhere, "more than 50 boxes");
    return out;
}

} // namespace content
