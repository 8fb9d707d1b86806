// Outside bytes as one of the start-up tables: the first byte picks the file
// (items, tiles, premade heroes, quest heroes), the rest is its content; the
// other files are present and sound. The load either succeeds with checked
// records (only a file of exactly its table's size can) or stops with its
// message.
#include "data_file_fuzz_util.h"

#include "data/game_paths.h"
#include "data/game_records.h"
#include "data/item_table.h"
#include "data/quest_file.h"
#include "data/record_check.h"
#include "data/startup_load.h"

#include <cstring>
#include <vector>

namespace {

const char* const kTables[] = {"items.dta", "tiles.dta", "ph.dta", "phq.dta"};

// The files that are not fuzzed: sound tables of the right sizes (zero
// items and tiles, blank premade heroes, living quest heroes), quest files,
// one small training battle and five parties.
template <typename T> void WriteTable(const char* name, std::vector<T> records) {
    fuzzfiles::WriteFile(name, records.data(), records.size() * sizeof(T));
}

void WriteSoundTable(int t) {
    switch (t) {
    case 0:
        return WriteTable(kTables[0], std::vector<ITEM>(kItemCount, ITEM{}));
    case 1:
        return WriteTable(kTables[1], std::vector<TILE>(kTileCount, TILE{}));
    case 2:
        return WriteTable(kTables[2], std::vector<HERO>(kPremadeHeroCount));
    default: {
        std::vector<HERO> questHeroes(kQuestCount);
        for (HERO& h : questHeroes)
            h.SetAlive(1);
        return WriteTable(kTables[3], questHeroes);
    }
    }
}

void WriteSoundFiles() {
    static bool done = false;
    if (done) return;
    done = true;
    for (int t = 0; t < 4; ++t)
        WriteSoundTable(t);
    for (int q = 0; q < kQuestCount; ++q)
        fuzzfiles::WriteFile(QuestFileName(q), "", 0);
    QUESTIMAGE training;
    SetTag(training.tag, "QUST");
    fuzzfiles::WriteFile("train.dta", &training, sizeof training);
    std::vector<PARTY> parties(5);
    for (PARTY& p : parties)
        p.SetMagic("PART");
    fuzzfiles::WriteFile("pp.dta", parties.data(), parties.size() * sizeof(PARTY));
    SetGameDirectory(fuzzfiles::Folder().string());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    fuzzfiles::Folder();
    WriteSoundFiles();
    static int fuzzed = -1; // the table the last input replaced
    if (fuzzed >= 0) WriteSoundTable(fuzzed);
    fuzzed = data[0] % 4;
    fuzzfiles::WriteFile(kTables[fuzzed], data + 1, size - 1);
    if (LoadStartupData(nullptr)) {
        for (int i = 0; i < kItemCount; ++i)
            if (CheckItem(GameBuffers.pItemTable[i]) != RecordFault::None) std::abort();
        for (int i = 0; i < kTileCount; ++i)
            if (CheckTile(GameBuffers.pTileTable[i]) != RecordFault::None) std::abort();
        for (int i = 0; i < kPremadeHeroCount; ++i)
            if (CheckHero(GameBuffers.pPremadeHeroes[i]) != RecordFault::None) std::abort();
        for (const HERO& h : QuestHeroes)
            if (CheckQuestHero(h) != RecordFault::None) std::abort();
    }
    return 0;
}
