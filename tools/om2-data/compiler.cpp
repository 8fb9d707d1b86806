/*
 * Compiles the content tables into the bytes of the game's data files and, as a separate step,
 * writes them to disk. CompileContent reads the items first, because the heroes, parties, training
 * enemies and quests are all compiled against them. Errors collect in the Diagnostics without
 * ending the run, so the result is filled in even when checks failed, and a caller has to ask
 * Failed() before handing it to WriteContent. Missing sounds, tiles or quests are not errors but
 * notes.
 */
#include "tools/om2-data/compiler.h"

#include "data/item_table.h"
#include "tools/om2-data/hero_files.h"
#include "tools/om2-data/items.h"
#include "tools/om2-data/names.h"
#include "tools/om2-data/parties.h"
#include "tools/om2-data/quests.h"
#include "tools/om2-data/report.h"
#include "tools/om2-data/sounds.h"
#include "tools/om2-data/tiles.h"
#include "tools/om2-data/training.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace content {

namespace {

namespace fs = std::filesystem;

template <class T> Bytes ImageOf(const std::vector<T>& records) {
    Bytes out;
    AppendRecords(out, std::span<const T>(records));
    return out;
}

bool WriteFile(const fs::path& path, const void* data, std::size_t size, std::string& error) {
    // The temporary file stands beside its target, items.dta.tmp for items.dta, so the rename
    // stays within one file system.
    fs::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), std::streamsize(size));
        if (!out) {
            error = tmp.string() + ": cannot be written";
            return false;
        }
    }
    // The block above has closed the stream by now, so its buffered bytes are flushed before the
    // file gets its final name.
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        error = path.string() + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace

CompiledContent CompileContent(const std::string& contentDir, Diagnostics& diag) {
    CompiledContent out;
    fs::path dir(contentDir);
    auto path = [&](const char* name) { return (dir / name).string(); };

    std::vector<ITEM> items =
        CompileItems(Table::Read(path("items.tsv"), kItemColumns, diag), diag);
    // The bound pointer leads into the local vector items, which must not grow or go away until
    // BindItemTable(nullptr) below.
    BindItemTable(items.data());
    std::vector<HERO> premade =
        CompilePremadeHeroes(Table::Read(path("heroes.tsv"), PremadeColumns(), diag), items, diag);
    std::vector<HERO> questHeroes = CompileQuestHeroes(
        Table::Read(path("quest_heroes.tsv"), QuestHeroColumns(), diag), items, diag);
    std::vector<PARTY> parties =
        CompileParties(Table::Read(path("parties.tsv"), PartyColumns(), diag), items, diag);
    std::vector<ENEMY> training =
        CompileTraining(Table::Read(path("training.tsv"), TrainingColumns(), diag), items, diag);
    BindItemTable(nullptr);
    NameTables names = CompileNames(Table::Read(path("names.tsv"), {"table", "text"}, diag), diag);

    if (fs::exists(path("sounds.tsv")))
        CheckSoundsListed(Table::Read(path("sounds.tsv"), {}, diag), items, training, diag);
    else
        out.notes.push_back(
            "content/sounds.tsv is missing: sound numbers are checked for 0-92 only");
    // Stays empty without tiles.tsv and is still passed to CompileQuests, which is why a note
    // about unchecked maps follows there.
    std::vector<TILE> tiles;
    if (fs::exists(path("tiles.tsv"))) {
        tiles = CompileTiles(Table::Read(path("tiles.tsv"), {}, diag), diag);
        out.files["tiles.dta"] = ImageOf(tiles);
    } else {
        out.notes.push_back("content/tiles.tsv is missing: tiles.dta is not made");
    }
    if (fs::exists(path("quests"))) {
        // Bound a second time for the quests alone, and released again straight after them.
        BindItemTable(items.data());
        CompiledQuests quests =
            CompileQuests(path("quests"), tiles, items, names.questTitles, diag);
        BindItemTable(nullptr);
        out.files.insert(quests.files.begin(), quests.files.end());
        out.questReport = quests.report;
        for (const std::string& q : quests.missing)
            out.notes.push_back("content/quests/" + q + " is missing: its quest file is not made");
        if (tiles.empty()) out.notes.push_back("without tiles.tsv the battle maps are not checked");
    } else {
        out.notes.push_back("content/quests is missing: the quest files are not made");
    }

    out.files["items.dta"] = ImageOf(items);
    out.files["ph.dta"] = ImageOf(premade);
    out.files["phq.dta"] = ImageOf(questHeroes);
    out.files["pp.dta"] = ImageOf(parties);
    out.files["train.dta"] = TrainingImage(training);
    out.namesHeader = NamesHeader(names);
    out.itemReport = ItemReport(items);
    return out;
}

bool WriteContent(const CompiledContent& content, const std::string& outDir,
                  const std::string& headerPath, std::string& error) {
    std::error_code ec;
    // The outcome in ec is not looked at: if the directory is missing, WriteFile cannot open its
    // temporary file and reports that instead.
    fs::create_directories(outDir, ec);
    // Files go out in name order and the first failure ends the loop; files already renamed stay
    // in place.
    for (const auto& [name, bytes] : content.files)
        if (!WriteFile(fs::path(outDir) / name, bytes.data(), bytes.size(), error)) return false;
    if (headerPath.empty()) return true;
    // A bare header name such as names.h has an empty parent path; whatever ec then holds is
    // ignored and the header goes into the current directory.
    fs::create_directories(fs::path(headerPath).parent_path(), ec);
    return WriteFile(headerPath, content.namesHeader.data(), content.namesHeader.size(), error);
}

} // namespace content
