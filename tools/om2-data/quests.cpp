/*
 * Turns the quest source folders into quest file images and a Markdown table of battle difficulty.
 * CompileQuests first reads the legend and the optional edge and ground tables, because
 * CompileBattle takes them for the battles of all quests. It then goes folder by folder: the texts
 * fill a QuestFile, the compiled battle records are moved in after them, and QuestFileImage makes
 * the bytes. Faults are collected in diag and do not stop the run, so an image can be present even
 * when errors were reported; the caller has to look at diag before using the files.
 */
#include "tools/om2-data/quests.h"

#include "data/goal.h"
#include "data/progress.h"
#include "tools/om2-data/battle_checks.h"
#include "tools/om2-data/battle_image.h"
#include "tools/om2-data/lettering.h"
#include "tools/om2-data/quest_battle.h"
#include "tools/om2-data/quest_source.h"

#include <cstdio>
#include <filesystem>

namespace content {

namespace {

namespace fs = std::filesystem;

// ReportRow indexes this directly with the goal's kind, so the order must follow the goal kinds
// and a new kind needs a word here.
const char* const kGoalWords[] = {"all", "item", "enemy"};

// Pads the number to two digits: battle 1 gives b01.txt and battle 11 gives b11.txt.
std::string BattleFileName(int battle) {
    char name[16];
    std::snprintf(name, sizeof name, "b%02d.txt", battle);
    return name;
}

void ReadQuestTexts(const SourceFile& source, int quest,
                    const std::vector<std::string>& questTitles, QuestFile& out,
                    Diagnostics& diag) {
    source.AllowOnly({"quest", "intro", "end"}, diag);
    if (const Section* head = source.Find("quest", &diag)) {
        auto keys = ReadKeys(source.File(), *head, {"title"}, diag);
        auto title = keys.find("title");
        if (title == keys.end()) {
            diag.Error(head->where, "the quest has no title");
        } else {
            out.title = title->second.value;
            const Where& w = title->second.where;
            // The size test comes first, so a title list that is too short skips the comparison
            // instead of being read past its end.
            if (std::size_t(quest) < questTitles.size() && out.title != questTitles[quest])
                diag.Error(w, "the quest title must be the main menu's \"" + questTitles[quest] +
                                  "\" (content/names.tsv)");
            // The width is measured only when no character lacks a glyph, so a title gets at most
            // one of these two messages.
            if (char c = MissingGlyph(out.title))
                diag.Error(w, std::string("the lettering has no '") + c + "'");
            else if (LetteringWidth(out.title, Lettering::Large) > kQuestTitleWidth)
                diag.Error(w, "the quest title is too wide for the quest map");
        }
    }
    for (const char* name : {"intro", "end"})
        if (const Section* s = source.Find(name, &diag)) {
            std::string text = ReadTextSection(source.File(), *s, diag);
            if (text.empty()) diag.Error(s->where, std::string("the ") + name + " text is empty");
            // One byte is kept for the ending zero: with room for 5120 bytes, a text of 5119 bytes
            // fits and one of 5120 is reported.
            if (text.size() + 1 > kMaxIntroText)
                diag.Error(s->where, std::string("the ") + name +
                                         " text does not fit its 5120 bytes with its ending zero");
            (std::string(name) == "intro" ? out.intro : out.end) = text;
        }
}

std::string ReportRow(int quest, int battle, const BattleRecord& r) {
    long hp = 0, ap = 0;
    int count = int(r.enemies.size());
    for (const ENEMY& e : r.enemies) {
        hp += e.creature.stat[STAT_HP];
        ap += e.creature.stat[STAT_AP];
    }
    const GOAL& g = r.quest.goal;
    std::string goal = kGoalWords[g.kind];
    // The goal enemy is held in the goal and not in r.enemies, so its HP, AP and place in the
    // count are added here, and its gold further down.
    if (g.kind == GOAL_DEFEAT_GOAL_ENEMY) {
        hp += g.enemy.creature.stat[STAT_HP];
        ap += g.enemy.creature.stat[STAT_AP];
        ++count;
        goal += ": " + std::string(g.enemy.creature.GetName());
    }
    long gold = 0;
    for (const ENEMY& e : r.enemies)
        gold += e.gold;
    if (g.kind == GOAL_DEFEAT_GOAL_ENEMY) gold += g.enemy.gold;
    for (const TBOX& b : r.boxes)
        gold += long(b.gold);
    std::string b = battle > kBattlesPerQuest ? "epilogue" : std::to_string(battle);
    return "| " + std::to_string(quest) + " | " + b + " | " + r.title + " | " + goal + " | " +
           std::to_string(count) + " | " + std::to_string(hp) + " | " + std::to_string(ap) + " | " +
           std::to_string(r.boxes.size()) + " | " + std::to_string(gold) + " |\n";
}

} // namespace

std::string QuestFileName(int quest) {
    return "om2_gam" + std::to_string(quest + 1) + ".dta";
}

CompiledQuests CompileQuests(const std::string& questsDir, std::span<const TILE> tiles,
                             std::span<const ITEM> items,
                             const std::vector<std::string>& questTitles, Diagnostics& diag) {
    CompiledQuests out;
    fs::path dir(questsDir);
    Legend shared;
    ReadLegend(Table::Read((dir / "legend.tsv").string(), kLegendColumns, diag), shared, diag);
    Edges edges;
    // Table::Read reports a file it cannot open, so an optional table is looked for first. Without
    // the file, edges stays as constructed.
    if (fs::exists(dir / "edges.tsv"))
        edges = ReadEdges(Table::Read((dir / "edges.tsv").string(), kEdgeColumns, diag), diag);
    DecorGrounds grounds;
    if (fs::exists(dir / "grounds.tsv"))
        grounds = ReadDecorGrounds(
            Table::Read((dir / "grounds.tsv").string(), kDecorGroundColumns, diag), diag);
    out.report = "| quest | battle | title | goal | enemies | total HP | total AP | boxes | gold "
                 "|\n|---|---|---|---|---|---|---|---|---|\n";
    for (int q = 0; q < kQuestCount; ++q) {
        std::string qdir = "q" + std::to_string(q);
        if (!fs::is_directory(dir / qdir)) {
            // An absent folder is not an error here: it is noted for the caller, and the quest
            // gets no file and no report rows.
            out.missing.push_back(qdir);
            continue;
        }
        QuestFile quest;
        std::string shown = "quests/" + qdir + "/quest.txt";
        ReadQuestTexts(SourceFile::Read((dir / qdir / "quest.txt").string(), shown, diag), q,
                       questTitles, quest, diag);
        for (int b = 1; b <= kQuestBattles; ++b) {
            std::string name = BattleFileName(b);
            std::string shownBattle = "quests/" + qdir + "/" + name;
            // The message count stands in for a success flag: if it has grown after a step, that
            // step reported something about this battle.
            std::size_t before = diag.Messages().size();
            SourceFile source = SourceFile::Read((dir / qdir / name).string(), shownBattle, diag);
            // A battle that could not be read gets no record and no report row, so later battles
            // move up one place in quest.battles.
            if (diag.Messages().size() != before) continue;
            BattleSource battle = CompileBattle(source, shared, q, b, items, diag, edges, grounds);
            // The map is checked once the battle reads without a fault.
            if (tiles.size() >= kTileCount && diag.Messages().size() == before)
                CheckBattle(battle, tiles, q, b, diag);
            // The row has to be built before the next line moves the record away.
            out.report += ReportRow(q, b, battle.record);
            quest.battles.push_back(std::move(battle.record));
        }
        out.files[QuestFileName(q)] = QuestFileImage(quest);
    }
    return out;
}

} // namespace content
