#include "tools/om2-data/quest_battle.h"

#include "data/quest.h"
#include "data/tbox.h"
#include "data/tile.h"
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

bool ReadTiles(const Where& where, const std::string& field, std::vector<int>& out,
               Diagnostics& diag) {
    out.clear();
    std::size_t dash = field.find('-');
    if (dash != std::string::npos && dash > 0) {
        long lo = 0, hi = 0;
        if (!ReadInt(where, field.substr(0, dash), "tile", 0, kTileCount - 1, lo, diag) ||
            !ReadInt(where, field.substr(dash + 1), "tile", lo, kTileCount - 1, hi, diag))
            return false;
        for (long t = lo; t <= hi; ++t)
            out.push_back(int(t));
        return true;
    }
    for (const std::string& part : SplitList(field)) {
        long t = 0;
        if (!ReadInt(where, part, "tile", 0, kTileCount - 1, t, diag)) return false;
        out.push_back(int(t));
    }
    if (out.empty()) diag.Error(where, "a map character needs at least one tile");
    return !out.empty();
}

int VariantOf(int x, int y, std::size_t count) {
    unsigned h = unsigned(x) * 73856093u ^ unsigned(y) * 19349663u;
    h ^= h >> 13;
    return int(h % count);
}

// The transition tile of an "under" cell from the characters around it, or
// -1 when no corner touches an "over" character.
int EdgeTile(const std::vector<std::string>& rows, int x, int y, const Edge& e) {
    auto over = [&](int cx, int cy) {
        return cx >= 0 && cx < kMapWidth && cy >= 0 && cy < kMapHeight &&
               rows[std::size_t(cy)][std::size_t(cx)] == e.over;
    };
    auto corner = [&](int dx, int dy) {
        return over(x + dx, y) || over(x, y + dy) || over(x + dx, y + dy);
    };
    int b = (corner(-1, -1) ? 1 : 0) | (corner(1, -1) ? 2 : 0) | (corner(-1, 1) ? 4 : 0) |
            (corner(1, 1) ? 8 : 0);
    return b == 0 ? -1 : e.firstTile + b;
}

void SoftenEdges(const std::vector<std::string>& rows, const Edges& edges, QUESTIMAGE& quest) {
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x)
            for (const Edge& e : edges) {
                if (rows[std::size_t(y)][std::size_t(x)] != e.under) continue;
                if (int t = EdgeTile(rows, x, y, e); t >= 0) {
                    quest.cells[y][x] = std::uint16_t(t);
                    break;
                }
            }
}

void ReadMap(const std::string& file, const Section& section, const Legend& legend,
             const Edges& edges, QUESTIMAGE& quest, Diagnostics& diag) {
    std::vector<const SourceLine*> rows;
    for (const SourceLine& l : section.lines)
        if (!l.text.empty() || !rows.empty()) rows.push_back(&l);
    while (!rows.empty() && rows.back()->text.empty())
        rows.pop_back();
    if (rows.size() != std::size_t(kMapHeight)) {
        diag.Error(section.where, "the map has " + std::to_string(rows.size()) +
                                      " lines; it needs 30 of 40 characters");
        return;
    }
    for (int y = 0; y < kMapHeight; ++y) {
        const SourceLine& l = *rows[std::size_t(y)];
        if (l.text.size() != std::size_t(kMapWidth)) {
            diag.Error(Where{file, l.line}, "a map line has " + std::to_string(l.text.size()) +
                                                " characters; it needs 40");
            continue;
        }
        for (int x = 0; x < kMapWidth; ++x) {
            auto it = legend.find(l.text[std::size_t(x)]);
            if (it == legend.end()) {
                diag.Error(Where{file, l.line}, std::string("the legend has no character '") +
                                                    l.text[std::size_t(x)] + "' (column " +
                                                    std::to_string(x) + ")");
                return;
            }
            const std::vector<int>& tiles = it->second.tiles;
            quest.cells[y][x] = std::uint16_t(tiles[std::size_t(VariantOf(x, y, tiles.size()))]);
        }
    }
    std::vector<std::string> text;
    for (const SourceLine* l : rows)
        if (l->text.size() == std::size_t(kMapWidth)) text.push_back(l->text);
    if (text.size() == std::size_t(kMapHeight)) SoftenEdges(text, edges, quest);
}

void ReadBoxes(const Table& table, std::span<const ITEM> items, BattleSource& out,
               Diagnostics& diag) {
    for (const Row& row : table.Rows()) {
        TBOX box;
        box.SetMagic("TBOX");
        int x = 0, y = 0;
        bool ok = ReadCellField(row.where, table.Field(row, "cell"), "cell", x, y, diag);
        box.x = std::int16_t(x * kCellPixels);
        box.y = std::int16_t(y * kCellPixels);
        long pic = 0, gold = 0;
        ok = ReadInt(row.where, table.Field(row, "pic"), "pic", kFirstBoxPicture, kLastBoxPicture,
                     pic, diag) &&
             ok;
        ok = ReadInt(row.where, table.Field(row, "gold"), "gold", 0, 1000000, gold, diag, true) &&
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
            out.record.boxes.push_back(box);
            out.boxLines.push_back(row.where);
        }
    }
}

