// Outside bytes as a saved game, read the way the main menu's Open loop reads
// one. A game the reader keeps must pass every check and write back to the
// very bytes it was read from; one it refuses must leave the game untouched.
#include "data_file_fuzz_util.h"

#include "battle/screen/battle_quest.h"
#include "battle/saves/saved_game.h"
#include "data/game_records.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<std::vector<std::uint8_t>> Running() {
    SAVEDGAME now;
    if (!CaptureSavedGame(GamePlaces(), &now)) std::abort();
    return SavedGameBlocks(now);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzzfiles::WriteFile("game.sav", data, size);
    static const bool aimed = [] {
        AimQuestRecordsAtBuffers();
        AimBattleQuestAtBuffers();
        return true;
    }();
    (void)aimed;
    const auto before = Running();
    if (!LoadGame(path.c_str())) {
        if (Running() != before) std::abort();
        return 0;
    }
    SAVEDGAME kept;
    if (ReadSavedGameFile(path.c_str(), &kept) != SavedGameFault::None) std::abort();
    // Written again, the game is the bytes read, but for the pointer slots
    // and the spare bytes, which are written as zero, and any bytes after it.
    const auto blocks = Running();
    std::vector<std::uint8_t> again, expected(data, data + size);
    std::size_t at = 0;
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        if (k == 0 || k == 5) std::fill_n(expected.begin() + long(at) + 0x18, 16, 0);
        if (k == 12 || k == 14 || k == 15 || k == 16 || k == 18)
            std::fill_n(expected.begin() + long(at) + 2, 2, 0);
        again.insert(again.end(), blocks[k].begin(), blocks[k].end());
        at += blocks[k].size();
    }
    expected.resize(at);
    if (again != expected) std::abort();
    return 0;
}
