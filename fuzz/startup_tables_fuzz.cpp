// Outside bytes as one of the start-up tables: the first byte picks the file
// (items, tiles, premade heroes, quest heroes), the rest is its content; the
// other files are present and sound. The load either succeeds with checked
// records or stops with its message.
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

// The files that are not fuzzed: empty tables (short tables load), quest
// files, one small training battle and five parties.
void WriteSoundFiles() {
    static bool done = false;
    if (done) return;
    done = true;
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
    for (const char* t : kTables)
        fuzzfiles::WriteFile(t, "", 0);
    fuzzfiles::WriteFile(kTables[data[0] % 4], data + 1, size - 1);
    if (LoadStartupData(nullptr)) {
        for (int i = 0; i < kItemCount; ++i)
            if (CheckItem(GameBuffers.pItemTable[i]) != RecordFault::None) std::abort();
        for (const HERO& h : QuestHeroes)
            if (CheckHero(h) != RecordFault::None) std::abort();
    }
    return 0;
}