void ReadEnemies(const Table& table, std::span<const ITEM> items, BattleSource& out,
                 Diagnostics& diag) {
    for (const Row& row : table.Rows()) {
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
    if (char c = MissingGlyph(title))
        diag.Error(it->second.where, std::string("the lettering has no '") + c + "'");
    else if (int w = LetteringWidth(title, Lettering::Small); w > kBattleTitleWidth)
        diag.Error(it->second.where, "the title is " + std::to_string(w) +
                                         " pixels wide on the quest map; at most " +
                                         std::to_string(kBattleTitleWidth) + " fit");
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
    if (!KeyOf(keys, "goal-item"))
        diag.Error(out.goalLine, "a goal item needs its goal-item picture");
}

// Goal enemy: one enemy row that stands on the goal cell.
void ReadGoalEnemy(const SourceFile& source, const Keys& keys, std::span<const ITEM> items,
                   BattleSource& out, Diagnostics& diag) {
    GOAL& goal = out.record.quest.goal;
    const Section* section = source.Find("goal-enemy");
    if (!section) {
        diag.Error(out.goalLine, "goal enemy needs a [goal-enemy] section with one enemy row");
        return;
    }
    Table t = ReadTableSection(source.File(), *section, kEnemyColumns, diag);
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
    long p = e.creature.picture;
    if (const KeyValue* pic = KeyOf(keys, "goal-pic");
        pic && ReadInt(pic->where, pic->value, "goal-pic", 0, kLastCreaturePicture, p, diag) &&
        p != e.creature.picture)
        diag.Error(pic->where, "the goal enemy is drawn with goal-pic on the map and with its "
                               "own pic elsewhere: make them the same");
    goal.picture = e.creature.picture;
    e.creature.x = goal.x;
    e.creature.y = goal.y;
    e.ResetForBattle();
    goal.enemy = e;
}

// The goal kind from its word; false when there is none that the game knows.
bool ReadGoalKind(const Keys& keys, const Where& section, BattleSource& out, Diagnostics& diag) {
    const KeyValue* word = KeyOf(keys, "goal");
    if (!word) {
        diag.Error(section, "the battle has no goal (all, item or enemy)");
        return false;
    }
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
    ReadCellField(cell->where, cell->value, "goal-cell", x, y, diag);
    goal.x = std::int16_t(x * kCellPixels);
    goal.y = std::int16_t(y * kCellPixels);
    long item = 0;
    if (const KeyValue* v = KeyOf(keys, "goal-item"))
        ReadInt(v->where, v->value, "goal-item", 0, kLastGoalItem, item, diag);
    goal.item = std::int16_t(item);
    if (goal.kind == GOAL_FIND_ITEM)
        ReadGoalObject(source, keys, out, diag);
    else
        ReadGoalEnemy(source, keys, items, out, diag);
}

} // namespace

void ReadLegend(const Table& table, Legend& legend, Diagnostics& diag) {
    for (const Row& row : table.Rows()) {
        const std::string& c = table.Field(row, "char");
        if (c.size() != 1 || c[0] < 0x21 || c[0] > 0x7e) {
            diag.Error(row.where, "a map character is one printable character, not \"" + c + "\"");
            continue;
        }
        LegendEntry e{row.where, {}};
        if (ReadTiles(row.where, table.Field(row, "tiles"), e.tiles, diag)) legend[c[0]] = e;
    }
}

Edges ReadEdges(const Table& table, Diagnostics& diag) {
    Edges out;
    for (const Row& row : table.Rows()) {
        const std::string& over = table.Field(row, "over");
        const std::string& under = table.Field(row, "under");
        long first = 0;
        bool ok =
            ReadInt(row.where, table.Field(row, "tiles"), "tiles", 0, kTileCount - 16, first, diag);
        if (over.size() != 1 || under.size() != 1 || over == under) {
            diag.Error(row.where, "an edge joins two different map characters");
            ok = false;
        }
        if (ok) out.push_back({over[0], under[0], int(first)});
    }
    return out;
}

int StoredBattleNumber(int battle) {
    return battle > kBattlesPerQuest ? kBattlesPerQuest - 1 : battle - 1;
}

BattleSource CompileBattle(const SourceFile& source, const Legend& shared, int quest, int battle,
                           std::span<const ITEM> items, Diagnostics& diag, const Edges& edges) {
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
        if (out.record.story.size() + 1 > kMaxStoryText)
            diag.Error(story->where, "the story is " + std::to_string(out.record.story.size()) +
                                         " bytes; with its ending zero at most 5120 fit");
    }
    Legend legend = shared;
    if (const Section* own = source.Find("legend"))
        ReadLegend(ReadTableSection(file, *own, kLegendColumns, diag), legend, diag);
    if (const Section* map = source.Find("map", &diag)) {
        out.mapLine = map->where;
        ReadMap(file, *map, legend, edges, q, diag);
    }
    if (const Section* enemies = source.Find("enemies", &diag))
        ReadEnemies(ReadTableSection(file, *enemies, kEnemyColumns, diag), items, out, diag);
    if (const Section* boxes = source.Find("boxes"))
        ReadBoxes(ReadTableSection(file, *boxes, kBoxColumns, diag), items, out, diag);
    ReadGoal(source, keys, headWhere, items, out, diag);
    if (out.record.enemies.size() > kMaxEnemies) diag.Error(headWhere, "more than 100 enemies");
    if (out.record.boxes.size() > kMaxBoxes) diag.Error(headWhere, "more than 50 boxes");
    return out;
}

} // namespace content
