/*
 * Turns a compiled data file back into readable text. DumpFile loads the file and an item table,
 * then DumpData picks the record type and the text function from the file's name alone, not from
 * its bytes. Quest and training files go through readers that can refuse them with a reason, which
 * DumpFile puts behind the path.
 */
#include "tools/om2-data/dump.h"

#include "data/item.h"
#include "data/party.h"
#include <cstddef> // data/tile.h uses offsetof without including it
#include "data/tile.h"
#include "tools/om2-data/hero_files.h"
#include "tools/om2-data/items.h"
#include "tools/om2-data/parties.h"
#include "tools/om2-data/quest_dump.h"
#include "tools/om2-data/tiles.h"
#include "tools/om2-data/training.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace content {

namespace {

std::string Lower(std::string s) {
    // Changes only A to Z, whatever the locale: 'T' is 84 and becomes 116, which is 't'. This lets
    // ITEMS.DTA match items.dta.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return s;
}

bool ReadBytes(const std::string& path, Bytes& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

} // namespace

bool DumpData(const std::string& kind, std::span<const std::uint8_t> bytes,
              std::span<const std::uint8_t> itemBytes, std::string& text, std::string& error) {
    std::string k = Lower(kind);
    std::vector<ITEM> items;
    // Without item bytes the list stays empty, and the text functions below are called with no
    // items.
    if (!itemBytes.empty()) items = RecordsOf<ITEM>(itemBytes, kItemCount);
    if (k == "items.dta")
        text = ItemsText(RecordsOf<ITEM>(bytes, kItemCount));
    else if (k == "tiles.dta")
        text = TilesText(RecordsOf<TILE>(bytes, kTileCount));
    else if (k == "ph.dta")
        text = PremadeText(RecordsOf<HERO>(bytes, kPremadeCount), items);
    else if (k == "phq.dta")
        text = QuestHeroText(RecordsOf<HERO>(bytes, kQuestHeroCount), items);
    else if (k == "pp.dta")
        text = PartiesText(RecordsOf<PARTY>(bytes, kPresetPartyCount), items);
    else if (k == "train.dta") {
        std::vector<ENEMY> enemies;
        if (!ReadTrainingImage(bytes, enemies, error)) return false;
        text = TrainingText(enemies, items);
    } else if (k.rfind("om2_gam", 0) == 0) {
        QuestFile quest;
        if (!ReadQuestFileImage(bytes, quest, error)) return false;
        text = QuestFileText(quest, items);
    } else {
        error = "not a data file the game reads (items, tiles, ph, phq, pp, train or om2_gamN "
                ".dta)";
        return false;
    }
    return true;
}

bool DumpFile(const std::string& path, const std::string& itemsPath, std::string& text,
              std::string& error) {
    namespace fs = std::filesystem;
    Bytes bytes, itemBytes;
    if (!ReadBytes(path, bytes)) {
        error = path + ": cannot be read";
        return false;
    }
    // With no path given, the items.dta beside the dumped file is used: data/pp.dta looks for
    // data/items.dta.
    std::string items =
        itemsPath.empty() ? (fs::path(path).parent_path() / "items.dta").string() : itemsPath;
    // Only an item file the caller named must be readable. If the one guessed from the folder is
    // missing, itemBytes stays empty and the dump goes on without it.
    if (!ReadBytes(items, itemBytes) && !itemsPath.empty()) {
        error = itemsPath + ": cannot be read";
        return false;
    }
    if (!DumpData(fs::path(path).filename().string(), bytes, itemBytes, text, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

} // namespace content
